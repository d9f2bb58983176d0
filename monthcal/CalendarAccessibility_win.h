// What the calendar control does for assistive technology: answers
// WM_GETOBJECT with its AccessibleCalendar (made at the first request),
// announces the changes of the shown month, the selection and the caption's
// lists with NotifyWinEvent, and carries out default actions from its own
// message loop, through the same calls as the mouse.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "monthcal/AccessibleCalendar_win.h"
#include "monthcal/CalendarAccessibleChanges.h"
#include "plugin/ComReference_win.h"

namespace orbidate {

class MonthCalendarControl;

// Posted by a default action: wParam the CalendarPart, lParam its day or
// list item. Handled like a click on that part, if it is still shown.
inline constexpr UINT kCalendarDefaultAction = WM_USER + 0x123;

class CalendarAccessibility final : private AccessibleCalendarSource {
 public:
  CalendarAccessibility(MonthCalendarControl& control, MonthCalendar& calendar);
  ~CalendarAccessibility();
  CalendarAccessibility(const CalendarAccessibility&) = delete;
  CalendarAccessibility& operator=(const CalendarAccessibility&) = delete;

  // The calendar's value for clients: the text of its selected dates.
  void SetValueText(std::function<std::string()> value) { value_ = std::move(value); }

  LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
  void OnCalendarChanged();
  void OnDefaultAction(WPARAM part, LPARAM dayOrItem);
  // The window is going: the object, if a client holds it, answers nothing
  // more.
  void OnWindowGone();

 private:
  HWND AccessibleWindow() override;
  const MonthCalendar& AccessibleCalendarState() override { return calendar_; }
  const CalendarLayout& AccessibleLayout() override;
  const LongDateNamer& AccessibleDateNamer() override { return namer_; }
  std::string AccessibleValue() override { return value_ ? value_() : std::string(); }
  void RequestDefaultAction(const CalendarHit& target) override;
  void Announce(DWORD event, LONG child);

  MonthCalendarControl& control_;
  MonthCalendar& calendar_;
  ComReference<AccessibleCalendar> object_;
  AccessibleSnapshot announced_;
  std::function<std::string()> value_;
  LongDateNamer namer_;
};

}  // namespace orbidate
