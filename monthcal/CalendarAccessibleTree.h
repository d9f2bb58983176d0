// What assistive technology sees of the month calendar: the calendar itself
// and its parts as one flat list of children, all read from the layout that
// painting and the mouse use, so that a screen reader's rectangles are the
// ones the user sees and clicks.
//
// Children are numbered from 1, in reading order:
//   1 ... 4    the browse buttons (previous year, previous month, next
//              month, next year), named by their hints
//   5, 6       the month name and the year of the caption, buttons that
//              open their lists
//   7 ... 13   the weekday names, as column headers
//   14 ... 55  the 42 day cells, named by their full dates
//   56 ...     the items of the open month or year list, while one is open
// While a list is open it covers the weekday row and the grid: those
// children are then invisible and out of reach of the hit test.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "monthcal/CalendarLayout.h"

namespace orbidate {

class MonthCalendar;

enum class AccessibleRole { Client, PushButton, ColumnHeader, Cell, ListItem };

// States, one bit each.
enum AccessibleState : unsigned {
  kAccessibleSelected = 1u << 0,
  kAccessibleFocused = 1u << 1,
  kAccessibleSelectable = 1u << 2,
  kAccessibleFocusable = 1u << 3,
  kAccessibleInvisible = 1u << 4,
  kAccessibleHasPopup = 1u << 5,
  kAccessibleExpanded = 1u << 6,
  kAccessibleCollapsed = 1u << 7,
  kAccessibleReadOnly = 1u << 8,
  kAccessibleHotTracked = 1u << 9,
};

enum class AccessibleDirection { Next, Previous, FirstChild, LastChild, Left, Right, Up, Down };

inline constexpr int kAccessibleSelf = 0;
inline constexpr int kAccessibleBrowseFirst = 1;
inline constexpr int kAccessibleMonthName = 5;
inline constexpr int kAccessibleYear = 6;
inline constexpr int kAccessibleWeekdayFirst = 7;
inline constexpr int kAccessibleDayFirst = kAccessibleWeekdayFirst + kGridColumns;
inline constexpr int kAccessibleListItemFirst = kAccessibleDayFirst + kGridCells;

struct AccessibleChild {
  // The part it is (with its day or list item) and where it is drawn.
  CalendarHit target;
  AccessibleRole role = AccessibleRole::Client;
  std::string name;
  std::string description;
  unsigned states = 0;
  // The name of what the default action does; empty when there is none.
  std::string defaultAction;
};

// The full date of a day as the user's regional settings write it.
using LongDateNamer = std::function<std::string(DayNumber)>;

class CalendarAccessibleTree {
 public:
  // Reads the calendar and a layout computed for its current state; both
  // must outlive the tree.
  CalendarAccessibleTree(const MonthCalendar& calendar, const CalendarLayout& layout, const LongDateNamer& longDate);

  // The calendar itself: named by its caption (month and year shown).
  std::string Name() const;
  int ChildCount() const;
  // Null for a number that is no child now.
  std::optional<AccessibleChild> Child(int id) const;
  // The child under a point of the client area; kAccessibleSelf over the
  // calendar outside every child, nullopt outside the calendar.
  std::optional<int> ChildAt(Point point) const;
  // The child of a part of the calendar (a day the grid shows, an item of
  // the open list); nullopt when it has none now.
  std::optional<int> ChildOf(const CalendarHit& target) const;
  // From a child (or from the calendar itself for FirstChild, LastChild) to
  // the next visible one in the given direction; nullopt where none is.
  // Left, Right, Up and Down move within the grid and the open list.
  std::optional<int> Navigate(int from, AccessibleDirection direction) const;
  // The selected children: the selected days the grid shows, or the current
  // item of an open list.
  std::vector<int> SelectedChildren() const;
  // The current item of an open list; nullopt while none is open.
  std::optional<int> FocusedChild() const;

 private:
  bool Visible(int id) const;
  int ListItemCount() const;
  int CurrentListItem() const;

  const MonthCalendar& calendar_;
  const CalendarLayout& layout_;
  const LongDateNamer& longDate_;
};

}  // namespace orbidate
