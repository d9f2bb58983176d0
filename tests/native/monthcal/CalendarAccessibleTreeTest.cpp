// The calendar as assistive technology reads it: November 2019, Sunday
// first (cells from 27 October), 30 November selected, at two sizes and
// DPIs; the children's places are the layout's, and the hit test finds each
// child at its own place.
#include "monthcal/CalendarAccessibleTree.h"

#include <gtest/gtest.h>

#include "canvas/RecordingCanvas.h"
#include "monthcal/CalendarAccessibleChanges.h"
#include "monthcal/MonthCalendar.h"

namespace orbidate {
namespace {

using namespace std::chrono;

DayNumber D(int y, unsigned m, unsigned d) { return ToDayNumber(year(y) / month(m) / day(d)); }

CalendarHit DayTarget(DayNumber day) { return {CalendarPart::Day, day, -1, {}}; }

std::string DayText(DayNumber day) {
  const auto date = ToDate(day);
  return "day " + std::to_string(static_cast<int>(date.year())) + "-" + std::to_string(unsigned(date.month())) + "-" +
         std::to_string(unsigned(date.day()));
}

class AccessibleTree : public ::testing::TestWithParam<std::pair<Size, int>> {
 protected:
  void SetUp() override { ASSERT_TRUE(calendar.SetDate(year(2019) / November / day(30))); }
  CalendarLayout Layout() {
    RecordingCanvas canvas(GetParam().second);
    return ComputeLayout(calendar, GetParam().first, canvas);
  }
  void PressOn(CalendarPart part) {
    const CalendarLayout layout = Layout();
    calendar.MouseDown(layout, MouseButton::Left, layout.PartRect(part).Center(), false);
  }
  MonthCalendar calendar;
  LongDateNamer namer = DayText;
};

INSTANTIATE_TEST_SUITE_P(Sizes, AccessibleTree,
                         ::testing::Values(std::pair{Size{219, 206}, 96}, std::pair{Size{330, 310}, 144},
                                           std::pair{Size{440, 412}, 192}));

TEST_P(AccessibleTree, ChildrenFollowTheLayout) {
  const CalendarLayout layout = Layout();
  const CalendarAccessibleTree tree(calendar, layout, namer);
  EXPECT_EQ(tree.Name(), calendar.Caption());
  ASSERT_EQ(tree.ChildCount(), 55);
  EXPECT_FALSE(tree.Child(0).has_value());
  EXPECT_FALSE(tree.Child(56).has_value());

  const char* hints[] = {"Previous Year", "Previous Month", "Next Month", "Next Year"};
  for (int i = 0; i < 4; ++i) {
    const auto child = tree.Child(kAccessibleBrowseFirst + i);
    EXPECT_EQ(child->role, AccessibleRole::PushButton);
    EXPECT_EQ(child->name, hints[i]);
    EXPECT_EQ(child->target.rect, layout.browse[i]);
    EXPECT_EQ(child->defaultAction, "Press");
  }
  const auto monthButton = tree.Child(kAccessibleMonthName);
  EXPECT_EQ(monthButton->name, calendar.MonthName(11));
  EXPECT_EQ(monthButton->target.rect, layout.monthName);
  EXPECT_EQ(monthButton->states, kAccessibleHasPopup | kAccessibleCollapsed);
  EXPECT_EQ(monthButton->defaultAction, "Open");
  EXPECT_EQ(tree.Child(kAccessibleYear)->name, "2019");
  EXPECT_EQ(tree.Child(kAccessibleYear)->target.rect, layout.year);

  for (int column = 0; column < 7; ++column) {
    const auto header = tree.Child(kAccessibleWeekdayFirst + column);
    EXPECT_EQ(header->role, AccessibleRole::ColumnHeader);
    EXPECT_EQ(header->name, calendar.DayName(column == 0 ? 7 : column));  // Sunday first
    EXPECT_EQ(header->target.rect, layout.weekdays[column]);
  }

  // Days: full dates, the selected one, days off of the month, the
  // neighbouring months' days (days off among them described by their month).
  struct DayCase {
    DayNumber day;
    unsigned states;
    const char* description;
  } cases[] = {
      {D(2019, 10, 27), kAccessibleSelectable, "Previous Month"},
      {D(2019, 11, 4), kAccessibleSelectable, ""},
      {D(2019, 11, 9), kAccessibleSelectable, "Day off"},
      {D(2019, 11, 30), kAccessibleSelectable | kAccessibleSelected, "Day off"},
      {D(2019, 12, 7), kAccessibleSelectable, "Next Month"},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(DayText(c.day));
    const auto id = tree.ChildOf(DayTarget(c.day));
    ASSERT_TRUE(id.has_value());
    const auto child = tree.Child(*id);
    EXPECT_EQ(child->role, AccessibleRole::Cell);
    EXPECT_EQ(child->name, DayText(c.day));
    EXPECT_EQ(child->states, c.states);
    EXPECT_EQ(child->description, c.description);
    EXPECT_EQ(child->target.rect, *layout.DayRect(c.day));
    EXPECT_EQ(child->defaultAction, "Select");
  }
  EXPECT_EQ(tree.Child(kAccessibleDayFirst)->target.day, D(2019, 10, 27));
  EXPECT_EQ(tree.Child(kAccessibleListItemFirst - 1)->target.day, D(2019, 12, 7));
  EXPECT_EQ(tree.SelectedChildren(), std::vector<int>{*tree.ChildOf(DayTarget(D(2019, 11, 30)))});
  EXPECT_FALSE(tree.FocusedChild().has_value());

  // Every child is found at its own centre; outside them, the calendar.
  for (int id = 1; id <= tree.ChildCount(); ++id) {
    EXPECT_EQ(tree.ChildAt(tree.Child(id)->target.rect.Center()), id) << id;
  }
  EXPECT_EQ(tree.ChildAt({layout.caption.left + layout.caption.Width() / 2, layout.caption.top}), kAccessibleSelf);
  EXPECT_FALSE(tree.ChildAt({-1, 5}).has_value());
  EXPECT_FALSE(tree.ChildAt({layout.client.width, 5}).has_value());
}

TEST_P(AccessibleTree, OpenListCoversTheGrid) {
  for (bool months : {true, false}) {
    SCOPED_TRACE(months ? "months" : "years");
    PressOn(months ? CalendarPart::MonthName : CalendarPart::Year);
    const CalendarLayout layout = Layout();
    const CalendarAccessibleTree tree(calendar, layout, namer);
    const int items = months ? 12 : 10;
    ASSERT_EQ(tree.ChildCount(), 55 + items);
    const int current = kAccessibleListItemFirst + (months ? 10 : 4);  // November; 2019 in 2015 ... 2024
    EXPECT_EQ(tree.FocusedChild(), current);
    EXPECT_EQ(tree.SelectedChildren(), std::vector<int>{current});
    const auto item = tree.Child(current);
    EXPECT_EQ(item->role, AccessibleRole::ListItem);
    EXPECT_EQ(item->name, months ? calendar.MonthName(11) : "2019");
    EXPECT_EQ(item->states, kAccessibleSelectable | kAccessibleFocusable | kAccessibleSelected | kAccessibleFocused);
    EXPECT_EQ(tree.Child(kAccessibleListItemFirst)->name, months ? calendar.MonthName(1) : "2015");
    const auto opener = tree.Child(months ? kAccessibleMonthName : kAccessibleYear);
    EXPECT_EQ(opener->states, kAccessibleHasPopup | kAccessibleExpanded);
    EXPECT_EQ(opener->defaultAction, "Close");
    // The weekday row and the days are hidden under the list.
    const auto hidden = tree.Child(kAccessibleDayFirst + 20);
    EXPECT_TRUE(hidden->states & kAccessibleInvisible);
    EXPECT_EQ(hidden->defaultAction, "");
    EXPECT_FALSE(tree.ChildOf(DayTarget(D(2019, 11, 4))).has_value());
    for (int i = 0; i < items; ++i) {
      EXPECT_EQ(tree.Child(kAccessibleListItemFirst + i)->target.rect, layout.listItems[i]);
      EXPECT_EQ(tree.ChildAt(layout.listItems[i].Center()), kAccessibleListItemFirst + i);
    }
    PressOn(months ? CalendarPart::MonthName : CalendarPart::Year);  // closes it
    ASSERT_EQ(calendar.OpenList(), CalendarList::None);
  }
}

TEST_P(AccessibleTree, Navigation) {
  const CalendarLayout layout = Layout();
  const CalendarAccessibleTree tree(calendar, layout, namer);
  using enum AccessibleDirection;
  const int day0 = kAccessibleDayFirst;
  struct Case {
    int from;
    AccessibleDirection direction;
    std::optional<int> to;
  } cases[] = {
      {kAccessibleSelf, FirstChild, 1},
      {kAccessibleSelf, LastChild, 55},
      {3, FirstChild, std::nullopt},
      {1, Previous, std::nullopt},
      {1, Next, 2},
      {55, Next, std::nullopt},
      {kAccessibleYear, Next, kAccessibleWeekdayFirst},
      {day0, Left, std::nullopt},
      {day0, Up, std::nullopt},
      {day0, Right, day0 + 1},
      {day0, Down, day0 + 7},
      {day0 + 6, Right, std::nullopt},
      {day0 + 41, Down, std::nullopt},
      {day0 + 8, Up, day0 + 1},
      {1, Down, std::nullopt},
      {0, Next, std::nullopt},
      {99, Previous, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tree.Navigate(c.from, c.direction), c.to) << c.from << " " << static_cast<int>(c.direction);
  }

  // With a list open, Next from the year skips the hidden grid; months run
  // along rows of three, years down columns of five.
  PressOn(CalendarPart::MonthName);
  {
    const CalendarLayout open = Layout();
    const CalendarAccessibleTree months(calendar, open, namer);
    const int first = kAccessibleListItemFirst;
    EXPECT_EQ(months.Navigate(kAccessibleYear, Next), first);
    EXPECT_EQ(months.Navigate(first, Previous), kAccessibleYear);
    EXPECT_EQ(months.Navigate(first, Down), first + 3);
    EXPECT_EQ(months.Navigate(first + 2, Right), std::nullopt);
    EXPECT_EQ(months.Navigate(kAccessibleSelf, LastChild), first + 11);
    EXPECT_EQ(months.Navigate(day0, Next), std::nullopt);
  }
  PressOn(CalendarPart::Year);
  const CalendarLayout open = Layout();
  const CalendarAccessibleTree years(calendar, open, namer);
  const int first = kAccessibleListItemFirst;
  EXPECT_EQ(years.Navigate(first, Down), first + 1);
  EXPECT_EQ(years.Navigate(first, Right), first + 5);
  EXPECT_EQ(years.Navigate(first + 4, Down), std::nullopt);
  EXPECT_EQ(years.Navigate(first + 9, Right), std::nullopt);
}

TEST_P(AccessibleTree, SelectionOfARangeAndHoveredButton) {
  calendar.SetMultiSelect(true);
  calendar.SelectDays(D(2019, 10, 30), D(2019, 11, 2));
  const CalendarLayout layout = Layout();
  calendar.MouseMove(layout, layout.browse[kNextMonth].Center());
  const CalendarLayout hovered = Layout();
  const CalendarAccessibleTree tree(calendar, hovered, namer);
  const int first = *tree.ChildOf(DayTarget(D(2019, 10, 30)));
  EXPECT_EQ(tree.SelectedChildren(), (std::vector<int>{first, first + 1, first + 2, first + 3}));
  EXPECT_TRUE(tree.Child(kAccessibleBrowseFirst + kNextMonth)->states & kAccessibleHotTracked);
  EXPECT_FALSE(tree.Child(kAccessibleBrowseFirst + kPrevMonth)->states & kAccessibleHotTracked);
}

TEST(AccessibleChanges, WhatIsAnnounced) {
  MonthCalendar calendar;
  ASSERT_TRUE(calendar.SetDate(year(2019) / November / day(30)));
  const AccessibleSnapshot before = TakeAccessibleSnapshot(calendar);
  EXPECT_EQ(CompareAccessibleSnapshots(before, TakeAccessibleSnapshot(calendar)), AccessibleChanges{});
  EXPECT_EQ(SingleSelectedDayChild(calendar), kAccessibleDayFirst + 34);  // 30 November, from 27 October on

  calendar.Browse(kNextMonth);
  EXPECT_EQ(CompareAccessibleSnapshots(before, TakeAccessibleSnapshot(calendar)), (AccessibleChanges{true}));
  // December's grid starts on Sunday 1 December: 30 November is not shown.
  EXPECT_FALSE(SingleSelectedDayChild(calendar).has_value());

  // A new selection of the same length is a change as well; a range is not
  // one selected day.
  const AccessibleSnapshot shown = TakeAccessibleSnapshot(calendar);
  calendar.SelectDays(D(2019, 12, 3), D(2019, 12, 3));
  EXPECT_EQ(CompareAccessibleSnapshots(shown, TakeAccessibleSnapshot(calendar)), (AccessibleChanges{false, true}));
  calendar.SetMultiSelect(true);
  calendar.SelectDays(D(2019, 12, 3), D(2019, 12, 4));
  EXPECT_FALSE(SingleSelectedDayChild(calendar).has_value());
  calendar.SelectDays(D(2020, 3, 3), D(2020, 3, 3));  // not in the grid
  EXPECT_FALSE(SingleSelectedDayChild(calendar).has_value());

  AccessibleSnapshot months = shown;
  months.list = CalendarList::Months;
  AccessibleSnapshot years = shown;
  years.list = CalendarList::Years;
  EXPECT_EQ(CompareAccessibleSnapshots(shown, months), (AccessibleChanges{false, false, false, true}));
  EXPECT_EQ(CompareAccessibleSnapshots(months, shown), (AccessibleChanges{false, false, true, false}));
  EXPECT_EQ(CompareAccessibleSnapshots(months, years), (AccessibleChanges{false, false, true, true}));
  EXPECT_FALSE(CurrentListItemChild(calendar).has_value());
}

}  // namespace
}  // namespace orbidate
