#include "forms/ControlNames.h"

namespace orbidate::forms {

UiLanguage UserInterfaceLanguage() { return UiLanguage::English; }

}  // namespace orbidate::forms
