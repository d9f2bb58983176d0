// The design-time editors of the twenty actions as data: which dialog class,
// which field group is shown, which rows are hidden or moved, and the fields
// with the slots they edit, their labels and description codes. One layout
// per action, named after it; the action table pairs each action with its
// layout, and RunActionEditor runs any of them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "calendar/ActionParameters.h"

namespace orbidate::editors {

enum class Dialog : std::uint8_t { Free, Data };
enum class FieldKind : std::uint8_t { Text, Choice, DayGrid, MonthGrid };

struct Field {
  std::string_view control;
  std::uint8_t slot;
  std::string_view label;  // empty: the edit's own EditLabel
  std::string_view code;
  FieldKind kind = FieldKind::Text;
  std::span<const std::string_view> items = {};
  bool weekdayLabelWithoutColon = false;  // code 048* in the OrbiInActiveDay editor
};

struct EditorLayout {
  Dialog dialog;
  std::string_view group;
  std::array<std::string_view, 3> hidden;
  std::string_view moved;  // moved row, to movedTop within its group
  std::int16_t movedTop;
  std::string_view infoCode;
  std::span<const Field> fields;
  // Slot 0 is the rectangle name, edited in the row above the groups.
  bool rectangleRow = true;
};

inline constexpr bool kNoRectangleRow = false;

// Column 0 of the name grids.
inline constexpr std::string_view kDayNameCodes[] = {"004*", "005*", "006*", "007*", "008*", "009*", "010*"};
inline constexpr std::string_view kMonthNameCodes[] = {"013*", "014*", "015*", "016*", "017*", "018*",
                                                       "019*", "020*", "021*", "022*", "023*", "024*"};

inline constexpr Field kCreateFields[] = {
    {"ComboBox1", 1, "Label1", "002*", FieldKind::Choice, kCreateDelete},
    {"StringGrid1", 2, "Label2", "003*", FieldKind::DayGrid},
};
inline constexpr Field kMonthNameFields[] = {{"StringGrid2", 1, "Label8", "012*", FieldKind::MonthGrid}};
inline constexpr Field kCaptionFontFields[] = {{"LEdit16", 1, {}, "026*"}};
inline constexpr Field kDayFontFields[] = {{"LEdit16", 1, {}, "028*"}};
inline constexpr Field kColorFields[] = {{"LEdit17", 1, {}, "030*"}};
inline constexpr Field kGradientFields[] = {
    {"LEdit2", 1, {}, "033*"},
    {"LEdit3", 2, {}, "034*"},
    {"ComboBox1", 3, "Label7", "035*", FieldKind::Choice, kVerticalHorizontal},
};
inline constexpr Field kMultiSelectFields[] = {{"ComboBox2", 1, "Label1", "038*", FieldKind::Choice, kTrueFalse}};
inline constexpr Field kGetDateFields[] = {{"LEdit15", 1, {}, "040*"}, {"LEdit17", 2, {}, "041*"}};
inline constexpr Field kMonthFields[] = {{"ComboBox2", 1, "Label1", "043*", FieldKind::Choice, kMonthNumbers}};
inline constexpr Field kYearFields[] = {{"LEdit17", 1, {}, "045*"}};
inline constexpr Field kStartDayFields[] = {{"ComboBox2", 1, "Label1", "048*", FieldKind::Choice, kWeekdayNumbers}};
inline constexpr Field kInActiveDayFields[] = {
    {"ComboBox3", 1, "Label2", "048*", FieldKind::Choice, kWeekdayNames, true},
    {"ComboBox4", 2, "Label3", "000*", FieldKind::Choice, kTrueFalse},
};
inline constexpr Field kSubroutineFields[] = {{"LEdit17", 1, {}, "051*"}};
inline constexpr Field kColorBoxFields[] = {{"LEdit17", 0, {}, "055*"}};
inline constexpr Field kFontBoxFields[] = {{"LEdit17", 0, {}, "057*"}};

inline constexpr std::array<std::string_view, 3> kNone = {};
inline constexpr std::array<std::string_view, 3> kFontRowOnly = {"Panel21", "Panel2"};
inline constexpr std::array<std::string_view, 3> kMiddleRowOnly = {"Panel21", "Panel19"};
inline constexpr std::array<std::string_view, 3> kMiddleRowVariableOnly = {"Panel21", "Panel19", "SpeedButton2"};
inline constexpr std::array<std::string_view, 3> kNamesWithoutColours = {"SpeedButton19", "SpeedButton2", "Panel19"};

// One layout per action, in the order of the action table. (Laid out by hand:
// a formatter would break these rows apart.)
// clang-format off
inline constexpr EditorLayout kOrbidateCreateEditor{
    Dialog::Data, "Panel3", kNone, {}, 0, "011*", kCreateFields};
inline constexpr EditorLayout kOrbidateNameMounthsEditor{
    Dialog::Data, "Panel2", kNone, {}, 0, "025*", kMonthNameFields};
inline constexpr EditorLayout kOrbidateFontEditor{
    Dialog::Free, "Panel5", kFontRowOnly, "Panel19", 48, "027*", kCaptionFontFields};
inline constexpr EditorLayout kOrbidateDayFontEditor{
    Dialog::Free, "Panel5", kFontRowOnly, "Panel19", 48, "029*", kDayFontFields};
inline constexpr EditorLayout kOrbiFontSelColorEditor{
    Dialog::Free, "Panel5", kMiddleRowOnly, {}, 0, "031*", kColorFields};
inline constexpr EditorLayout kOrbiDateSelColorEditor{
    Dialog::Free, "Panel5", kMiddleRowOnly, {}, 0, "032*", kColorFields};
inline constexpr EditorLayout kOrbiFieldColorEditor{
    Dialog::Free, "Panel3", kNone, {}, 0, "036*", kGradientFields};
inline constexpr EditorLayout kOrbiHeaderColorEditor{
    Dialog::Free, "Panel3", kNone, {}, 0, "037*", kGradientFields};
inline constexpr EditorLayout kOrbiMultiSelectEditor{
    Dialog::Free, "Panel8", kNone, {}, 0, "039*", kMultiSelectFields};
inline constexpr EditorLayout kOrbidateGetDateEditor{
    Dialog::Free, "Panel5", kNamesWithoutColours, {}, 0, "042*", kGetDateFields};
inline constexpr EditorLayout kOrbidateSetMonthEditor{
    Dialog::Free, "Panel8", kNone, {}, 0, "044*", kMonthFields};
inline constexpr EditorLayout kOrbidateSetYearEditor{
    Dialog::Free, "Panel5", kMiddleRowVariableOnly, {}, 0, "046*", kYearFields};
inline constexpr EditorLayout kOrbiWeekEndColorEditor{
    Dialog::Free, "Panel5", kMiddleRowOnly, {}, 0, "047*", kColorFields};
inline constexpr EditorLayout kOrbiStartDayEditor{
    Dialog::Free, "Panel8", kNone, {}, 0, "049*", kStartDayFields};
inline constexpr EditorLayout kOrbiInActiveDayEditor{
    Dialog::Free, "Panel9", kNone, {}, 0, "050*", kInActiveDayFields};
inline constexpr EditorLayout kOrbiSubMonthSelectEditor{
    Dialog::Free, "Panel5", kMiddleRowVariableOnly, {}, 0, "052*", kSubroutineFields};
inline constexpr EditorLayout kOrbiSubYearSelectEditor{
    Dialog::Free, "Panel5", kMiddleRowVariableOnly, {}, 0, "053*", kSubroutineFields};
inline constexpr EditorLayout kOrbiSubRightClickEditor{
    Dialog::Free, "Panel5", kMiddleRowVariableOnly, {}, 0, "054*", kSubroutineFields};
inline constexpr EditorLayout kOrbiColorBoxEditor{
    Dialog::Free, "Panel5", kMiddleRowVariableOnly, {}, 0, "056*", kColorBoxFields, kNoRectangleRow};
inline constexpr EditorLayout kOrbiFontBoxEditor{
    Dialog::Free, "Panel5", kMiddleRowVariableOnly, {}, 0, "058*", kFontBoxFields, kNoRectangleRow};
// clang-format on

}  // namespace orbidate::editors
