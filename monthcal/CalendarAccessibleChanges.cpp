#include "monthcal/CalendarAccessibleChanges.h"

#include "monthcal/CalendarAccessibleTree.h"

namespace orbidate {
namespace {

// FNV-1a, 64 bits.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    hash = (hash ^ (value & 0xFF)) * kFnvPrime;
    value >>= 8;
  }
  return hash;
}

}  // namespace

AccessibleSnapshot TakeAccessibleSnapshot(const MonthCalendar& calendar) noexcept {
  AccessibleSnapshot snapshot;
  std::uint64_t name = kFnvOffset;
  for (const char c : calendar.Caption()) name = Mix(name, static_cast<unsigned char>(c));
  snapshot.name = Mix(name, calendar.Caption().size());
  std::uint64_t selection = kFnvOffset;
  for (const DayRun& run : calendar.Selection().Runs()) {
    selection = Mix(Mix(selection, static_cast<std::uint32_t>(run.first)), static_cast<std::uint32_t>(run.last));
  }
  snapshot.selection = Mix(selection, calendar.Selection().Runs().size());
  snapshot.list = calendar.OpenList();
  return snapshot;
}

AccessibleChanges CompareAccessibleSnapshots(const AccessibleSnapshot& before, const AccessibleSnapshot& after) {
  AccessibleChanges changes;
  changes.name = before.name != after.name;
  changes.selection = before.selection != after.selection;
  changes.listClosed = before.list != CalendarList::None && before.list != after.list;
  changes.listOpened = after.list != CalendarList::None && before.list != after.list;
  return changes;
}

std::optional<int> SingleSelectedDayChild(const MonthCalendar& calendar) {
  const auto runs = calendar.Selection().Runs();
  if (calendar.OpenList() != CalendarList::None || runs.size() != 1 || runs[0].first != runs[0].last) {
    return std::nullopt;
  }
  const int cell = runs[0].first - GridFirstDay(calendar.ShownMonth(), calendar.StartDay());
  if (cell < 0 || cell >= kGridCells) return std::nullopt;
  return kAccessibleDayFirst + cell;
}

std::optional<int> CurrentListItemChild(const MonthCalendar& calendar) {
  switch (calendar.OpenList()) {
    case CalendarList::Months:
      return kAccessibleListItemFirst + static_cast<int>(static_cast<unsigned>(calendar.ShownMonth().month())) - 1;
    case CalendarList::Years:
      return kAccessibleListItemFirst + static_cast<int>(calendar.ShownMonth().year()) - calendar.YearListFirst();
    default: return std::nullopt;
  }
}

}  // namespace orbidate
