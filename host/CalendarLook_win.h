// What a host can see of a calendar without asking the plug-in: the
// accessibility interface that every screen reader reads (the caption, the
// weekday names in column order, each day's full date, whether it is
// selected or a day off, the items of an open list) and the screen's pixels
// at the places that interface reports. The example scripts of the
// documents print it, so that their transcripts show what an action changed.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace orbidate::host {

// The innermost window of the calendar in a rectangle: the one that answers
// for the month view.
HWND CalendarControlIn(HWND rectangle);

// The calendar described in a few lines ("caption ...", "weekdays ...",
// "selected ...", "days off ...", "other days ...", "list ..."); colours are
// written as "red,green,blue". One line saying why when the calendar does
// not answer.
std::vector<std::string> DescribeCalendar(HWND control);

// The centre of the visible part with that accessible name, in the
// control's client coordinates; nothing when no part bears it.
std::optional<POINT> CalendarPartCentre(HWND control, const std::string& name);

}  // namespace orbidate::host
