#include "entry/ActionTable.h"

#include <array>

#include "appearance/AppearanceActions.h"
#include "appearance/PickerActions.h"
#include "calendar/BehaviourActions.h"
#include "calendar/CreateCalendarAction.h"

namespace orbidate {
namespace {

using namespace editors;

constexpr ActionRow kActions[] = {
    Group("Orbidate"),
    Action<ExecuteCreateOrDelete>(1, "OrbidateCreate", {kKindText, kKindText, kKindText}, "059*",
                                  kOrbidateCreateEditor),
    Action<ExecuteNameMonths>(2, "OrbidateNameMounths", {kKindText, kKindText}, "060*", kOrbidateNameMounthsEditor),
    Action<ExecuteFont>(3, "OrbidateFont", {kKindText, kKindText}, "061*", kOrbidateFontEditor),
    Action<ExecuteDayFont>(4, "OrbidateDayFont", {kKindText, kKindText}, "062*", kOrbidateDayFontEditor),
    Action<ExecuteFontSelColor>(5, "OrbiFontSelColor", {kKindText, kKindText}, "063*", kOrbiFontSelColorEditor),
    Action<ExecuteDateSelColor>(6, "OrbiDateSelColor", {kKindText, kKindText}, "064*", kOrbiDateSelColorEditor),
    Action<ExecuteFieldColor>(7, "OrbiFieldColor", {kKindText, kKindText, kKindText, kKindText}, "065*",
                              kOrbiFieldColorEditor),
    Action<ExecuteHeaderColor>(8, "OrbiHeaderColor", {kKindText, kKindText, kKindText, kKindText}, "066*",
                               kOrbiHeaderColorEditor),
    Action<ExecuteMultiSelect>(9, "OrbiMultiSelect", {kKindText, kKindText}, "067*", kOrbiMultiSelectEditor),
    Action<ExecuteGetDate>(10, "OrbidateGetDate", {kKindText, kKindHostName, kKindHostName}, "068*",
                           kOrbidateGetDateEditor),
    Action<ExecuteSetMonth>(11, "OrbidateSetMonth", {kKindText, kKindText}, "069*", kOrbidateSetMonthEditor),
    Action<ExecuteSetYear>(12, "OrbidateSetYear", {kKindText, kKindText}, "070*", kOrbidateSetYearEditor),
    Action<ExecuteWeekEndColor>(13, "OrbiWeekEndColor", {kKindText, kKindText}, "071*", kOrbiWeekEndColorEditor),
    Action<ExecuteStartDay>(14, "OrbiStartDay", {kKindText, kKindWeekdayNumber}, "072*", kOrbiStartDayEditor),
    Action<ExecuteInActiveDay>(15, "OrbiInActiveDay", {kKindText, kKindText, kKindText}, "073*",
                               kOrbiInActiveDayEditor),
    Action<ExecuteSubMonthSelect>(16, "OrbiSubMonthSelect", {kKindText, kKindHostName}, "074*",
                                  kOrbiSubMonthSelectEditor),
    Action<ExecuteSubYearSelect>(17, "OrbiSubYearSelect", {kKindText, kKindHostName}, "075*", kOrbiSubYearSelectEditor),
    Action<ExecuteSubRightClick>(18, "OrbiSubRightClick", {kKindText, kKindHostName}, "076*", kOrbiSubRightClickEditor),
    Group("Dialogs"),
    Action<OrbiColorBox>(19, "OrbiColorBox", {kKindHostName}, "077*", kOrbiColorBoxEditor),
    Action<OrbiFontBox>(20, "OrbiFontBox", {kKindHostName}, "078*", kOrbiFontBoxEditor),
};

static_assert(IdsRunFromOne(kActions), "action ids must run 1, 2, 3... in registration order");

constexpr std::array<CatalogueEntry, std::size(kActions)> CatalogueOf() {
  std::array<CatalogueEntry, std::size(kActions)> catalogue{};
  for (std::size_t i = 0; i < catalogue.size(); ++i) catalogue[i] = kActions[i].entry;
  return catalogue;
}

constexpr std::array<CatalogueEntry, std::size(kActions)> kCatalogue = CatalogueOf();

std::size_t IndexOf(std::int32_t id) {
  if (id < 1) return std::size(kActions);
  for (std::size_t i = 0; i < std::size(kActions); ++i) {
    if (kActions[i].entry.id == id) return i;
  }
  return std::size(kActions);
}

}  // namespace

std::span<const CatalogueEntry> ActionCatalogue() { return kCatalogue; }

const CatalogueEntry* FindAction(std::int32_t id) {
  const std::size_t index = IndexOf(id);
  return index < kCatalogue.size() ? &kCatalogue[index] : nullptr;
}

const ActionRow* FindActionRow(std::int32_t id) {
  const std::size_t index = IndexOf(id);
  return index < std::size(kActions) ? &kActions[index] : nullptr;
}

}  // namespace orbidate
