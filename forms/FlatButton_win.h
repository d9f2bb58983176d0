// The flat glyph buttons of the forms: owner-drawn system buttons that show
// a glyph on the button face, and their edge only while the mouse is over
// them (raised) or they are pressed (sunken). The text of the window is not
// shown; it names the button for screen readers.
#pragma once

#include <windows.h>

#include "canvas/GdiCanvas_win.h"
#include "forms/FormDescription.h"

namespace orbidate::forms {

// A flat button in `parent` at `box`, visible when `style` says so. Null on
// failure.
HWND CreateFlatButton(HWND parent, HMENU id, const char* name, DWORD style, const RECT& box);

// Draws a flat button for its parent's WM_DRAWITEM.
void DrawFlatButton(const DRAWITEMSTRUCT& item, GdiCanvas& canvas, Glyph glyph);

}  // namespace orbidate::forms
