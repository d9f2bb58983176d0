#include "monthcal/CalendarAccessibleTree.h"

#include "monthcal/CalendarAccessibleChanges.h"
#include "monthcal/MonthCalendar.h"

namespace orbidate {
namespace {

bool InMonth(DayNumber day, std::chrono::year_month month) {
  const auto date = ToDate(day);
  return date.year() == month.year() && date.month() == month.month();
}

}  // namespace

CalendarAccessibleTree::CalendarAccessibleTree(const MonthCalendar& calendar, const CalendarLayout& layout,
                                               const LongDateNamer& longDate)
    : calendar_(calendar), layout_(layout), longDate_(longDate) {}

std::string CalendarAccessibleTree::Name() const { return calendar_.Caption(); }

int CalendarAccessibleTree::ListItemCount() const { return static_cast<int>(layout_.listItems.size()); }

int CalendarAccessibleTree::ChildCount() const { return kAccessibleListItemFirst - 1 + ListItemCount(); }

int CalendarAccessibleTree::CurrentListItem() const {
  return CurrentListItemChild(calendar_).value_or(kAccessibleListItemFirst) - kAccessibleListItemFirst;
}

bool CalendarAccessibleTree::Visible(int id) const {
  if (id < 1 || id > ChildCount()) return false;
  if (id >= kAccessibleWeekdayFirst && id < kAccessibleListItemFirst) return calendar_.OpenList() == CalendarList::None;
  return true;
}

std::optional<AccessibleChild> CalendarAccessibleTree::Child(int id) const {
  if (id < 1 || id > ChildCount()) return std::nullopt;
  AccessibleChild child;
  const CalendarHit& hover = calendar_.Hover();
  if (id < kAccessibleMonthName) {
    const int button = id - kAccessibleBrowseFirst;
    child.target = {kBrowseParts[button], 0, -1, layout_.browse[button]};
    child.role = AccessibleRole::PushButton;
    child.name = calendar_.BrowseHints()[button];
    child.defaultAction = "Press";
  } else if (id < kAccessibleWeekdayFirst) {
    const bool month = id == kAccessibleMonthName;
    const CalendarList list = month ? CalendarList::Months : CalendarList::Years;
    child.target = {month ? CalendarPart::MonthName : CalendarPart::Year, 0, -1,
                    month ? layout_.monthName : layout_.year};
    child.role = AccessibleRole::PushButton;
    child.name = month ? calendar_.MonthName(static_cast<unsigned>(calendar_.ShownMonth().month()))
                       : std::to_string(static_cast<int>(calendar_.ShownMonth().year()));
    const bool open = calendar_.OpenList() == list;
    child.states = kAccessibleHasPopup | (open ? kAccessibleExpanded : kAccessibleCollapsed);
    child.defaultAction = open ? "Close" : "Open";
  } else if (id < kAccessibleDayFirst) {
    const int column = id - kAccessibleWeekdayFirst;
    child.target = {CalendarPart::WeekdayRow, 0, -1, layout_.weekdays[column]};
    child.role = AccessibleRole::ColumnHeader;
    child.name = calendar_.DayName((calendar_.StartDay() - 1 + column) % 7 + 1);
    child.states = kAccessibleReadOnly;
  } else if (id < kAccessibleListItemFirst) {
    const int cell = id - kAccessibleDayFirst;
    const DayNumber day = layout_.firstDay + cell;
    child.target = {CalendarPart::Day, day, -1, layout_.cells[cell]};
    child.role = AccessibleRole::Cell;
    child.name = longDate_ ? longDate_(day) : std::string();
    const bool selected = calendar_.Selection().Contains(day);
    child.states = kAccessibleSelectable | (selected ? kAccessibleSelected : 0u);
    const bool shown = InMonth(day, calendar_.ShownMonth());
    const bool dayOff = shown && calendar_.InActiveDay(IsoWeekday(day));
    // The texts the user sees for the neighbouring months: the browse hints.
    if (dayOff) child.description = "Day off";
    if (!shown) {
      const bool before = day < ToDayNumber(calendar_.ShownMonth() / std::chrono::day(1));
      child.description = calendar_.BrowseHints()[before ? kPrevMonth : kNextMonth];
    }
    child.defaultAction = "Select";
  } else {
    const int item = id - kAccessibleListItemFirst;
    child.target = {CalendarPart::ListItem, 0, item, layout_.listItems[item]};
    child.role = AccessibleRole::ListItem;
    child.name = calendar_.OpenList() == CalendarList::Months ? calendar_.MonthName(static_cast<unsigned>(item + 1))
                                                              : std::to_string(calendar_.YearListFirst() + item);
    child.states = kAccessibleSelectable | kAccessibleFocusable;
    if (item == CurrentListItem()) child.states |= kAccessibleSelected | kAccessibleFocused;
    child.defaultAction = "Select";
  }
  if (!Visible(id)) {
    child.states |= kAccessibleInvisible;
    child.defaultAction.clear();
  }
  if (hover.part == child.target.part && hover.day == child.target.day && hover.item == child.target.item &&
      hover.part != CalendarPart::Day && hover.part != CalendarPart::WeekdayRow) {
    child.states |= kAccessibleHotTracked;
  }
  return child;
}

std::optional<int> CalendarAccessibleTree::ChildOf(const CalendarHit& target) const {
  if (const auto button = BrowseButtonOf(target.part)) return kAccessibleBrowseFirst + *button;
  switch (target.part) {
    case CalendarPart::MonthName: return kAccessibleMonthName;
    case CalendarPart::Year: return kAccessibleYear;
    case CalendarPart::Day:
      if (calendar_.OpenList() != CalendarList::None || target.day < layout_.firstDay ||
          target.day >= layout_.firstDay + kGridCells) {
        return std::nullopt;
      }
      return kAccessibleDayFirst + (target.day - layout_.firstDay);
    case CalendarPart::ListItem:
      if (target.item < 0 || target.item >= ListItemCount()) return std::nullopt;
      return kAccessibleListItemFirst + target.item;
    default: return std::nullopt;
  }
}

std::optional<int> CalendarAccessibleTree::ChildAt(Point point) const {
  const Rect client{0, 0, layout_.client.width, layout_.client.height};
  if (!client.Contains(point)) return std::nullopt;
  const CalendarHit hit = layout_.HitTest(point);
  if (hit.part == CalendarPart::WeekdayRow) {
    for (int column = 0; column < kGridColumns; ++column) {
      if (layout_.weekdays[column].Contains(point)) return kAccessibleWeekdayFirst + column;
    }
  }
  return ChildOf(hit).value_or(kAccessibleSelf);
}

std::optional<int> CalendarAccessibleTree::Navigate(int from, AccessibleDirection direction) const {
  const int count = ChildCount();
  auto scan = [&](int start, int step) -> std::optional<int> {
    for (int id = start; id >= 1 && id <= count; id += step) {
      if (Visible(id)) return id;
    }
    return std::nullopt;
  };
  switch (direction) {
    case AccessibleDirection::FirstChild: return from == kAccessibleSelf ? scan(1, 1) : std::nullopt;
    case AccessibleDirection::LastChild: return from == kAccessibleSelf ? scan(count, -1) : std::nullopt;
    case AccessibleDirection::Next: return Visible(from) ? scan(from + 1, 1) : std::nullopt;
    case AccessibleDirection::Previous: return Visible(from) ? scan(from - 1, -1) : std::nullopt;
    default: break;
  }
  if (!Visible(from)) return std::nullopt;
  // Moves within a grid of `columns` whose items run along the rows
  // (days, months) or down the columns (years).
  auto move = [&](int first, int items, int columns, bool alongRows) -> std::optional<int> {
    const int rows = (items + columns - 1) / columns;
    const int index = from - first;
    int column = alongRows ? index % columns : index / rows;
    int row = alongRows ? index / columns : index % rows;
    switch (direction) {
      case AccessibleDirection::Left: --column; break;
      case AccessibleDirection::Right: ++column; break;
      case AccessibleDirection::Up: --row; break;
      default: ++row; break;
    }
    if (column < 0 || column >= columns || row < 0 || row >= rows) return std::nullopt;
    const int target = alongRows ? row * columns + column : column * rows + row;
    if (target >= items) return std::nullopt;
    return first + target;
  };
  if (from >= kAccessibleDayFirst && from < kAccessibleListItemFirst) {
    return move(kAccessibleDayFirst, kGridCells, kGridColumns, true);
  }
  if (from >= kAccessibleListItemFirst) {
    const bool months = calendar_.OpenList() == CalendarList::Months;
    return move(kAccessibleListItemFirst, ListItemCount(), months ? 3 : 2, months);
  }
  return std::nullopt;
}

std::vector<int> CalendarAccessibleTree::SelectedChildren() const {
  std::vector<int> ids;
  if (calendar_.OpenList() != CalendarList::None) {
    ids.push_back(kAccessibleListItemFirst + CurrentListItem());
    return ids;
  }
  for (int cell = 0; cell < kGridCells; ++cell) {
    if (calendar_.Selection().Contains(layout_.firstDay + cell)) ids.push_back(kAccessibleDayFirst + cell);
  }
  return ids;
}

std::optional<int> CalendarAccessibleTree::FocusedChild() const { return CurrentListItemChild(calendar_); }

}  // namespace orbidate
