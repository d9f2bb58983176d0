#include "plugin/ActionCatalogue.h"

#include <algorithm>
#include <string>

#include "plugin/DefaultTexts.h"
#include "plugin/FloatingPointGuard.h"
#include "plugin/Localization.h"

namespace orbidate {

void RegisterCatalogue(std::span<const CatalogueEntry> catalogue, HostAddActionFn addAction) {
  if (addAction == nullptr) return;
  // The room every call needs is made before the first: should an
  // allocation be refused, the host is given no action at all rather than
  // the first few. Each hint is still read from the file as its own action
  // registers, into that room.
  const LocalizationFile file(LocalizationFilePath());
  std::size_t nameRoom = 0, hintRoom = kLocalizedTextLimit;
  for (const CatalogueEntry& entry : catalogue) {
    nameRoom = std::max(nameRoom, entry.name.size());
    if (!entry.IsGroup()) hintRoom = std::max(hintRoom, DefaultText(entry.hintCode).size());
  }
  std::string name, hint, line;
  name.reserve(nameRoom);
  hint.reserve(hintRoom);
  line.reserve(kLocalizationLineKeep);
  for (const CatalogueEntry& entry : catalogue) {
    name.assign(entry.name);
    if (entry.IsGroup()) {
      hint.clear();
    } else {
      file.LookupInto(entry.hintCode, DefaultText(entry.hintCode), hint, line);
    }
    HostFloatingPoint hostWords;
    addAction(entry.id, name.c_str(), hint.c_str(), entry.count, static_cast<std::int32_t>(entry.count) - 1,
              entry.kinds.data());
  }
}

}  // namespace orbidate
