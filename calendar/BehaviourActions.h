// The actions that change how a live calendar behaves: month names, multiple
// selection, the bindings of the result variable and the event subroutines,
// the set month and year, the first weekday and the days off. Each takes its
// slot texts (slot 0: the rectangle name) and answers false only for a
// missing calendar or a date the calendar refuses.
#pragma once

#include "plugin/ActionArgs.h"

namespace orbidate {

bool ExecuteNameMonths(ActionArgsOf<2> args);      // 2 OrbidateNameMounths
bool ExecuteMultiSelect(ActionArgsOf<2> args);     // 9 OrbiMultiSelect
bool ExecuteGetDate(ActionArgsOf<3> args);         // 10 OrbidateGetDate
bool ExecuteSetMonth(ActionArgsOf<2> args);        // 11 OrbidateSetMonth
bool ExecuteSetYear(ActionArgsOf<2> args);         // 12 OrbidateSetYear
bool ExecuteStartDay(ActionArgsOf<2> args);        // 14 OrbiStartDay
bool ExecuteInActiveDay(ActionArgsOf<3> args);     // 15 OrbiInActiveDay
bool ExecuteSubMonthSelect(ActionArgsOf<2> args);  // 16 OrbiSubMonthSelect
bool ExecuteSubYearSelect(ActionArgsOf<2> args);   // 17 OrbiSubYearSelect
bool ExecuteSubRightClick(ActionArgsOf<2> args);   // 18 OrbiSubRightClick

}  // namespace orbidate
