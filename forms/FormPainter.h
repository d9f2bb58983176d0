// The painting of our forms through the canvas: the containers' backgrounds
// and decorations, labels, strips, rotated labels, the glyphs of the flat
// buttons, our pictures and the string grid. Portable, so the native tests
// watch the editors paint through the recording canvas; on Windows the view
// hands in its GdiCanvas (fonts of pixel heights, grey antialiasing, a plain
// face for a decorative one the system lacks).
#pragma once

#include "canvas/Canvas.h"
#include "forms/Form.h"

namespace orbidate::forms {

// The font a control uses: its own, else its parent's, else the form's.
FontDesc EffectiveFont(const Form& form, int index);
// As the canvas takes it: the pixel height (11 when none is given) and the
// face (the default font's when none is given).
FontValue PaintFont(const FontDesc& font);

// Paints the background of container |index| (-1: the form) and the
// controls painted by it, in table order (client coordinates).
void PaintContainer(Canvas& canvas, const Form& form, int index, const Rect& client);

void PaintGlyph(Canvas& canvas, const Rect& box, Glyph glyph);
void PaintPicture(Canvas& canvas, const Rect& box, Picture picture);

// The box a rotated label covers now (its lettering measured).
Rect RotatedLabelBox(TextMeasurer& measurer, const Form& form, int index);

// The string grid: two 250-pixel columns, 22-pixel rows, one-pixel lines;
// the first column fixed.
inline constexpr int kGridColumnWidth = 250;
inline constexpr int kGridRowHeight = 22;
inline constexpr int kGridLine = 1;
inline constexpr int kGridRowPitch = kGridRowHeight + kGridLine;

// Where a grid is scrolled to and what is selected in it.
struct GridState {
  int topRow = 0;
  int scrollX = 0;
  int current = 0;
  int anchor = 0;
  bool focused = false;
};

void PaintGrid(Canvas& canvas, const Form& form, int index, const GridState& state, const Rect& client);

}  // namespace orbidate::forms
