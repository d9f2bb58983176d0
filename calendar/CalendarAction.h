// The frame every calendar action shares: find the calendar form by the
// rectangle name in slot 0, or answer false and change nothing.
#pragma once

#include <string_view>

#include "calendar/CalendarForms.h"
#include "calendar/ImageForm.h"

namespace orbidate {

// Runs |apply| on the ImageForm of the calendar form named |rectangleName|
// and returns its answer; false when no form (or one with an empty name)
// bears it.
template <class Apply>
bool OnCalendar(std::string_view rectangleName, Apply&& apply) {
  if (!CalendarFormsExist()) return false;
  CalendarForm* form = CalendarForms().FormNamed(rectangleName);
  if (form == nullptr) return false;
  return apply(form->Form());
}

}  // namespace orbidate
