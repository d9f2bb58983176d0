#include <windows.h>

#include "forms/ControlNames.h"

namespace orbidate::forms {

UiLanguage UserInterfaceLanguage() {
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_RUSSIAN: return UiLanguage::Russian;
    case LANG_GERMAN: return UiLanguage::German;
    default: return UiLanguage::English;
  }
}

}  // namespace orbidate::forms
