#include "plugin/ActionCatalogue.h"

#include <string>

#include "plugin/DefaultTexts.h"
#include "plugin/FloatingPointGuard.h"
#include "plugin/Localization.h"

namespace orbidate {

void RegisterCatalogue(std::span<const CatalogueEntry> catalogue, HostAddActionFn addAction) {
  if (addAction == nullptr) return;
  for (const CatalogueEntry& entry : catalogue) {
    const std::string name(entry.name);
    const std::string hint = entry.IsGroup() ? std::string() : Localize(entry.hintCode, DefaultText(entry.hintCode));
    HostFloatingPoint hostWords;
    addAction(entry.id, name.c_str(), hint.c_str(), entry.count, static_cast<std::int32_t>(entry.count) - 1,
              entry.kinds.data());
  }
}

}  // namespace orbidate
