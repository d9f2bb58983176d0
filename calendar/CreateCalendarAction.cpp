#include "calendar/CreateCalendarAction.h"

#include <utility>

#include "calendar/ActionParameters.h"
#include "calendar/CalendarForms.h"
#include "calendar/ImageForm.h"
#include "calendar/RectangleWindow.h"

namespace orbidate {

namespace {

// Destroys a window that has not been handed to CalendarForms: a calendar
// whose creation failed half-way (an allocation refused) must not stay in
// its rectangle, owned by nobody.
class UnregisteredWindow {
 public:
  explicit UnregisteredWindow(CalendarWindow* window) : window_(window) {}
  ~UnregisteredWindow() {
    if (window_ != nullptr) window_->Destroy();
  }
  UnregisteredWindow(const UnregisteredWindow&) = delete;
  UnregisteredWindow& operator=(const UnregisteredWindow&) = delete;
  CalendarWindow* Registered() { return std::exchange(window_, nullptr); }

 private:
  CalendarWindow* window_;
};

}  // namespace

bool CreateOrDeleteCalendar(std::string_view rectangleName, std::string_view operation, std::string_view dayNames,
                            Host& host, CalendarWindowFactory& windows) {
  if (CalendarFormsExist()) CalendarForms().DestroyCalendar(rectangleName);
  const auto parent = AskRectangleWindow(host, rectangleName);
  if (!parent) return false;
  if (*parent != 0 && operation == kCreateWord) {
    // What may fail comes first, so that a failure makes no window; what
    // follows the window's creation either succeeds or destroys it.
    const auto names = ReadCreateDayNames(dayNames);
    CalendarWindowList& list = CalendarForms();
    list.MakeRoomForOneMore();
    CalendarWindow* made = windows.Create(*parent, rectangleName);
    if (made == nullptr) return false;
    UnregisteredWindow window(made);
    MonthCalendar& calendar = made->Form().PlannerCalendar;
    if (names) calendar.SetNameOfDays(*names);
    // Today always exists, so the calendar cannot refuse it.
    (void)calendar.SetDate(windows.Today());
    windows.Show(*made);
    list.Append(window.Registered());
  }
  // "Delete" finds nothing left to delete after the first step.
  return true;
}

bool ExecuteCreateOrDelete(ActionArgsOf<3> args) {
  return CreateOrDeleteCalendar(args[0], args[1], args[2], CallbackHost(), SystemCalendarWindows());
}

}  // namespace orbidate
