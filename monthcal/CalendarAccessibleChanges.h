// What assistive technology is told after a change of the calendar: the
// calendar's name (the month or year shown), the selection, a caption list
// opened or closed. The window keeps the state last announced and compares.
#pragma once

#include <string>

#include "monthcal/DateSelection.h"
#include "monthcal/MonthCalendar.h"

namespace orbidate {

struct AccessibleSnapshot {
  std::string name;
  DateSelection selection;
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

AccessibleSnapshot TakeAccessibleSnapshot(const MonthCalendar& calendar);
AccessibleChanges CompareAccessibleSnapshots(const AccessibleSnapshot& before, const AccessibleSnapshot& after);

}  // namespace orbidate
