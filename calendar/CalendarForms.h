// CalendarForms: the live calendar forms, in the order of their creation,
// known by the names of their rectangles. The list owns its forms: one
// leaves it only when it is destroyed. No two carry names that FindCalendar
// takes for equal, because creating one always destroys the old one first.
#pragma once

#include <string_view>
#include <vector>

#include "calendar/CalendarForm.h"

namespace orbidate {

class CalendarFormList {
 public:
  CalendarFormList() = default;
  CalendarFormList(const CalendarFormList&) = delete;
  CalendarFormList& operator=(const CalendarFormList&) = delete;

  // Index of the first form whose rectangle name equals |name| (name
  // comparison rule), or -1.
  int FindCalendar(std::string_view name) const;
  // The form registered under |name| with a non-empty name, or null: a form
  // whose name is empty counts as no calendar for the actions.
  CalendarForm* FormNamed(std::string_view name) const;

  // Removes the form of that name from the list and destroys it; true. (A
  // form registered under an empty name is destroyed too: left alive outside
  // the list it would stay in its rectangle for good.)
  bool DestroyCalendar(std::string_view name);
  void DestroyAll();

  // Makes sure the next Append needs no allocation, so that a form made
  // after this call can always be registered (or throws std::bad_alloc
  // before anything is made).
  void MakeRoomForOneMore();
  void Append(CalendarForm* form) { forms_.push_back(form); }
  int Count() const { return static_cast<int>(forms_.size()); }
  CalendarForm* At(int index) const { return forms_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<CalendarForm*> forms_;
};

// The plug-in's list; it exists from the first creation until
// DestroyAllCalendars.
CalendarFormList& CalendarForms();
bool CalendarFormsExist();

// nbMessage code 2: destroys every calendar form, from the first to the
// last, and the list itself.
void DestroyAllCalendars();

}  // namespace orbidate
