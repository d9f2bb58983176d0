// How the calendar actions read their parameter texts. Keywords are matched
// exactly (case and blanks counting, nothing trimmed); numbers go through the
// integer text rule; name lists are cut at "|". A reader that gives nothing
// means "change nothing".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "canvas/Canvas.h"

namespace orbidate {

// The keywords, each list in the order its editor offers it (the editors'
// choice lists show these arrays); the readers below match the same words.
inline constexpr std::string_view kCreateWord = "Create";
inline constexpr std::string_view kDeleteWord = "Delete";
inline constexpr std::array kCreateDelete = {kCreateWord, kDeleteWord};
inline constexpr std::string_view kTrueWord = "True";
inline constexpr std::string_view kFalseWord = "False";
inline constexpr std::array kTrueFalse = {kTrueWord, kFalseWord};
inline constexpr std::string_view kVerticalWord = "Vertical";
inline constexpr std::string_view kHorizontalWord = "Horizontal";
inline constexpr std::array kVerticalHorizontal = {kVerticalWord, kHorizontalWord};
// Month n is the n-th word, weekday n (1 = Monday) the n-th name.
inline constexpr std::array<std::string_view, 12> kMonthNumbers = {"1", "2", "3", "4",  "5",  "6",
                                                                   "7", "8", "9", "10", "11", "12"};
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                                  "Friday", "Saturday", "Sunday"};
// The first days of the week the editor offers; the action takes any
// integer text (ReadStartDay).
inline constexpr std::array<std::string_view, 7> kWeekdayNumbers = {"1", "2", "3", "4", "5", "6", "7"};

// "True" or "False".
std::optional<bool> ReadTrueFalse(std::string_view text);

// "1" to "12", exactly as written (no sign, blank or leading zero).
std::optional<int> ReadMonthNumber(std::string_view text);

// An integer text from 1800 to 3000.
std::optional<int> ReadYear(std::string_view text);

// The first day of the week: an integer text brought into 1..7, or 7
// (Sunday) when the text is not an integer text.
int ReadStartDay(std::string_view text);

// "Monday" (1) to "Sunday" (7).
std::optional<int> ReadWeekdayName(std::string_view text);

// "Vertical" or "Horizontal".
std::optional<GradientDirection> ReadGradientDirection(std::string_view text);

using DayNames = std::array<std::string, 7>;     // Monday first
using MonthNames = std::array<std::string, 12>;  // January first

// Day names of the create action: nothing for an empty text (the calendar
// keeps its names); seven pieces give the names Monday to Sunday; any other
// count gives seven empty names.
std::optional<DayNames> ReadCreateDayNames(std::string_view text);

// Month names: exactly twelve pieces, or nothing.
std::optional<MonthNames> ReadMonthNames(std::string_view text);

}  // namespace orbidate
