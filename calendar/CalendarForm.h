// What the calendar actions need of one live calendar form: the name it is
// registered under, its ImageForm (the calendar and the binding labels), and
// a way to go. TNeo, the form with its window, implements it; native builds
// use a form without a window.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orbidate {

class ImageForm;

class CalendarForm {
 public:
  virtual ~CalendarForm() = default;

  // The rectangle name, stored at creation and never changed.
  virtual const std::string& RectangleName() const = 0;
  virtual ImageForm& Form() = 0;

  // Destroys the form and its window. When this happens inside one of the
  // form's own events (the host's subroutine deleted its calendar), the
  // object is released only once that event has returned; either way the
  // caller must not touch it again.
  virtual void Destroy() = 0;
};

// Makes calendar forms inside host rectangles.
class CalendarFormFactory {
 public:
  virtual ~CalendarFormFactory() = default;
  // A new calendar form whose window is a child of the host window |parent|,
  // filling its client area, not yet visible; null when |parent| is not a
  // window or the form cannot be made.
  virtual CalendarForm* Create(std::uintptr_t parent, std::string_view rectangleName) = 0;
  // Makes the form's window visible.
  virtual void Show(CalendarForm& form) = 0;
  // Today on the local clock.
  virtual std::chrono::year_month_day Today() = 0;
};

CalendarFormFactory& SystemCalendarForms();

}  // namespace orbidate
