// What assistive technology is told after a change of the calendar: the
// calendar's name (the month or year shown), the selection, a caption list
// opened or closed. The window keeps the state last announced and compares.
// Taking and comparing states allocates nothing, so that announcing can
// never fail the change it follows.
#pragma once

#include <cstdint>
#include <optional>

#include "monthcal/MonthCalendar.h"

namespace orbidate {

struct AccessibleSnapshot {
  std::uint64_t name = 0;       // a fingerprint of the caption
  std::uint64_t selection = 0;  // a fingerprint of the selected runs
  CalendarList list = CalendarList::None;
  bool operator==(const AccessibleSnapshot&) const = default;
};

struct AccessibleChanges {
  bool name = false;
  bool selection = false;
  bool listClosed = false;  // also when one list gives way to the other
  bool listOpened = false;
  bool operator==(const AccessibleChanges&) const = default;
};

AccessibleSnapshot TakeAccessibleSnapshot(const MonthCalendar& calendar) noexcept;
AccessibleChanges CompareAccessibleSnapshots(const AccessibleSnapshot& before, const AccessibleSnapshot& after);

// The child of the one selected day, when exactly one day is selected and
// the grid shows it (no list open).
std::optional<int> SingleSelectedDayChild(const MonthCalendar& calendar);
// The child of the open list's current item (the month or year shown).
std::optional<int> CurrentListItemChild(const MonthCalendar& calendar);

}  // namespace orbidate
