#include "calendar/CalendarForms.h"

#include <optional>

#include "plugin/NameComparison.h"

namespace orbidate {
namespace {

std::optional<CalendarFormList> gCalendarForms;

}  // namespace

int CalendarFormList::FindCalendar(std::string_view name) const {
  for (std::size_t i = 0; i < forms_.size(); ++i) {
    if (NamesEqual(forms_[i]->RectangleName(), name)) return static_cast<int>(i);
  }
  return -1;
}

CalendarForm* CalendarFormList::FormNamed(std::string_view name) const {
  const int index = FindCalendar(name);
  if (index < 0 || At(index)->RectangleName().empty()) return nullptr;
  return At(index);
}

bool CalendarFormList::DestroyCalendar(std::string_view name) {
  const int index = FindCalendar(name);
  if (index < 0) return true;
  CalendarForm* form = At(index);
  // Out of the list first: destroying may run code (the form's own event
  // unwinding) that looks the name up again.
  forms_.erase(forms_.begin() + index);
  form->Destroy();
  return true;
}

void CalendarFormList::MakeRoomForOneMore() {
  if (forms_.size() < forms_.capacity()) return;
  forms_.reserve(forms_.empty() ? 4 : 2 * forms_.size());
}

void CalendarFormList::DestroyAll() {
  // Taken out one by one from the front, so a form's destruction never sees
  // itself in the list.
  while (!forms_.empty()) {
    CalendarForm* form = forms_.front();
    forms_.erase(forms_.begin());
    form->Destroy();
  }
}

CalendarFormList& CalendarForms() {
  if (!gCalendarForms) gCalendarForms.emplace();
  return *gCalendarForms;
}

bool CalendarFormsExist() { return gCalendarForms.has_value(); }

void DestroyAllCalendars() {
  if (!gCalendarForms) return;
  gCalendarForms->DestroyAll();
  gCalendarForms.reset();
}

}  // namespace orbidate
