#include "calendar/BehaviourActions.h"

#include "calendar/ActionParameters.h"
#include "calendar/CalendarAction.h"

namespace orbidate {

bool ExecuteNameMonths(ActionArgsOf<2> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    if (const auto names = ReadMonthNames(args[1])) form.PlannerCalendar.SetNameOfMonths(*names);
    return true;
  });
}

bool ExecuteMultiSelect(ActionArgsOf<2> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    if (const auto on = ReadTrueFalse(args[1])) form.PlannerCalendar.SetMultiSelect(*on);
    return true;
  });
}

bool ExecuteGetDate(ActionArgsOf<3> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    form.LabelResult = args[2];
    form.LabelSubProgramm = args[1];
    return true;
  });
}

bool ExecuteSetMonth(ActionArgsOf<2> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    const auto month = ReadMonthNumber(args[1]);
    return !month || form.PlannerCalendar.SetMonth(static_cast<unsigned>(*month));
  });
}

bool ExecuteSetYear(ActionArgsOf<2> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    const auto year = ReadYear(args[1]);
    return !year || form.PlannerCalendar.SetYear(*year);
  });
}

bool ExecuteStartDay(ActionArgsOf<2> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    form.PlannerCalendar.SetStartDay(ReadStartDay(args[1]));
    return true;
  });
}

bool ExecuteInActiveDay(ActionArgsOf<3> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    const auto weekday = ReadWeekdayName(args[1]);
    const auto off = ReadTrueFalse(args[2]);
    if (weekday && off) form.PlannerCalendar.SetInActiveDay(*weekday, *off);
    return true;
  });
}

bool ExecuteSubMonthSelect(ActionArgsOf<2> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    form.SubProgMonthSelect = args[1];
    return true;
  });
}

bool ExecuteSubYearSelect(ActionArgsOf<2> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    form.SubProgYearSelect = args[1];
    return true;
  });
}

bool ExecuteSubRightClick(ActionArgsOf<2> args) {
  return OnCalendar(args[0], [&](ImageForm& form) {
    form.SubProgRightClick = args[1];
    return true;
  });
}

}  // namespace orbidate
