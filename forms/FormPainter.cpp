#include "forms/FormPainter.h"

#include <algorithm>
#include <array>

namespace orbidate::forms {
namespace {

constexpr ColorValue Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return ColorValue::FromRgb(red, green, blue);
}

constexpr ColorValue kClHighlight = ColorValue::System(13);
constexpr ColorValue kClHighlightText = ColorValue::System(14);

void FillBox(Canvas& canvas, int left, int top, int width, int height, ColorValue color) {
  canvas.FillRect(Rect{left, top, left + width, top + height}, color);
}

Rect BoxOf(const Control& c) { return {c.left, c.top, c.left + c.width, c.top + c.height}; }

int FontPixels(std::int16_t height) { return height > 0 ? height : 11; }

// The row decoration: a sky-blue gradient behind the caption, grey lines
// along the top and left edges and under the strip.
void PaintRow(Canvas& canvas, const Rect& client) {
  canvas.GradientRect(Rect{2, 2, 331, 22}, kClSkyBlue, kClBtnFace, GradientDirection::Horizontal);
  FillBox(canvas, 0, 0, client.right, 2, kClMedGray);
  FillBox(canvas, 0, 0, 2, client.bottom, kClMedGray);
  FillBox(canvas, 2, 22, 329, 1, kClMedGray);
}

// The font of a rotated label, made smaller when its lettering would not
// fit the label's length (a stand-in face may run wider than the original),
// and the extent of its upright lettering.
FontValue RotatedFont(TextMeasurer& measurer, const Form& form, int index, Size& extent) {
  const Control& c = form.Controls()[static_cast<std::size_t>(index)];
  FontValue font = PaintFont(EffectiveFont(form, index));
  const int room = std::max(c.width, c.height);
  for (;;) {
    extent = measurer.MeasureText(font, c.caption);
    if (extent.width <= room || font.pixels <= 12) break;
    font.pixels = font.pixels * room / std::max(1, extent.width);
  }
  return font;
}

void PaintRotatedLabel(Canvas& canvas, const Form& form, int index) {
  const Control& c = form.Controls()[static_cast<std::size_t>(index)];
  Size extent;
  const FontValue font = RotatedFont(canvas, form, index, extent);
  // At 90 degrees the lettering runs upwards from the bottom-left corner; at
  // 270 downwards from the top-right one.
  const Point origin = c.angle == 270 ? Point{c.left + extent.height, c.top} : Point{c.left, c.top + extent.width};
  canvas.TurnedText(origin, c.angle, c.caption, font, font.color);
}

void PaintControl(Canvas& canvas, const Form& form, int index) {
  const Control& c = form.Controls()[static_cast<std::size_t>(index)];
  const Rect box = BoxOf(c);
  switch (c.kind()) {
    case Kind::Label: {
      const FontValue font = PaintFont(EffectiveFont(form, index));
      const bool wrap = (c.desc->flags & kWordWrap) != 0;
      Rect r = box;
      if (!wrap) r.right = r.left + 2000;  // labels size to their text
      canvas.TextBox(r, c.caption, font, font.color, TextLayout{.wrap = wrap});
      break;
    }
    case Kind::LabeledEdit: {
      // The EditLabel sits just above its edit.
      const FontValue font = PaintFont(EffectiveFont(form, index));
      const int height = font.pixels + 3;
      canvas.TextBox(Rect{c.left, c.top - height - 1, c.left + 2000, c.top - 1}, c.caption, font, font.color,
                     TextLayout{.vertical = TextVertical::Bottom});
      break;
    }
    case Kind::ColorStrip: canvas.RoundRect(box, c.desc->color, c.desc->color, 8); break;
    case Kind::Line: canvas.FillRect(box, c.desc->color); break;
    case Kind::GradientStrip:
      canvas.GradientRect(box, c.desc->color, c.desc->color2, GradientDirection::Horizontal);
      break;
    case Kind::RotatedLabel: PaintRotatedLabel(canvas, form, index); break;
    case Kind::Image: PaintPicture(canvas, box, static_cast<Picture>(c.desc->extra)); break;
    default: break;  // windows of their own
  }
}

}  // namespace

FontDesc EffectiveFont(const Form& form, int index) {
  while (index >= 0) {
    const Control& c = form.Controls()[static_cast<std::size_t>(index)];
    if (!c.desc->font.face.empty()) return c.desc->font;
    index = c.parent;
  }
  return form.Desc().font;
}

FontValue PaintFont(const FontDesc& font) {
  FontValue value;
  value.face = font.face.empty() ? kDefaultFontFace : font.face;
  value.pixels = FontPixels(font.pixelHeight);
  value.styles = font.styles;
  value.color = font.color;
  return value;
}

void PaintContainer(Canvas& canvas, const Form& form, int index, const Rect& client) {
  const ColorValue background =
      index < 0 ? form.Desc().color : form.Controls()[static_cast<std::size_t>(index)].desc->color;
  canvas.FillRect(client, background);
  if (index >= 0) {
    const std::uint8_t flags = form.Controls()[static_cast<std::size_t>(index)].desc->flags;
    if (flags & kRowPanel) PaintRow(canvas, client);
    if (flags & kFramedFill) {
      canvas.FillRect(client, background);
      canvas.FrameRect(client, Rgb(0x40, 0x40, 0x40));
    }
  }
  const auto& controls = form.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].parent == index && controls[i].visible) PaintControl(canvas, form, static_cast<int>(i));
  }
}

Rect RotatedLabelBox(TextMeasurer& measurer, const Form& form, int index) {
  const Control& c = form.Controls()[static_cast<std::size_t>(index)];
  Size extent;
  RotatedFont(measurer, form, index, extent);
  return Rect{c.left, c.top, c.left + extent.height, c.top + extent.width};
}

void PaintGlyph(Canvas& canvas, const Rect& box, Glyph glyph) {
  const int x = box.left + (box.right - box.left - 16) / 2;
  const int y = box.top + (box.bottom - box.top - 16) / 2;
  switch (glyph) {
    case Glyph::Object: {
      // A framed square: the host object to pick.
      canvas.FillRect(Rect{x + 1, y + 1, x + 15, y + 15}, Rgb(0xE8, 0xF0, 0xFF));
      canvas.FrameRect(Rect{x + 1, y + 1, x + 15, y + 15}, Rgb(0x20, 0x40, 0x80));
      canvas.FrameRect(Rect{x + 4, y + 4, x + 12, y + 12}, Rgb(0x20, 0x40, 0x80));
      break;
    }
    case Glyph::Variable: {
      // A page with a red [#] and a curved arrow into it.
      canvas.FillRect(Rect{x + 3, y, x + 15, y + 16}, Rgb(0xFF, 0xFF, 0xFF));
      canvas.FrameRect(Rect{x + 3, y, x + 15, y + 16}, Rgb(0x60, 0x60, 0x60));
      const ColorValue red = Rgb(0xD0, 0x10, 0x10);
      FillBox(canvas, x + 5, y + 3, 1, 8, red);  // [
      FillBox(canvas, x + 5, y + 3, 2, 1, red);
      FillBox(canvas, x + 5, y + 10, 2, 1, red);
      FillBox(canvas, x + 12, y + 3, 1, 8, red);  // ]
      FillBox(canvas, x + 11, y + 3, 2, 1, red);
      FillBox(canvas, x + 11, y + 10, 2, 1, red);
      FillBox(canvas, x + 8, y + 4, 1, 6, red);  // #
      FillBox(canvas, x + 10, y + 4, 1, 6, red);
      FillBox(canvas, x + 7, y + 5, 5, 1, red);
      FillBox(canvas, x + 7, y + 8, 5, 1, red);
      const ColorValue blue = Rgb(0x10, 0x50, 0xC0);
      canvas.Arc(Rect{x - 2, y + 8, x + 8, y + 18}, Point{x + 7, y + 13}, Point{x + 3, y + 9}, blue);
      FillBox(canvas, x + 6, y + 12, 3, 1, blue);  // arrow head
      FillBox(canvas, x + 7, y + 11, 1, 3, blue);
      break;
    }
    case Glyph::Color: {
      static constexpr std::array<ColorValue, 9> kSwatches = {
          Rgb(0xE0, 0x20, 0x20), Rgb(0xF0, 0xC0, 0x10), Rgb(0x20, 0xA0, 0x30),
          Rgb(0x20, 0x60, 0xE0), Rgb(0x90, 0x30, 0xC0), Rgb(0x10, 0xB0, 0xC0),
          Rgb(0xF0, 0x80, 0x20), Rgb(0x60, 0x60, 0x60), Rgb(0xFF, 0xFF, 0xFF)};
      for (int i = 0; i < 9; ++i) {
        const Rect swatch{x + 1 + (i % 3) * 5, y + 1 + (i / 3) * 5, x + 1 + (i % 3) * 5 + 4, y + 1 + (i / 3) * 5 + 4};
        canvas.FillRect(swatch, kSwatches[static_cast<std::size_t>(i)]);
        canvas.FrameRect(swatch, Rgb(0x40, 0x40, 0x40));
      }
      break;
    }
    case Glyph::Font: {
      canvas.FillRect(Rect{x + 2, y, x + 14, y + 16}, Rgb(0xFF, 0xFF, 0xFF));
      canvas.FrameRect(Rect{x + 2, y, x + 14, y + 16}, Rgb(0x60, 0x60, 0x60));
      const ColorValue blue = Rgb(0x10, 0x40, 0xD0);
      FillBox(canvas, x + 4, y + 3, 8, 2, blue);
      FillBox(canvas, x + 7, y + 3, 2, 10, blue);
      FillBox(canvas, x + 6, y + 12, 4, 1, blue);
      break;
    }
    case Glyph::None: break;
  }
}

void PaintPicture(Canvas& canvas, const Rect& box, Picture picture) {
  const int w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0 || picture == Picture::None) return;
  const ColorValue teal = kDialogTeal;
  if (picture == Picture::AboutLogo) {
    // A neutral badge: a calendar page beside the product's name.
    canvas.RoundRect(box, Rgb(0xF4, 0xF8, 0xFC), teal, 12);
    const int side = h - 12;
    PaintPicture(canvas, Rect{box.left + 6, box.top + 6, box.left + 6 + side, box.top + 6 + side}, Picture::SmallIcon);
    FontValue font;
    font.face = "Arial";
    font.pixels = std::max(12, h / 3);
    font.styles = kFontBold;
    canvas.TextBox(Rect{box.left + side + 12, box.top, box.right - 4, box.bottom}, "Orbidate", font, teal,
                   TextLayout{.vertical = TextVertical::Center});
    return;
  }
  // A month page: a coloured band with two rings over a grid of days, one
  // day marked.
  const Rect page{box.left + w / 12, box.top + h / 8, box.right - w / 12, box.bottom - h / 24};
  const int pw = page.right - page.left, ph = page.bottom - page.top;
  canvas.FillRect(page, Rgb(0xFF, 0xFF, 0xFF));
  const Rect band{page.left, page.top, page.right, page.top + ph / 4};
  canvas.FillRect(band, teal);
  canvas.FrameRect(page, teal);
  const int ring = std::max(2, pw / 10);
  for (int i : {1, 3}) {
    const int cx = page.left + pw * i / 4;
    FillBox(canvas, cx - ring / 2, page.top - ring, ring, ring * 2, Rgb(0x70, 0x70, 0x70));
  }
  const int cols = 7, rows = 5;
  const int cellW = pw / (cols + 1), cellH = (ph - ph / 4) / (rows + 1);
  if (cellW < 2 || cellH < 2) return;
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < cols; ++col) {
      const int cx = page.left + cellW / 2 + col * cellW + (pw - cellW * (cols + 1)) / 2;
      const int cy = band.bottom + cellH / 2 + r * cellH;
      const bool marked = r == 2 && col == 3;
      const bool weekend = col >= 5;
      const ColorValue c = marked ? Rgb(0xE0, 0x30, 0x30) : weekend ? Rgb(0xE8, 0x90, 0x90) : Rgb(0x9A, 0xB4, 0xC8);
      FillBox(canvas, cx, cy, std::max(1, cellW - 1), std::max(1, cellH - 1), c);
    }
  }
}

void PaintGrid(Canvas& canvas, const Form& form, int index, const GridState& state, const Rect& client) {
  const Control& c = form.Controls()[static_cast<std::size_t>(index)];
  const FontValue font = PaintFont(EffectiveFont(form, index));
  canvas.FillRect(client, c.desc->color);
  const int low = std::min(state.anchor, state.current), high = std::max(state.anchor, state.current);
  const ColorValue lineColor = Rgb(0xC0, 0xC0, 0xC0);
  const ColorValue fixedLine = Rgb(0x80, 0x80, 0x80);
  const TextLayout cellText{.vertical = TextVertical::Center, .ellipsis = true};
  const int col1 = kGridColumnWidth + kGridLine - state.scrollX;
  for (int row = state.topRow; row < static_cast<int>(c.cells.size()); ++row) {
    const int top = (row - state.topRow) * kGridRowPitch;
    if (top >= client.bottom) break;
    const auto& cells = c.cells[static_cast<std::size_t>(row)];
    // Column 1 first: the fixed column 0 covers it when scrolled left.
    const Rect cell1{col1, top, col1 + kGridColumnWidth, top + kGridRowHeight};
    const bool selected = row >= low && row <= high;
    ColorValue background = c.desc->color, text = font.color;
    if (selected && !(row == state.current && !state.focused && low == high)) {
      background = state.focused ? kClHighlight : kClBtnFace;
      if (state.focused) text = kClHighlightText;
    }
    canvas.FillRect(cell1, background);
    canvas.TextBox(Rect{cell1.left + 2, cell1.top, cell1.right - 2, cell1.bottom}, cells[1], font, text, cellText);
    if (state.focused && row == state.current) canvas.FocusRect(cell1);
    canvas.FillRect(Rect{cell1.right, top, cell1.right + kGridLine, top + kGridRowPitch}, lineColor);
    canvas.FillRect(Rect{cell1.left, cell1.bottom, cell1.right + kGridLine, cell1.bottom + kGridLine}, lineColor);

    const Rect cell0{0, top, kGridColumnWidth, top + kGridRowHeight};
    canvas.FillRect(cell0, c.desc->color2);
    canvas.TextBox(Rect{cell0.left + 2, cell0.top, cell0.right - 2, cell0.bottom}, cells[0], font, font.color,
                   cellText);
    canvas.FillRect(Rect{cell0.right, top, cell0.right + kGridLine, top + kGridRowPitch}, fixedLine);
    canvas.FillRect(Rect{0, cell0.bottom, cell0.right, cell0.bottom + kGridLine}, fixedLine);
  }
}

}  // namespace orbidate::forms
