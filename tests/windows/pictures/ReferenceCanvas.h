// The judge of every picture the plug-in paints: the plainest canvas that
// can be written. Each call makes the GDI objects it needs, draws, puts back
// what it selected and deletes them; nothing is cached, batched, buffered or
// remembered between calls, so it can be checked by reading it.
//
// Texts: the product places the glyphs of a text by advances of its own (the
// fonts' character widths), because Wine, given no advances, moves some
// letters of a word by a pixel for pair kerning where Windows does not. The
// reference therefore draws every text alone with ExtTextOut and the widths
// GetCharWidth32 gives for a font it made itself, at the place DrawText
// gives a single line (centred: the spare pixels split evenly, the odd one
// to the right); gdi_canvas_test keeps DrawText itself as the check of where
// those advances put the letters. Texts in a character set of two-byte
// characters have no table of widths: those the reference hands to DrawText.
#pragma once

#include <windows.h>

#include "canvas/Canvas.h"

namespace orbidate::pictures {

// A colour property as the screen shows it: system colours as the system
// has them now; clNone and clDefault, which name no colour, as white.
COLORREF ReferenceColor(ColorValue color);

// The GDI font of a font value at a DPI: the height in pixels of the em
// (points * dpi / 72, or the pixel height the value gives), every style,
// the character set and the face as given.
LOGFONTA ReferenceLogFont(const FontValue& font, int dpi, int angle = 0);

class ReferenceCanvas final : public Canvas {
 public:
  // Draws on `dc`, with fonts made at `quality` for `dpi`. With
  // `faceFallback`, a face the system lacks is replaced by the one the
  // product's forms choose for it (InstalledFaceOr): which face stands in is
  // not what this renderer judges.
  ReferenceCanvas(HDC dc, int dpi, BYTE quality = CLEARTYPE_QUALITY, bool faceFallback = false)
      : dc_(dc), dpi_(dpi), quality_(quality), faceFallback_(faceFallback) {}

  Size MeasureText(const FontValue& font, std::string_view text) override;
  int Dpi() const override { return dpi_; }
  void FillRect(const Rect& rect, ColorValue color) override;
  void GradientRect(const Rect& rect, ColorValue from, ColorValue to, GradientDirection direction) override;
  void FrameRect(const Rect& rect, ColorValue color) override;
  void Line(Point from, Point to, ColorValue color) override;
  void FillPolygon(std::span<const Point> points, ColorValue color) override;
  void Text(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color, TextAlign align) override;
  void TextBox(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
               const TextLayout& layout) override;
  void TurnedText(Point origin, int angle, std::string_view text, const FontValue& font, ColorValue color) override;
  void RoundRect(const Rect& rect, ColorValue fill, ColorValue edge, int radius) override;
  void Arc(const Rect& ellipse, Point from, Point to, ColorValue color) override;
  void FocusRect(const Rect& rect) override;

 private:
  HFONT MakeFont(const FontValue& font, int angle = 0) const;

  HDC dc_;
  int dpi_;
  BYTE quality_;
  bool faceFallback_;
};

}  // namespace orbidate::pictures
