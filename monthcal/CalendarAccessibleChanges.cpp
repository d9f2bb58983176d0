#include "monthcal/CalendarAccessibleChanges.h"

namespace orbidate {

AccessibleSnapshot TakeAccessibleSnapshot(const MonthCalendar& calendar) {
  return {calendar.Caption(), calendar.Selection(), calendar.OpenList()};
}

AccessibleChanges CompareAccessibleSnapshots(const AccessibleSnapshot& before, const AccessibleSnapshot& after) {
  AccessibleChanges changes;
  changes.name = before.name != after.name;
  changes.selection = !(before.selection == after.selection);
  changes.listClosed = before.list != CalendarList::None && before.list != after.list;
  changes.listOpened = after.list != CalendarList::None && before.list != after.list;
  return changes;
}

}  // namespace orbidate
