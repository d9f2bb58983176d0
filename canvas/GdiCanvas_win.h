// The canvas on a GDI device context. Fonts, brushes and pens are made on
// first use and kept: a paint that asks for the same ones again creates
// nothing. At the end of each paint every object that paint did not use is
// freed, so changed fonts and colours never pile up; the destructor frees
// the rest. Everything selected into a DC is put back before End returns.
#pragma once

#include <windows.h>

#include <vector>

#include "canvas/Canvas.h"

namespace orbidate {

// The one conversion of a colour property to a COLORREF, for painting and
// for the colour and font dialogs alike: system colours through
// GetSysColor; clNone and clDefault, which name no colour of their own, as
// white (the background they leave).
COLORREF ResolveColor(ColorValue color);

class GdiCanvas final : public Canvas {
 public:
  GdiCanvas();
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  // Measuring works at any time (on a memory DC of the canvas's own);
  // drawing between Begin and End, on the given DC.
  void SetDpi(int dpi) { dpi_ = dpi > 0 ? dpi : 96; }
  // How fonts are made: their LOGFONT quality (ClearType unless told), and
  // whether a face the system lacks is replaced by a plain one it has.
  void SetFontQuality(BYTE quality) { quality_ = quality; }
  void SetFaceFallback(bool fallback) { faceFallback_ = fallback; }
  void Begin(HDC dc);
  void End();
  // GDI objects held now (fonts, brushes, pens, the measuring DC).
  std::size_t HeldObjects() const {
    return fonts_.size() + brushes_.size() + pens_.size() + (measureDc_ != nullptr ? 1 : 0);
  }

  Size MeasureText(const FontValue& font, std::string_view text) override;
  int Dpi() const override { return dpi_; }
  void FillRect(const Rect& rect, ColorValue color) override;
  void GradientRect(const Rect& rect, ColorValue from, ColorValue to, GradientDirection direction) override;
  void FrameRect(const Rect& rect, ColorValue color) override;
  void Line(Point from, Point to, ColorValue color) override;
  void FillPolygon(std::span<const Point> points, ColorValue color) override;
  void Text(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
            TextAlign align) override;
  void TextBox(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
               const TextLayout& layout) override;
  void TurnedText(Point origin, int angle, std::string_view text, const FontValue& font, ColorValue color) override;
  void RoundRect(const Rect& rect, ColorValue fill, ColorValue edge, int radius) override;
  void Arc(const Rect& ellipse, Point from, Point to, ColorValue color) override;
  void FocusRect(const Rect& rect) override;

 private:
  struct FontEntry {
    FontValue font;
    int dpi;
    int angle;
    HFONT handle;
    bool used;
  };
  struct ColorEntry {
    COLORREF color;
    HGDIOBJ handle;
    bool used;
  };
  HFONT FontFor(const FontValue& font, int angle = 0);
  HBRUSH BrushFor(COLORREF color);
  HPEN PenFor(COLORREF color);
  void Sweep();

  int dpi_ = 96;
  BYTE quality_ = CLEARTYPE_QUALITY;
  bool faceFallback_ = false;
  HDC dc_ = nullptr;
  HDC measureDc_ = nullptr;
  HGDIOBJ savedFont_ = nullptr;
  HGDIOBJ savedBrush_ = nullptr;
  HGDIOBJ savedPen_ = nullptr;
  HGDIOBJ savedMeasureFont_ = nullptr;
  std::vector<FontEntry> fonts_;
  std::vector<ColorEntry> brushes_;
  std::vector<ColorEntry> pens_;
};

}  // namespace orbidate
