// What an author can make a calendar show, as data: the action lines that
// configure it (the texts an author types), the gestures of the user that
// follow (hovering, pressing, clicking, dragging, opening the caption's
// lists) and the rectangle's size. The matrix of the picture tests, their
// random configurations and the gallery are all scenes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "monthcal/CalendarLayout.h"

namespace orbidate::pictures {

// One action line: the action's id and its texts after the rectangle name.
struct ActionLine {
  int id = 0;
  std::vector<std::string> texts;
};

// What the user does with the mouse, at the parts the calendar names.
struct Gesture {
  enum Kind {
    Hover,       // the pointer over a part
    Press,       // the left button down on a part, not released
    Click,       // down and up on a part
    ShiftClick,  // a day, Shift held
    Drag,        // down on `day`, moved to `toDay`, released
    RightPress,  // the right button down and up on a part
    Leave,       // the pointer leaves the window
  };
  Kind kind = Hover;
  CalendarPart part = CalendarPart::None;
  int day = 1;    // a day of the shown month, for CalendarPart::Day (also 0 and 32: the neighbours')
  int toDay = 1;  // where a drag ends
  int item = 0;   // for CalendarPart::ListItem

  std::string Describe() const;
};

struct Scene {
  std::string label;
  int width = 220;
  int height = 210;
  std::vector<ActionLine> actions;
  std::vector<Gesture> gestures;

  // The scene as lines an author can read (and paste into a host script).
  std::string Describe() const;
};

// Action ids, as the host numbers them.
enum ActionId {
  kCreate = 1,
  kNameMonths = 2,
  kFont = 3,
  kDayFont = 4,
  kFontSelColor = 5,
  kDateSelColor = 6,
  kFieldColor = 7,
  kHeaderColor = 8,
  kMultiSelect = 9,
  kGetDate = 10,
  kSetMonth = 11,
  kSetYear = 12,
  kWeekEndColor = 13,
  kStartDay = 14,
  kInActiveDay = 15,
  kSubMonthSelect = 16,
  kSubYearSelect = 17,
  kSubRightClick = 18,
  kColorBox = 19,
  kFontBox = 20,
};
const char* ActionName(int id);

// The values an author can reach, kind by kind: the tables both the matrix
// and the random configurations draw from.
namespace values {
extern const std::vector<std::string> kFaces;   // Arial ... a symbol font
extern const std::vector<int> kSizes;           // 6 to 36 and one huge
extern const std::vector<std::string> kStyles;  // every combination of the four
extern const std::vector<int> kCharsets;
extern const std::vector<std::string> kFontColors;  // names, system colours, clNone, clDefault, $ numbers
extern const std::vector<std::string> kColors;      // colour texts "r,g,b" in their spellings
extern const std::vector<std::string> kDayNames;    // "" keeps the system's; Cyrillic in Windows-1251 ...
extern const std::vector<std::string> kMonthNames;
extern const std::vector<std::string> kDirections;
extern const std::vector<std::string> kWeekdays;  // Monday ... Sunday
extern const std::vector<std::pair<int, int>> kSizesOfRectangles;
}  // namespace values

std::string FontText(const std::string& face, const std::string& color, int size, const std::string& styles,
                     int charset);

// The pieces scenes are written in: an action line, a gesture on a part,
// on a day of the shown month (0 and 32 are the neighbours'), on an item
// of an open list; and the base scene of that size with these lines after
// its creation, then these gestures.
ActionLine Line(int id, std::vector<std::string> texts);
Gesture On(Gesture::Kind kind, CalendarPart part);
Gesture OnDay(Gesture::Kind kind, int day, int toDay = 0);
Gesture OnItem(Gesture::Kind kind, int item);
Scene MakeScene(std::string label, std::vector<ActionLine> actions, std::vector<Gesture> gestures = {}, int width = 220,
                int height = 210);

// What an author might have typed into the parameters of an action, as its
// editor opens on them (every parameter, the rectangle's first).
std::vector<std::string> EditorExample(int id);

// The scene every other starts from: a calendar created with English day
// names, showing November 2019 (a month of six rows) with the 13th chosen.
Scene BaseScene(int width = 220, int height = 210);

// The fixed matrix: every appearance and behaviour action over its table of
// values, the user's gestures, the sizes of rectangles.
std::vector<Scene> MatrixScenes();

// A whole configuration drawn at random: every kind of setting combined.
Scene RandomScene(std::uint32_t seed);

// A step of a random sequence for the replay: an action line or a gesture
// drawn at random (`actions` lines or gestures only, as asked).
struct Step {
  bool isAction = false;
  ActionLine action;
  Gesture gesture;
};
Step RandomStep(std::mt19937& random);

}  // namespace orbidate::pictures
