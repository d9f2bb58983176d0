#include "plugin/entry/ActionTable.h"

#include <array>

#include "appearance/AppearanceActions.h"
#include "appearance/PickerActions.h"
#include "calendar/BehaviourActions.h"
#include "calendar/CreateCalendarAction.h"

namespace orbidate {
namespace {

using namespace editors;

template <class Executor>
struct ExecutorArity;
template <std::size_t Count>
struct ExecutorArity<bool (*)(ActionArgsOf<Count>)> {
  static constexpr std::size_t value = Count;
};

// The dispatch hands an executor exactly the action's count of texts.
template <std::size_t Count, bool (*Execute)(ActionArgsOf<Count>)>
bool ExecuteWithCount(ActionArgs args) {
  return Execute(args.first<Count>());
}

constexpr ActionRow Group(std::string_view name) { return {{0, name, {}, 0, {}}, nullptr, nullptr}; }

// One action. A row that does not hold together does not compile.
template <auto Execute, std::size_t Count>
consteval ActionRow Action(std::int32_t id, std::string_view name, const ParamKind (&kinds)[Count],
                           std::string_view hintCode, const EditorLayout& editor) {
  static_assert(Count <= kMaxActionParams);
  static_assert(ExecutorArity<decltype(Execute)>::value == Count,
                "the executor reads another number of parameters than the action has");
  for (const Field& field : editor.fields) {
    if (field.slot >= Count) throw "the editor edits a slot the action does not have";
  }
  if (editor.rectangleRow && kinds[0] != kKindText) throw "the editor's rectangle row edits a slot that is no text";
  ActionRow row{{id, name, {}, static_cast<std::uint8_t>(Count), hintCode}, &ExecuteWithCount<Count, Execute>, &editor};
  for (std::size_t i = 0; i < Count; ++i) row.entry.kinds[i] = kinds[i];
  return row;
}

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

// The host knows an action by its id: the ids run 1, 2, 3... in
// registration order, so a new action goes at the end of its group.
consteval bool IdsRunFromOne() {
  std::int32_t next = 1;
  for (const ActionRow& row : kActions) {
    if (!row.entry.IsGroup() && row.entry.id != next++) return false;
  }
  return true;
}
static_assert(IdsRunFromOne(), "action ids must run 1, 2, 3... in registration order");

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
