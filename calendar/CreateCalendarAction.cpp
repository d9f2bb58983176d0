#include "calendar/CreateCalendarAction.h"

#include <utility>

#include "calendar/ActionParameters.h"
#include "calendar/CalendarForms.h"
#include "calendar/ImageForm.h"
#include "calendar/RectangleWindow.h"

namespace orbidate {

namespace {

// Destroys a form that has not been handed to CalendarForms: a calendar form
// whose creation failed half-way (an allocation refused) must not stay in
// its rectangle, owned by nobody.
class UnregisteredForm {
 public:
  explicit UnregisteredForm(CalendarForm* form) : form_(form) {}
  ~UnregisteredForm() {
    if (form_ != nullptr) form_->Destroy();
  }
  UnregisteredForm(const UnregisteredForm&) = delete;
  UnregisteredForm& operator=(const UnregisteredForm&) = delete;
  CalendarForm* Registered() { return std::exchange(form_, nullptr); }

 private:
  CalendarForm* form_;
};

}  // namespace

bool CreateOrDeleteCalendar(std::string_view rectangleName, std::string_view operation, std::string_view dayNames,
                            Host& host, CalendarFormFactory& forms) {
  if (CalendarFormsExist()) CalendarForms().DestroyCalendar(rectangleName);
  const auto parent = AskRectangleWindow(host, rectangleName);
  if (!parent) return false;
  if (*parent != 0 && operation == kCreateWord) {
    // What may fail comes first, so that a failure makes no form; what
    // follows the form's creation either succeeds or destroys it.
    const auto names = ReadCreateDayNames(dayNames);
    CalendarFormList& list = CalendarForms();
    list.MakeRoomForOneMore();
    CalendarForm* made = forms.Create(*parent, rectangleName);
    if (made == nullptr) return false;
    UnregisteredForm unregistered(made);
    MonthCalendar& calendar = made->Form().PlannerCalendar;
    if (names) calendar.SetNameOfDays(*names);
    // Today always exists, so the calendar cannot refuse it.
    (void)calendar.SetDate(forms.Today());
    forms.Show(*made);
    list.Append(unregistered.Registered());
  }
  // "Delete" finds nothing left to delete after the first step.
  return true;
}

bool ExecuteCreateOrDelete(ActionArgsOf<3> args) {
  return CreateOrDeleteCalendar(args[0], args[1], args[2], CallbackHost(), SystemCalendarForms());
}

}  // namespace orbidate
