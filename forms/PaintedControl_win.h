// Which control of a shown form a window of ours paints: asked of the form's
// window, a panel or a grid with kFormGetPaintedControl (lParam: a
// PaintedControl to fill; TRUE when answered), so that the picture tests can
// draw the same control through a canvas of their own and compare. The
// owner-drawn glyph buttons are the system's windows: their control's index
// is their identifier less kFirstControlId, in the form of their parent.
#pragma once

#include <windows.h>

#include "forms/Form.h"
#include "forms/FormPainter.h"

namespace orbidate::forms {

inline constexpr UINT kFormGetPaintedControl = WM_USER + 0x130;
inline constexpr int kFirstControlId = 100;

struct PaintedControl {
  const Form* form = nullptr;
  int index = -1;  // -1: the form itself
  GridState grid;  // for a grid, where it is scrolled to and what is selected
};

}  // namespace orbidate::forms
