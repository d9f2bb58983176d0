#include "pictures/Scenes.h"

#include <sstream>

namespace orbidate::pictures {

namespace values {

const std::vector<std::string> kFaces = {"Arial",         "Tahoma", "Times New Roman", "Courier New",
                                         "MS Sans Serif", "Symbol", "Wingdings"};
const std::vector<int> kSizes = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 72};
const std::vector<std::string> kStyles = {"",
                                          "fsBold ",
                                          "fsItalic ",
                                          "fsUnderline ",
                                          "fsStrikeOut ",
                                          "fsBold fsItalic ",
                                          "fsBold fsUnderline ",
                                          "fsBold fsStrikeOut ",
                                          "fsItalic fsUnderline ",
                                          "fsItalic fsStrikeOut ",
                                          "fsUnderline fsStrikeOut ",
                                          "fsBold fsItalic fsUnderline ",
                                          "fsBold fsItalic fsStrikeOut ",
                                          "fsBold fsUnderline fsStrikeOut ",
                                          "fsItalic fsUnderline fsStrikeOut ",
                                          "fsBold fsItalic fsUnderline fsStrikeOut "};
// ANSI, default, symbol, Shift-JIS (characters of two bytes), Greek,
// Cyrillic, Central European.
const std::vector<int> kCharsets = {0, 1, 2, 128, 161, 204, 238};
const std::vector<std::string> kFontColors = {"clBlack",    "clRed",    "clNavy",    "clWindowText", "clHighlight",
                                              "clBtnFace",  "clNone",   "clDefault", "$00804000",    "clMoneyGreen",
                                              "clGrayText", "clInfoBk", "$000080FF"};
const std::vector<std::string> kColors = {"255,255,0", "0,0,128",     "$FF,$80,0", "0 0 0",      "255,255,255",
                                          "12,200,77", "128,128,128", "x40,0,x40", "250,240,230"};
const std::vector<std::string> kDayNames = {"Mo|Tu|We|Th|Fr|Sa|Su",
                                            "",
                                            "Пн|Вт|Ср|Чт|Пт|Сб|Вс",
                                            "Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday",
                                            "M|T|W|T|F|S|S",
                                            "Mo|Tu|We|Th|Fr|Sa",
                                            "||||||",
                                            "Понедельник|Вторник|Среда|Четверг|Пятница|Суббота|Воскресенье"};
const std::vector<std::string> kMonthNames = {
    "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec",
    "Январь|Февраль|Март|Апрель|Май|Июнь|Июль|Август|Сентябрь|Октябрь|Ноябрь|Декабрь",
    "January|February|March|April|May|June|July|August|September|October|November|December",
    "Янв|Фев|Мар|Апр|Май|Июн|Июл|Авг|Сен|Окт|Ноя|Дек", "1|2|3|4|5|6|7|8|9|10|11|12"};
const std::vector<std::string> kDirections = {"Vertical", "Horizontal"};
const std::vector<std::string> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
const std::vector<std::pair<int, int>> kSizesOfRectangles = {{60, 50},   {100, 80},  {160, 140}, {220, 210},
                                                             {300, 250}, {420, 320}, {800, 600}, {1600, 1200}};

}  // namespace values

using namespace values;

const char* ActionName(int id) {
  switch (id) {
    case kCreate: return "OrbidateCreate";
    case kNameMonths: return "OrbidateNameMounths";
    case kFont: return "OrbidateFont";
    case kDayFont: return "OrbidateDayFont";
    case kFontSelColor: return "OrbiFontSelColor";
    case kDateSelColor: return "OrbiDateSelColor";
    case kFieldColor: return "OrbiFieldColor";
    case kHeaderColor: return "OrbiHeaderColor";
    case kMultiSelect: return "OrbiMultiSelect";
    case kSetMonth: return "OrbidateSetMonth";
    case kSetYear: return "OrbidateSetYear";
    case kWeekEndColor: return "OrbiWeekEndColor";
    case kStartDay: return "OrbiStartDay";
    case kInActiveDay: return "OrbiInActiveDay";
    case kGetDate: return "OrbidateGetDate";
    case kSubMonthSelect: return "OrbiSubMonthSelect";
    case kSubYearSelect: return "OrbiSubYearSelect";
    case kSubRightClick: return "OrbiSubRightClick";
    case kColorBox: return "OrbiColorBox";
    case kFontBox: return "OrbiFontBox";
    default: return "?";
  }
}

ActionLine Line(int id, std::vector<std::string> texts) { return {id, std::move(texts)}; }

Gesture On(Gesture::Kind kind, CalendarPart part) {
  Gesture g;
  g.kind = kind;
  g.part = part;
  return g;
}

Gesture OnDay(Gesture::Kind kind, int day, int toDay) {
  Gesture g;
  g.kind = kind;
  g.part = CalendarPart::Day;
  g.day = day;
  g.toDay = toDay;
  return g;
}

Gesture OnItem(Gesture::Kind kind, int item) {
  Gesture g;
  g.kind = kind;
  g.part = CalendarPart::ListItem;
  g.item = item;
  return g;
}

Scene MakeScene(std::string label, std::vector<ActionLine> actions, std::vector<Gesture> gestures, int width,
                int height) {
  Scene scene = BaseScene(width, height);
  scene.label = std::move(label);
  for (ActionLine& line : actions) scene.actions.push_back(std::move(line));
  scene.gestures = std::move(gestures);
  return scene;
}

namespace {

const char* PartName(CalendarPart part) {
  switch (part) {
    case CalendarPart::MonthName: return "month name";
    case CalendarPart::Year: return "year";
    case CalendarPart::PrevYear: return "previous year";
    case CalendarPart::PrevMonth: return "previous month";
    case CalendarPart::NextMonth: return "next month";
    case CalendarPart::NextYear: return "next year";
    case CalendarPart::WeekdayRow: return "weekday row";
    case CalendarPart::Day: return "day";
    case CalendarPart::ListItem: return "list item";
    default: return "nothing";
  }
}

template <class T>
const T& Pick(std::mt19937& random, const std::vector<T>& table) {
  return table[std::uniform_int_distribution<std::size_t>(0, table.size() - 1)(random)];
}

int Between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

bool OneIn(std::mt19937& random, int n) { return Between(random, 1, n) == 1; }

std::string RandomFont(std::mt19937& random) {
  const int size = OneIn(random, 4) ? Between(random, 6, 40) : Pick(random, kSizes);
  return FontText(Pick(random, kFaces), Pick(random, kFontColors), size, Pick(random, kStyles),
                  OneIn(random, 2) ? 1 : Pick(random, kCharsets));
}

Gesture RandomGesture(std::mt19937& random) {
  static const std::vector<CalendarPart> kParts = {
      CalendarPart::MonthName, CalendarPart::Year,     CalendarPart::PrevYear,  CalendarPart::PrevMonth,
      CalendarPart::NextMonth, CalendarPart::NextYear, CalendarPart::WeekdayRow};
  switch (Between(random, 0, 9)) {
    case 0: return On(Gesture::Hover, Pick(random, kParts));
    case 1: return On(Gesture::Press, Pick(random, kParts));
    case 2: return On(Gesture::Click, Pick(random, kParts));
    case 3: return OnDay(Gesture::Click, Between(random, 0, 32));
    case 4: return OnDay(Gesture::ShiftClick, Between(random, 1, 30));
    case 5: return OnDay(Gesture::Drag, Between(random, 1, 30), Between(random, 0, 32));
    case 6: return OnItem(Gesture::Hover, Between(random, 0, 11));
    case 7: return OnItem(Gesture::Click, Between(random, 0, 11));
    case 8: return On(Gesture::RightPress, Pick(random, kParts));
    default: return On(Gesture::Leave, CalendarPart::None);
  }
}

ActionLine RandomAction(std::mt19937& random) {
  switch (Between(random, 0, 13)) {
    case 0: return Line(kNameMonths, {Pick(random, kMonthNames)});
    case 1: return Line(kFont, {RandomFont(random)});
    case 2: return Line(kDayFont, {RandomFont(random)});
    case 3: return Line(kFontSelColor, {Pick(random, kColors)});
    case 4: return Line(kDateSelColor, {Pick(random, kColors)});
    case 5: return Line(kFieldColor, {Pick(random, kColors), Pick(random, kColors), Pick(random, kDirections)});
    case 6: return Line(kHeaderColor, {Pick(random, kColors), Pick(random, kColors), Pick(random, kDirections)});
    case 7: return Line(kMultiSelect, {OneIn(random, 2) ? "True" : "False"});
    case 8: return Line(kSetMonth, {std::to_string(Between(random, 1, 12))});
    case 9:
      return Line(kSetYear, {std::to_string(OneIn(random, 5) ? Pick(random, std::vector<int>{1800, 3000})
                                                             : Between(random, 1990, 2040))});
    case 10: return Line(kWeekEndColor, {Pick(random, kColors)});
    case 11: return Line(kStartDay, {std::to_string(Between(random, 0, 8))});
    case 12: return Line(kInActiveDay, {Pick(random, kWeekdays), OneIn(random, 2) ? "True" : "False"});
    default: return Line(kCreate, {"Create", Pick(random, kDayNames)});
  }
}

}  // namespace

std::string Gesture::Describe() const {
  static const char* const kKinds[] = {"hover", "press", "click", "shift-click", "drag", "right-press", "leave"};
  std::ostringstream out;
  out << kKinds[kind] << " " << PartName(part);
  if (part == CalendarPart::Day) out << " " << day;
  if (kind == Drag) out << " to " << toDay;
  if (part == CalendarPart::ListItem) out << " " << item;
  return out.str();
}

std::string Scene::Describe() const {
  std::ostringstream out;
  out << label << " (" << width << "x" << height << ")";
  for (const ActionLine& line : actions) {
    out << "\n    " << ActionName(line.id) << " \"Rect1\"";
    for (const std::string& text : line.texts) out << " \"" << text << "\"";
  }
  for (const Gesture& g : gestures) out << "\n    " << g.Describe();
  return out.str();
}

std::string FontText(const std::string& face, const std::string& color, int size, const std::string& styles,
                     int charset) {
  return face + "|" + color + "|" + std::to_string(size) + "|" + styles + "|" + std::to_string(charset);
}

std::vector<std::string> EditorExample(int id) {
  switch (id) {
    case kCreate: return {"Rectangle1", "Create", "Mo|Tu|We|Th|Fr|Sa|Su"};
    case kNameMonths: return {"Rectangle1", kMonthNames[0]};
    case kFont: return {"Rectangle1", "Arial|clNavy|12|fsBold |1"};
    case kDayFont: return {"Rectangle1", "Tahoma|clWindowText|10|fsUnderline |1"};
    case kFontSelColor: return {"Rectangle1", "255,255,0"};
    case kDateSelColor: return {"Rectangle1", "0,0,128"};
    case kFieldColor: return {"Rectangle1", "255,255,255", "220,235,255", "Vertical"};
    case kHeaderColor: return {"Rectangle1", "19,83,118", "80,150,190", "Horizontal"};
    case kMultiSelect: return {"Rectangle1", "True"};
    case kGetDate: return {"Rectangle1", "DayChosen", "[Dates]"};
    case kSetMonth: return {"Rectangle1", "12"};
    case kSetYear: return {"Rectangle1", "2027"};
    case kWeekEndColor: return {"Rectangle1", "200,0,0"};
    case kStartDay: return {"Rectangle1", "1"};
    case kInActiveDay: return {"Rectangle1", "Saturday", "False"};
    case kSubMonthSelect: return {"Rectangle1", "MonthChosen"};
    case kSubYearSelect: return {"Rectangle1", "YearChosen"};
    case kSubRightClick: return {"Rectangle1", "CalendarMenu"};
    case kColorBox: return {"[Colour]"};
    case kFontBox: return {"[Font]"};
    default: return {};
  }
}

Scene BaseScene(int width, int height) {
  Scene scene;
  scene.label = "default";
  scene.width = width;
  scene.height = height;
  scene.actions = {Line(kCreate, {"Create", "Mo|Tu|We|Th|Fr|Sa|Su"})};
  return scene;
}

std::vector<Scene> MatrixScenes() {
  std::vector<Scene> scenes;
  auto add = [&](std::string label, std::vector<ActionLine> actions, std::vector<Gesture> gestures = {},
                 std::pair<int, int> size = {220, 210}) {
    scenes.push_back(MakeScene(std::move(label), std::move(actions), std::move(gestures), size.first, size.second));
  };

  add("default", {});
  // The fonts: every face at two sizes in its styles, every size, every
  // character set, every colour, for the caption and for the days.
  for (int id : {kFont, kDayFont}) {
    const std::string which = id == kFont ? "caption" : "days";
    for (const std::string& face : kFaces) {
      for (const std::string& styles : kStyles) {
        add(which + " " + face + " 10 " + styles, {Line(id, {FontText(face, "clBlack", 10, styles, 1)})});
      }
      add(which + " " + face + " 16 bold underline",
          {Line(id, {FontText(face, "clNavy", 16, "fsBold fsUnderline ", 1)})});
    }
    for (int size : kSizes) {
      add(which + " size " + std::to_string(size), {Line(id, {FontText("Tahoma", "clBlack", size, "", 1)})});
      add(which + " size " + std::to_string(size) + " underline",
          {Line(id, {FontText("Arial", "clBlack", size, "fsUnderline ", 1)})}, {}, {300, 250});
    }
    // Italics large for their cells: a glyph's overhang reaches towards
    // the neighbouring text, of another colour on the days off.
    for (int size : {12, 14, 16, 18}) {
      for (const std::pair<int, int>& size_of : {std::pair{160, 140}, std::pair{220, 210}}) {
        add(which + " bold italic " + std::to_string(size) + " in " + std::to_string(size_of.first),
            {Line(id, {FontText("Times New Roman", "clBlack", size, "fsBold fsItalic ", 1)})}, {}, size_of);
      }
    }
    for (int charset : kCharsets) {
      add(which + " charset " + std::to_string(charset),
          {Line(id, {FontText("Arial", "clBlack", 10, "fsStrikeOut ", charset)}), Line(kNameMonths, {kMonthNames[1]}),
           Line(kCreate, {"Create", kDayNames[2]})});
    }
    for (const std::string& color : kFontColors) {
      add(which + " colour " + color, {Line(id, {FontText("Tahoma", color, 10, "fsUnderline ", 1)})});
    }
  }
  // Colours of the selected day, the days off; gradients both ways.
  for (const std::string& color : kColors) {
    add("selected text " + color, {Line(kFontSelColor, {color})});
    add("selected mark " + color, {Line(kDateSelColor, {color})});
    add("days off " + color, {Line(kWeekEndColor, {color})});
  }
  for (const std::string& direction : kDirections) {
    add("field " + direction, {Line(kFieldColor, {"255,255,255", "0,0,128", direction})});
    add("header " + direction, {Line(kHeaderColor, {"19,83,118", "200,220,255", direction})});
    add("both " + direction, {Line(kFieldColor, {"250,240,230", "255,0,0", direction}),
                              Line(kHeaderColor, {"0,0,0", "255,255,255", direction}),
                              Line(kFont, {FontText("Arial", "clWhite", 12, "fsBold ", 1)})});
  }
  add("header one colour", {Line(kHeaderColor, {"19,83,118", "", "Vertical"})});
  // Names.
  for (const std::string& names : kDayNames) add("day names " + names, {Line(kCreate, {"Create", names})});
  for (const std::string& names : kMonthNames) add("month names " + names, {Line(kNameMonths, {names})});
  // Behaviour: start days, days off, months and years.
  for (const char* day : {"1", "2", "3", "4", "5", "6", "7", "0", "9", "x"}) {
    add(std::string("start day ") + day, {Line(kStartDay, {day})});
  }
  for (const std::string& weekday : kWeekdays) {
    add("day off " + weekday, {Line(kInActiveDay, {weekday, "True"}), Line(kInActiveDay, {"Sunday", "False"})});
  }
  for (const char* month : {"1", "2", "6", "12"}) add(std::string("month ") + month, {Line(kSetMonth, {month})});
  for (const char* year : {"1800", "2024", "3000"}) add(std::string("year ") + year, {Line(kSetYear, {year})});
  add("February of a leap year", {Line(kSetYear, {"2024"}), Line(kSetMonth, {"2"})});
  // Selection: single and multiple, a dragged range, a day of the next month.
  add("click a day", {}, {OnDay(Gesture::Click, 21)});
  add("click the next month's day", {}, {OnDay(Gesture::Click, 32)});
  add("multiple, dragged range", {Line(kMultiSelect, {"True"})}, {OnDay(Gesture::Drag, 5, 19)});
  add("multiple, range and shift", {Line(kMultiSelect, {"True"})},
      {OnDay(Gesture::Drag, 3, 5), OnDay(Gesture::ShiftClick, 26)});
  add("multiple, dragged across the month", {Line(kMultiSelect, {"True"})}, {OnDay(Gesture::Drag, 0, 32)});
  add("multiple off again", {Line(kMultiSelect, {"True"}), Line(kMultiSelect, {"False"})});
  add("range, pressed", {Line(kMultiSelect, {"True"})}, {OnDay(Gesture::Press, 12)});
  // The caption and its buttons under the pointer, pressed, the lists open.
  for (CalendarPart part : {CalendarPart::PrevYear, CalendarPart::PrevMonth, CalendarPart::NextMonth,
                            CalendarPart::NextYear, CalendarPart::MonthName, CalendarPart::Year}) {
    add(std::string("hover ") + PartName(part), {}, {On(Gesture::Hover, part)});
    if (part != CalendarPart::MonthName && part != CalendarPart::Year) {
      add(std::string("pressed ") + PartName(part), {}, {On(Gesture::Press, part)});
      add(std::string("browsed ") + PartName(part), {}, {On(Gesture::Click, part)});
    }
  }
  add("month list", {}, {On(Gesture::Click, CalendarPart::MonthName)});
  add("month list, hovered", {}, {On(Gesture::Click, CalendarPart::MonthName), OnItem(Gesture::Hover, 4)});
  add("month list, Cyrillic, underlined",
      {Line(kNameMonths, {kMonthNames[1]}), Line(kDayFont, {FontText("Arial", "clNavy", 9, "fsUnderline ", 204)})},
      {On(Gesture::Click, CalendarPart::MonthName), OnItem(Gesture::Hover, 2)});
  add("year list", {}, {On(Gesture::Click, CalendarPart::Year)});
  add("year list, hovered, struck out", {Line(kDayFont, {FontText("Tahoma", "clBlack", 11, "fsStrikeOut ", 1)})},
      {On(Gesture::Click, CalendarPart::Year), OnItem(Gesture::Hover, 7)});
  add("year list at the first year", {Line(kSetYear, {"1800"})}, {On(Gesture::Click, CalendarPart::Year)});
  add("chosen from the year list", {}, {On(Gesture::Click, CalendarPart::Year), OnItem(Gesture::Click, 2)});
  // Sizes, from the smallest that shows a grid to the largest, plain and
  // styled.
  for (const auto& size : kSizesOfRectangles) {
    const std::string name = std::to_string(size.first) + "x" + std::to_string(size.second);
    add("size " + name, {}, {}, size);
    add("size " + name + " styled",
        {Line(kFont, {FontText("Times New Roman", "clMaroon", 14, "fsBold fsItalic fsUnderline ", 1)}),
         Line(kDayFont, {FontText("Courier New", "clBlue", 12, "fsUnderline fsStrikeOut ", 1)}),
         Line(kHeaderColor, {"19,83,118", "200,220,255", "Horizontal"})},
        {OnDay(Gesture::Click, 8)}, size);
  }
  return scenes;
}

Scene RandomScene(std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto& size = Pick(random, kSizesOfRectangles);
  Scene scene = BaseScene(size.first, size.second);
  if (OneIn(random, 3)) scene.width = Between(random, 60, 700), scene.height = Between(random, 50, 500);
  scene.label = "random " + std::to_string(seed);
  scene.actions.front().texts[1] = Pick(random, kDayNames);
  const int lines = Between(random, 2, 12);
  for (int i = 0; i < lines; ++i) scene.actions.push_back(RandomAction(random));
  // The fonts most of the time, as authors set them first.
  if (!OneIn(random, 4)) scene.actions.push_back(Line(kFont, {RandomFont(random)}));
  if (!OneIn(random, 4)) scene.actions.push_back(Line(kDayFont, {RandomFont(random)}));
  const int gestures = Between(random, 0, 4);
  for (int i = 0; i < gestures; ++i) scene.gestures.push_back(RandomGesture(random));
  return scene;
}

Step RandomStep(std::mt19937& random) {
  Step step;
  step.isAction = OneIn(random, 2);
  if (step.isAction) {
    step.action = RandomAction(random);
  } else {
    step.gesture = RandomGesture(random);
  }
  return step;
}

}  // namespace orbidate::pictures
