// The calendar actions through nbExecAction, as the host runs them. Natively a
// calendar form is its ImageForm alone; the host's answer to request 7 decides
// whether one is made.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "calendar/CalendarForms.h"
#include "calendar/ImageForm.h"
#include "entry/ActionTable.h"
#include "entry/EntryPoints.h"
#include "support/RecordingHost.h"

namespace orbidate {
namespace {

using namespace std::chrono;
using testing::RecordingHost;

constexpr std::int32_t kCreate = 1;

// Every action that works on an existing calendar: the calendar actions
// but the one that creates.
std::vector<CatalogueEntry> ActionsOnACalendar() {
  std::vector<CatalogueEntry> actions = testing::CalendarActions(ActionCatalogue());
  std::erase_if(actions, [](const CatalogueEntry& action) { return action.id == kCreate; });
  return actions;
}

// The host's side of one action call: slots filled from texts (nullptr for a
// null slot), released afterwards.
bool Exec(std::int32_t id, std::initializer_list<const char*> texts) {
  HostSlot slots[4] = {};
  int i = 0;
  for (const char* text : texts) {
    if (text != nullptr) AssignHostString(&slots[i], text);
    ++i;
  }
  const bool result = nbExecAction(id, slots) != 0;
  for (HostSlot& slot : slots) ReleaseHostString(&slot);
  return result;
}

class CalendarActions : public ::testing::Test {
 protected:
  void SetUp() override {
    DestroyAllCalendars();
    host.Reset();
    host.Register();
    host.accessAnswer = "4660";
  }
  void TearDown() override { DestroyAllCalendars(); }

  bool Create(const char* name, const char* days = "Mo|Tu|We|Th|Fr|Sa|Su") {
    return Exec(kCreate, {name, "Create", days});
  }
  ImageForm* Form(const char* name) {
    CalendarForm* form = CalendarFormsExist() ? CalendarForms().FormNamed(name) : nullptr;
    return form == nullptr ? nullptr : &form->Form();
  }
  MonthCalendar& Calendar(const char* name) { return Form(name)->PlannerCalendar; }
  // A calendar of "Rect1" set to 30 November 2019.
  void CreateOn30November2019() {
    ASSERT_TRUE(Create("Rect1"));
    ASSERT_TRUE(Calendar("Rect1").SetDate(year(2019) / November / 30));
  }

  RecordingHost& host = RecordingHost::Current();
};

TEST_F(CalendarActions, CreateAsksTheHostForTheRectangleAndSetsNamesAndToday) {
  ASSERT_TRUE(Create("Rect1"));
  ASSERT_EQ(host.accessRequests.size(), 1u);
  EXPECT_EQ(host.accessRequests[0], std::make_pair(7, std::string("Rect1")));
  MonthCalendar& calendar = Calendar("Rect1");
  EXPECT_EQ(calendar.DayName(1), "Mo");
  EXPECT_EQ(calendar.DayName(7), "Su");
  const year_month_day today(floor<days>(system_clock::now()));
  EXPECT_EQ(calendar.Date(), today);
  EXPECT_EQ(calendar.ShownMonth(), today.year() / today.month());
  EXPECT_TRUE(calendar.Selection().Contains(ToDayNumber(today)));
  EXPECT_EQ(calendar.Selection().DayCount(), 1);
  // Creating raises no event.
  EXPECT_TRUE(host.setVars.empty());
  EXPECT_TRUE(host.scripts.empty());
}

TEST_F(CalendarActions, NamesAreFoundByTheNameRule) {
  ASSERT_TRUE(Create("Rect1"));
  EXPECT_NE(Form("RECT1"), nullptr);
  EXPECT_NE(Form("rect1"), nullptr);
  EXPECT_EQ(Form("Rect1 "), nullptr);
  ASSERT_TRUE(Create("\xCF\xF0\xFF\xEC"));       // Cyrillic capital first letter
  EXPECT_EQ(Form("\xEF\xF0\xFF\xEC"), nullptr);  // the same name with a small letter
  EXPECT_EQ(CalendarForms().Count(), 2);
}

TEST_F(CalendarActions, ReCreatingReplacesTheOldWindowAtTheEnd) {
  ASSERT_TRUE(Create("A"));
  ASSERT_TRUE(Create("B"));
  Form("A")->LabelResult = "Old";
  ASSERT_TRUE(Create("a"));
  ASSERT_EQ(CalendarForms().Count(), 2);
  EXPECT_EQ(CalendarForms().At(0)->RectangleName(), "B");
  EXPECT_EQ(CalendarForms().At(1)->RectangleName(), "a");
  EXPECT_EQ(Form("A")->LabelResult, "");
}

TEST_F(CalendarActions, OperationsAndHostAnswers) {
  struct Case {
    const char* what;
    const char* operation;
    const char* answer;
    bool hasCallback;
    bool result;
    bool calendarAfter;
  };
  const Case cases[] = {
      {"create", "Create", "4660", true, true, true},
      {"delete", "Delete", "4660", true, true, false},
      {"operation in small letters deletes only", "create", "4660", true, true, false},
      {"unknown operation", "Make", "4660", true, true, false},
      {"host answers 0: nothing to do", "Create", "0", true, true, false},
      {"host answers an empty text", "Create", "", true, false, false},
      {"host answers a word", "Create", "handle", true, false, false},
      {"no interface-access callback", "Create", "4660", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Create("Rect1"));
    host.accessAnswer = c.answer;
    if (!c.hasCallback) nbRegisterInterfaceAccess(nullptr);
    EXPECT_EQ(Exec(1, {"Rect1", c.operation, ""}), c.result);
    EXPECT_EQ(Form("Rect1") != nullptr, c.calendarAfter);
    EXPECT_EQ(CalendarForms().Count(), c.calendarAfter ? 1 : 0);
    host.Register();
    host.accessAnswer = "4660";
  }
  EXPECT_TRUE(Exec(1, {"Nowhere", "Delete", ""}));
}

TEST_F(CalendarActions, DayNamesOfTheCreateAction) {
  struct Case {
    const char* days;
    const char* monday;
    const char* sunday;
  };
  const Case cases[] = {
      {"Mo|Tu|We|Th|Fr|Sa|Su", "Mo", "Su"}, {"Mo|Tu|We|Th|Fr|Sa|Su|", "Mo", "Su"}, {"||||||", "", ""},
      {"Mo|Tu|We|Th|Fr|Sa|Su|Xx", "", ""},  {"|Tu|We|Th|Fr|Sa|Su", "", "Su"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    ASSERT_TRUE(Create("Rect1", c.days));
    EXPECT_EQ(Calendar("Rect1").DayName(1), c.monday);
    EXPECT_EQ(Calendar("Rect1").DayName(7), c.sunday);
  }
  // An empty list keeps the names the window starts with.
  ImageForm fresh;
  ASSERT_TRUE(Create("Rect1", ""));
  EXPECT_EQ(Calendar("Rect1").NameOfDays(), fresh.PlannerCalendar.NameOfDays());
}

TEST_F(CalendarActions, MessageTwoDestroysAllAndEveryActionIsFalseAfterwards) {
  ASSERT_TRUE(Create("A"));
  ASSERT_TRUE(Create("B"));
  nbMessage(2);
  EXPECT_FALSE(CalendarFormsExist());
  nbMessage(2);
  for (const CatalogueEntry& action : ActionsOnACalendar()) {
    SCOPED_TRACE(action.name);
    EXPECT_FALSE(Exec(action.id, {"A", "1", "1", "1"}));
  }
  ASSERT_TRUE(Create("A"));
  EXPECT_TRUE(Exec(9, {"A", "True"}));
}

TEST_F(CalendarActions, EveryActionIsFalseForAMissingCalendar) {
  ASSERT_TRUE(Create("Rect1"));
  for (const CatalogueEntry& action : ActionsOnACalendar()) {
    SCOPED_TRACE(action.name);
    EXPECT_FALSE(Exec(action.id, {"Rect2", "True", "0,0,255", "Vertical"}));
  }
}

TEST_F(CalendarActions, Bindings) {
  ASSERT_TRUE(Create("Rect1"));
  EXPECT_TRUE(Exec(10, {"RECT1", "Day Chosen", "Dates"}));
  EXPECT_EQ(Form("Rect1")->LabelSubProgramm, "Day Chosen");
  EXPECT_EQ(Form("Rect1")->LabelResult, "Dates");
  EXPECT_TRUE(Exec(10, {"Rect1", "Sub", nullptr}));  // a null slot is empty text
  EXPECT_EQ(Form("Rect1")->LabelResult, "");
  EXPECT_TRUE(Exec(16, {"Rect1", "M \"quoted\""}));
  EXPECT_TRUE(Exec(17, {"Rect1", "Y"}));
  EXPECT_TRUE(Exec(18, {"Rect1", "R"}));
  EXPECT_EQ(Form("Rect1")->SubProgMonthSelect, "M \"quoted\"");
  EXPECT_EQ(Form("Rect1")->SubProgYearSelect, "Y");
  EXPECT_EQ(Form("Rect1")->SubProgRightClick, "R");
  EXPECT_TRUE(Exec(18, {"Rect1", ""}));
  EXPECT_EQ(Form("Rect1")->SubProgRightClick, "");
}

TEST_F(CalendarActions, SetMonthAndYear) {
  struct Case {
    std::int32_t id;
    const char* text;
    bool result;
    year_month_day date;
  };
  const year_month_day unchanged = year(2019) / November / 30;
  const Case cases[] = {
      {11, "3", true, year(2019) / March / 30},
      {11, "2", false, unchanged},  // 30 February does not exist
      {11, "01", true, unchanged},
      {11, " 1", true, unchanged},
      {11, "13", true, unchanged},
      {11, "0", true, unchanged},
      {11, "", true, unchanged},
      {12, "1800", true, year(1800) / November / 30},
      {12, "3000", true, year(3000) / November / 30},
      {12, "1799", true, unchanged},
      {12, "3001", true, unchanged},
      {12, "2020x", true, unchanged},
      {12, "year", true, unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
    CreateOn30November2019();
    EXPECT_EQ(Exec(c.id, {"Rect1", c.text}), c.result);
    EXPECT_EQ(Calendar("Rect1").Date(), c.date);
    EXPECT_EQ(Calendar("Rect1").ShownMonth(), c.date.year() / c.date.month());
  }
  // 29 February 2020 has no day in 2019.
  ASSERT_TRUE(Create("Rect1"));
  ASSERT_TRUE(Calendar("Rect1").SetDate(year(2020) / February / 29));
  EXPECT_FALSE(Exec(12, {"Rect1", "2019"}));
  EXPECT_EQ(Calendar("Rect1").Date(), year(2020) / February / 29);
  // Writing the month keeps the set year, also after browsing elsewhere.
  Calendar("Rect1").ShowMonth(year(2031) / May);
  EXPECT_TRUE(Exec(11, {"Rect1", "4"}));
  EXPECT_EQ(Calendar("Rect1").Date(), year(2020) / April / 29);
  EXPECT_EQ(Calendar("Rect1").Selection().DayCount(), 1);
  EXPECT_TRUE(host.setVars.empty());
}

TEST_F(CalendarActions, MultiSelectStartDayAndDaysOff) {
  ASSERT_TRUE(Create("Rect1"));
  MonthCalendar& calendar = Calendar("Rect1");
  EXPECT_TRUE(Exec(9, {"Rect1", "True"}));
  EXPECT_TRUE(calendar.MultiSelect());
  EXPECT_TRUE(Exec(9, {"Rect1", "true"}));
  EXPECT_TRUE(calendar.MultiSelect());
  EXPECT_TRUE(Exec(9, {"Rect1", "False"}));
  EXPECT_FALSE(calendar.MultiSelect());
  EXPECT_TRUE(calendar.Selection().Empty());

  const std::pair<const char*, int> starts[] = {{"1", 1},    {"0", 1}, {"-3", 1}, {"9", 7},
                                                {"word", 7}, {"", 7},  {"3", 3}};
  for (const auto& [text, day] : starts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(Exec(14, {"Rect1", text}));
    EXPECT_EQ(calendar.StartDay(), day);
  }

  EXPECT_TRUE(calendar.InActiveDay(7));
  EXPECT_TRUE(Exec(15, {"Rect1", "Sunday", "False"}));
  EXPECT_FALSE(calendar.InActiveDay(7));
  EXPECT_TRUE(Exec(15, {"Rect1", "Monday", "True"}));
  EXPECT_TRUE(calendar.InActiveDay(1));
  EXPECT_TRUE(Exec(15, {"Rect1", "monday", "False"}));
  EXPECT_TRUE(Exec(15, {"Rect1", "Monday", "Yes"}));
  EXPECT_TRUE(calendar.InActiveDay(1));
}

TEST_F(CalendarActions, MonthNames) {
  ASSERT_TRUE(Create("Rect1"));
  MonthCalendar& calendar = Calendar("Rect1");
  const auto before = calendar.NameOfMonths();
  EXPECT_TRUE(Exec(2, {"Rect1", "a|b|c|d|e|f|g|h|i|j|k"}));
  EXPECT_EQ(calendar.NameOfMonths(), before);
  EXPECT_TRUE(Exec(2, {"Rect1", "a|b|c|d|e|f|g|h|i|j|k|l|m"}));
  EXPECT_EQ(calendar.NameOfMonths(), before);
  EXPECT_TRUE(Exec(2, {"Rect1", "a||c|d|e|f|g|h|i|j|k|l|"}));
  EXPECT_EQ(calendar.MonthName(1), "a");
  EXPECT_EQ(calendar.MonthName(2), "");
  EXPECT_EQ(calendar.MonthName(12), "l");
  // The caption is rebuilt with the new name of the shown month.
  calendar.ShowMonth(year(2019) / January);
  EXPECT_EQ(calendar.Caption(), "a 2019");
}

TEST_F(CalendarActions, Colours) {
  ASSERT_TRUE(Create("Rect1"));
  MonthCalendar& calendar = Calendar("Rect1");
  EXPECT_TRUE(Exec(5, {"RECT1", "0,0,255"}));
  EXPECT_EQ(calendar.Look().selectFontColor, ColorValue::FromRgb(0, 0, 255));
  EXPECT_TRUE(Exec(6, {"Rect1", "0,0"}));
  EXPECT_EQ(calendar.Look().dateSelectColor, kClTeal);
  EXPECT_TRUE(Exec(6, {"Rect1", ""}));
  EXPECT_EQ(calendar.Look().dateSelectColor, kClTeal);
  EXPECT_TRUE(Exec(13, {"Rect1", "0,128,0"}));
  EXPECT_EQ(calendar.Look().weekendColor, ColorValue::FromRgb(0, 128, 0));
  // Only the second colour: the first is empty and the direction unknown.
  EXPECT_TRUE(Exec(7, {"Rect1", "", "0,0,255", "vertical"}));
  EXPECT_EQ(calendar.Look().gradientStartColor, kClWhite);
  EXPECT_EQ(calendar.Look().gradientEndColor, ColorValue::FromRgb(0, 0, 255));
  EXPECT_EQ(calendar.Look().gradientDirection, GradientDirection::Vertical);
  EXPECT_TRUE(Exec(7, {"Rect1", "bad", "", "Horizontal"}));
  EXPECT_EQ(calendar.Look().gradientDirection, GradientDirection::Horizontal);
  EXPECT_TRUE(Exec(8, {"Rect1", "255,0,0", "0,0,255", "Horizontal"}));
  EXPECT_EQ(calendar.Look().monthGradientStartColor, ColorValue::FromRgb(255, 0, 0));
  EXPECT_EQ(calendar.Look().monthGradientEndColor, ColorValue::FromRgb(0, 0, 255));
}

TEST_F(CalendarActions, Fonts) {
  ASSERT_TRUE(Create("Rect1"));
  MonthCalendar& calendar = Calendar("Rect1");
  EXPECT_TRUE(Exec(3, {"Rect1", "Arial|clRed|12|fsBold |204"}));
  EXPECT_EQ(calendar.Font().face, "Arial");
  EXPECT_EQ(calendar.Font().size, 12);
  EXPECT_EQ(calendar.Font().color, kClRed);
  EXPECT_TRUE(calendar.Font().Has(kFontBold));
  EXPECT_EQ(calendar.Font().charset, 204);
  EXPECT_EQ(calendar.Look().captionTextColor, kClRed);
  // The day font takes the colour but leaves the caption's.
  EXPECT_TRUE(Exec(4, {"Rect1", "Courier New|clBlue|9||0"}));
  EXPECT_EQ(calendar.DayFont().face, "Courier New");
  EXPECT_EQ(calendar.DayFont().color, ColorValue{0x00FF0000});
  EXPECT_EQ(calendar.Look().captionTextColor, kClRed);
  // An invalid character set stops after the styles: size and set stay.
  EXPECT_TRUE(Exec(3, {"Rect1", "Tahoma|clGreen|20||x"}));
  EXPECT_EQ(calendar.Font().face, "Tahoma");
  EXPECT_EQ(calendar.Look().captionTextColor, ColorValue{0x00008000});
  EXPECT_FALSE(calendar.Font().Has(kFontBold));
  EXPECT_EQ(calendar.Font().size, 12);
  EXPECT_EQ(calendar.Font().charset, 204);
  EXPECT_TRUE(Exec(3, {"Rect1", "Arial|clRed|12||"}));  // four pieces: nothing
  EXPECT_EQ(calendar.Font().face, "Tahoma");
}

// The statements of the action reference (docs/actions.md) on numbers,
// lists, colours and fonts, each with the values the reference gives, on a
// calendar set to 30 November 2019 in the starting look.
TEST_F(CalendarActions, WhatTheReferenceSaysOfNumbersListsColoursAndFonts) {
  struct Case {
    const char* statement;
    std::int32_t id;
    std::initializer_list<const char*> params;
    std::function<void(MonthCalendar&)> check;
  };
  const year_month_day unchanged = year(2019) / November / 30;
  const auto year2027 = [](MonthCalendar& c) { EXPECT_EQ(c.Date(), year(2027) / November / 30); };
  const auto yearUnchanged = [&](MonthCalendar& c) { EXPECT_EQ(c.Date(), unchanged); };
  const auto startDay = [](int day) { return [day](MonthCalendar& c) { EXPECT_EQ(c.StartDay(), day); }; };
  const auto selectionFill = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return [=](MonthCalendar& c) { EXPECT_EQ(c.Look().dateSelectColor, ColorValue::FromRgb(r, g, b)); };
  };
  const auto fillUnchanged = [](MonthCalendar& c) { EXPECT_EQ(c.Look().dateSelectColor, kClTeal); };
  const Case cases[] = {
      {"\" +2027\", \"$7EB\" and \"0X7eb\" all read as 2027", 12, {"Rect1", " +2027"}, year2027},
      {"\" +2027\", \"$7EB\" and \"0X7eb\" all read as 2027", 12, {"Rect1", "$7EB"}, year2027},
      {"\" +2027\", \"$7EB\" and \"0X7eb\" all read as 2027", 12, {"Rect1", "0X7eb"}, year2027},
      {"hexadecimal digits after \"x\" or \"X\"", 12, {"Rect1", "x7eb"}, year2027},
      {"hexadecimal digits after \"x\" or \"X\"", 12, {"Rect1", "X7EB"}, year2027},
      {"\"2027 \" and the empty text are no numbers", 12, {"Rect1", "2027 "}, yearUnchanged},
      {"\"2027 \" and the empty text are no numbers", 12, {"Rect1", ""}, yearUnchanged},
      {"spaces only, not tabs", 12, {"Rect1", "\t2027"}, yearUnchanged},
      {"a \"-\" may follow", 14, {"Rect1", "-3"}, startDay(1)},
      {"\"$FFFFFFFF\" is -1", 14, {"Rect1", "$FFFFFFFF"}, startDay(1)},
      {"at most eight digits besides leading zeros", 14, {"Rect1", "$000000003"}, startDay(3)},
      {"at most eight digits besides leading zeros", 14, {"Rect1", "$100000003"}, startDay(7)},
      {"a decimal number must lie within -2147483648 to 2147483647", 14, {"Rect1", "2147483648"}, startDay(7)},
      {"a bar at the very start an empty first name",
       2,
       {"Rect1", "|b|c|d|e|f|g|h|i|j|k|l"},
       [](MonthCalendar& c) {
         EXPECT_EQ(c.MonthName(1), "");
         EXPECT_EQ(c.MonthName(12), "l");
       }},
      {"a bar alone is one empty name",
       1,
       {"Rect1", "Create", "|"},
       [](MonthCalendar& c) {
         for (int day = 1; day <= 7; ++day) EXPECT_EQ(c.DayName(day), "");
       }},
      {"\"255,128,\" is orange with blue 0", 6, {"Rect1", "255,128,"}, selectionFill(255, 128, 0)},
      {"but not when a blank follows it", 6, {"Rect1", "255,128, "}, fillUnchanged},
      {"\"255 128 0\" is read the same", 6, {"Rect1", "255 128 0"}, selectionFill(255, 128, 0)},
      {"it may be hexadecimal (\"$FF,$80,0\")", 6, {"Rect1", "$FF,$80,0"}, selectionFill(255, 128, 0)},
      {"a part that is not a number counts as 0", 6, {"Rect1", "orange,128,0"}, selectionFill(0, 128, 0)},
      {"300 gives 44, -1 gives 255", 6, {"Rect1", "300,-1,0"}, selectionFill(44, 255, 0)},
      {"more or fewer than three parts is ignored", 6, {"Rect1", "255,128,0,1"}, fillUnchanged},
      {"character set: the low eight bits are used (300 gives 44, -1 gives 255)",
       3,
       {"Rect1", "Arial|clRed|12||300"},
       [](MonthCalendar& c) { EXPECT_EQ(c.Font().charset, 44); }},
      {"character set: the low eight bits are used (300 gives 44, -1 gives 255)",
       4,
       {"Rect1", "Arial|clRed|12||-1"},
       [](MonthCalendar& c) { EXPECT_EQ(c.DayFont().charset, 255); }},
      {"\"Arial|clRed|12||1|\" has five",
       3,
       {"Rect1", "Arial|clRed|12||1|"},
       [](MonthCalendar& c) { EXPECT_EQ(c.Font().face, "Arial"); }},
      {"with \"Arial|red|12||1\" only the face changes",
       3,
       {"Rect1", "Arial|red|12||1"},
       [](MonthCalendar& c) {
         EXPECT_EQ(c.Font().face, "Arial");
         EXPECT_EQ(c.Font().color, kClWindowText);
         EXPECT_EQ(c.Look().captionTextColor, kClBlack);
         EXPECT_EQ(c.Font().size, 8);
       }},
      {"with \"Arial|clRed|12||x\" the face, the colour and the styles change, but neither the character set nor the "
       "size",
       3,
       {"Rect1", "Arial|clRed|12||x"},
       [](MonthCalendar& c) {
         EXPECT_EQ(c.Font().face, "Arial");
         EXPECT_EQ(c.Font().color, kClRed);
         EXPECT_EQ(c.Look().captionTextColor, kClRed);
         EXPECT_EQ(c.Font().charset, 1);
         EXPECT_EQ(c.Font().size, 8);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.statement) + ": " + *(c.params.begin() + 1));
    CreateOn30November2019();
    EXPECT_TRUE(Exec(c.id, c.params));
    c.check(Calendar("Rect1"));
  }
  // The styles that a font text does not name are turned off.
  CreateOn30November2019();
  ASSERT_TRUE(Exec(4, {"Rect1", "Arial|clRed|12|fsBold fsItalic |1"}));
  ASSERT_TRUE(Exec(4, {"Rect1", "Arial|clRed|12|fsItalic |1"}));
  EXPECT_FALSE(Calendar("Rect1").DayFont().Has(kFontBold));
  EXPECT_TRUE(Calendar("Rect1").DayFont().Has(kFontItalic));
}

}  // namespace
}  // namespace orbidate
