// The actions as the tests go over them, read off the catalogue (natively)
// or off what registration handed the host (through the real DLL), so that
// no test writes down how many actions there are or which ids name a
// calendar. Entries are in registration order; a group entry has id 0 and
// heads the actions after it. The first group holds the calendar actions,
// each of which names its calendar's rectangle in slot 0; the later ones
// (the dialogs) name no calendar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orbidate::testing {

// One HostAddAction call as a recording host keeps it.
struct AddActionCall {
  std::int32_t id;
  std::string name;
  std::string hint;
  std::vector<std::uint8_t> kinds;
  std::int32_t lastKindIndex;
  std::int32_t count;
};

// The actions of the groups |wanted| picks by their place (0 = the first).
template <class Entries, class Wanted>
auto ActionsOfGroups(const Entries& entries, Wanted wanted) {
  std::vector<typename Entries::value_type> actions;
  int group = -1;
  for (const auto& entry : entries) {
    if (entry.id == 0) {
      ++group;
    } else if (wanted(group)) {
      actions.push_back(entry);
    }
  }
  return actions;
}

template <class Entries>
auto AllActions(const Entries& entries) {
  return ActionsOfGroups(entries, [](int) { return true; });
}

template <class Entries>
auto CalendarActions(const Entries& entries) {
  return ActionsOfGroups(entries, [](int group) { return group == 0; });
}

template <class Entries>
auto DialogActions(const Entries& entries) {
  return ActionsOfGroups(entries, [](int group) { return group > 0; });
}

template <class Entries>
bool IsCalendarAction(const Entries& entries, std::int32_t id) {
  for (const auto& action : CalendarActions(entries)) {
    if (action.id == id) return true;
  }
  return false;
}

// An id beyond every action's, which names none.
template <class Entries>
std::int32_t IdPastTheLast(const Entries& entries) {
  std::int32_t last = 0;
  for (const auto& entry : entries) last = entry.id > last ? entry.id : last;
  return last + 1;
}

}  // namespace orbidate::testing
