// The actions that restyle a live calendar: caption and day fonts, colours of
// selected dates and of days off, the gradients of the body and the header.
// An empty or unreadable value is skipped; the answer is false only when no
// calendar bears the rectangle name.
#pragma once

#include "plugin/ActionArgs.h"

namespace orbidate {

bool ExecuteFont(ActionArgsOf<2> args);          // 3 OrbidateFont
bool ExecuteDayFont(ActionArgsOf<2> args);       // 4 OrbidateDayFont
bool ExecuteFontSelColor(ActionArgsOf<2> args);  // 5 OrbiFontSelColor
bool ExecuteDateSelColor(ActionArgsOf<2> args);  // 6 OrbiDateSelColor
bool ExecuteFieldColor(ActionArgsOf<4> args);    // 7 OrbiFieldColor
bool ExecuteHeaderColor(ActionArgsOf<4> args);   // 8 OrbiHeaderColor
bool ExecuteWeekEndColor(ActionArgsOf<2> args);  // 13 OrbiWeekEndColor

}  // namespace orbidate
