// The canvas on a GDI device context. Fonts, brushes and pens come from the
// process's GdiObjectCache, made on first use and shared with every other
// canvas: a paint that asks for the same ones again creates nothing, and
// what no canvas's latest paint used goes (GdiObjectCache_win.h).
// Everything selected into a DC is put back before End returns.
//
// Texts are placed from the font's cached widths and drawn together: the
// texts of one font and colour go out in a single ExtTextOut, each at its
// own place, when something drawn next may cover one of them or the paint
// ends (a selection mark in one cell leaves the other cells' texts
// waiting). Under
// Wine every text call costs about as much as drawing its glyphs, so the 51
// texts of a calendar in a few calls make its paint several times cheaper.
// A text that does not fit its rectangle is drawn alone, clipped to it. An
// underlined or struck-out text is drawn alone too: GDI draws the line of
// such a font from the first character of a call to the end of its last,
// which in a run would join the texts. Texts that fit may show the overhang
// of their glyphs (an italic's last letter) beyond their rectangle.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "canvas/Canvas.h"
#include "canvas/GdiObjectCache_win.h"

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
  // GDI objects held now for all canvases of the process (fonts, brushes,
  // pens, the measuring DC).
  std::size_t HeldObjects() const { return cache_.HeldObjects(); }
  // Whether every system colour the latest paint drew in still has the
  // value it had then, so that a picture of that paint is still what the
  // same drawing calls would give.
  bool SystemColorsHold() const;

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
  // ResolveColor, noting the system colours the paint draws in.
  COLORREF Resolve(ColorValue color);
  CachedFont FontFor(const FontValue& font, int angle = 0);
  HBRUSH BrushFor(COLORREF color) { return static_cast<HBRUSH>(Use(cache_.Brush(color))); }
  HPEN PenFor(COLORREF color) { return static_cast<HPEN>(Use(cache_.Pen(color))); }
  HGDIOBJ Use(HGDIOBJ handle);
  void SelectTextFont(HFONT font);
  void Select(HGDIOBJ object, HGDIOBJ& selected);
  void SelectTextColor(COLORREF color);
  // Adds a text at box's top left to the run of its font and colour, not
  // drawn yet.
  void AddToRun(const Rect& box, std::string_view text, HFONT font, const FontMetrics& metrics, COLORREF color);
  // Draws a text now, on its own, at box's top left (clipped to `clip`
  // when given): the waiting texts it may touch first.
  void DrawAlone(const Rect& box, std::string_view text, HFONT font, const FontMetrics& metrics, COLORREF color,
                 const Rect* clip);
  // Draws the runs not drawn yet, in the order they were begun.
  void DrawRuns();
  // Draws them before something is drawn in `rect` when one of their texts
  // may share a pixel with it. Otherwise they keep waiting: drawn after it,
  // they change no pixel of what it drew, nor it of theirs.
  void DrawRunsUnder(const Rect& rect);

  GdiObjectCache& cache_;
  int dpi_ = 96;
  BYTE quality_ = CLEARTYPE_QUALITY;
  bool faceFallback_ = false;
  HDC dc_ = nullptr;
  HGDIOBJ savedFont_ = nullptr;
  HGDIOBJ savedBrush_ = nullptr;
  HGDIOBJ savedPen_ = nullptr;
  HGDIOBJ selectedFont_ = nullptr;
  HGDIOBJ selectedBrush_ = nullptr;
  HGDIOBJ selectedPen_ = nullptr;
  COLORREF textColor_ = CLR_INVALID;
  // The system colours resolved since Begin, with their values.
  static constexpr std::size_t kSystemColors = 8;
  std::pair<int, COLORREF> systemColors_[kSystemColors] = {};
  std::size_t systemColorCount_ = 0;
  // A run: texts of one font and colour, its characters, their advances as
  // x, y pairs (ETO_PDY), the origin of its last character. Runs of several
  // colours wait together as long as none of their texts overlap another
  // run's: then the order in which they are drawn changes nothing.
  struct Run {
    HFONT font = nullptr;
    COLORREF color = CLR_INVALID;
    std::string text;
    std::vector<INT> advances;
    Point last;
  };
  static constexpr std::size_t kRuns = 4;
  Run runs_[kRuns];
  std::size_t runCount_ = 0;
  struct WaitingText {
    Rect box;  // its advances and line height
    std::size_t run;
  };
  std::vector<WaitingText> runBoxes_;
  GdiObjectCache::Used used_;  // by the paint under way (and measuring since the last paint)
  GdiObjectCache::Used kept_;  // by the last paint
};

}  // namespace orbidate
