#include "canvas/GdiCanvas_win.h"

#include "canvas/LogFont_win.h"

#include <algorithm>
#include <cstring>

namespace orbidate {

COLORREF ResolveColor(ColorValue color) {
  if (color.IsSystemColor()) return GetSysColor(color.SystemIndex());
  if (color == kClNone || color == kClDefault) return RGB(255, 255, 255);
  return RGB(color.Red(), color.Green(), color.Blue());
}

GdiCanvas::GdiCanvas() {
  measureDc_ = CreateCompatibleDC(nullptr);
  if (measureDc_ != nullptr) savedMeasureFont_ = GetCurrentObject(measureDc_, OBJ_FONT);
}

GdiCanvas::~GdiCanvas() {
  if (dc_ != nullptr) End();
  if (measureDc_ != nullptr) {
    SelectObject(measureDc_, savedMeasureFont_);
    DeleteDC(measureDc_);
  }
  for (FontEntry& entry : fonts_) DeleteObject(entry.handle);
  for (ColorEntry& entry : brushes_) DeleteObject(entry.handle);
  for (ColorEntry& entry : pens_) DeleteObject(entry.handle);
}

void GdiCanvas::Begin(HDC dc) {
  dc_ = dc;
  savedFont_ = GetCurrentObject(dc, OBJ_FONT);
  savedBrush_ = GetCurrentObject(dc, OBJ_BRUSH);
  savedPen_ = GetCurrentObject(dc, OBJ_PEN);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
}

void GdiCanvas::End() {
  if (dc_ == nullptr) return;
  SelectObject(dc_, savedFont_);
  SelectObject(dc_, savedBrush_);
  SelectObject(dc_, savedPen_);
  dc_ = nullptr;
  Sweep();
}

void GdiCanvas::Sweep() {
  if (measureDc_ != nullptr) SelectObject(measureDc_, savedMeasureFont_);
  auto sweep = [](auto& entries) {
    auto keep = std::remove_if(entries.begin(), entries.end(), [](auto& entry) {
      if (entry.used) return false;
      DeleteObject(entry.handle);
      return true;
    });
    entries.erase(keep, entries.end());
    for (auto& entry : entries) entry.used = false;
  };
  sweep(fonts_);
  sweep(brushes_);
  sweep(pens_);
}

HFONT GdiCanvas::FontFor(const FontValue& font, int angle) {
  for (FontEntry& entry : fonts_) {
    if (entry.dpi == dpi_ && entry.angle == angle && entry.font == font) {
      entry.used = true;
      return entry.handle;
    }
  }
  FontValue made = font;
  if (faceFallback_) made.face = InstalledFaceOr(font.face);
  const int pixels = font.pixels > 0 ? font.pixels : MulDiv(std::max(1, font.size), dpi_, 72);
  LOGFONTA logFont = LogFontOf(made, pixels);
  logFont.lfQuality = quality_;
  logFont.lfEscapement = logFont.lfOrientation = angle * 10;
  HFONT handle = CreateFontIndirectA(&logFont);
  if (handle == nullptr) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_.push_back({font, dpi_, angle, handle, true});
  return handle;
}

HBRUSH GdiCanvas::BrushFor(COLORREF color) {
  for (ColorEntry& entry : brushes_) {
    if (entry.color == color) {
      entry.used = true;
      return static_cast<HBRUSH>(entry.handle);
    }
  }
  HBRUSH handle = CreateSolidBrush(color);
  if (handle == nullptr) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  brushes_.push_back({color, handle, true});
  return handle;
}

HPEN GdiCanvas::PenFor(COLORREF color) {
  for (ColorEntry& entry : pens_) {
    if (entry.color == color) {
      entry.used = true;
      return static_cast<HPEN>(entry.handle);
    }
  }
  HPEN handle = CreatePen(PS_SOLID, 1, color);
  if (handle == nullptr) return static_cast<HPEN>(GetStockObject(NULL_PEN));
  pens_.push_back({color, handle, true});
  return handle;
}

Size GdiCanvas::MeasureText(const FontValue& font, std::string_view text) {
  HDC dc = dc_ != nullptr ? dc_ : measureDc_;
  if (dc == nullptr) return {};
  HGDIOBJ before = SelectObject(dc, FontFor(font));
  SIZE size{};
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  if (!text.empty()) GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  if (dc == measureDc_) SelectObject(dc, before);
  return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

void GdiCanvas::FillRect(const Rect& rect, ColorValue color) {
  if (dc_ == nullptr || rect.Empty()) return;
  const RECT r{rect.left, rect.top, rect.right, rect.bottom};
  ::FillRect(dc_, &r, BrushFor(ResolveColor(color)));
}

void GdiCanvas::GradientRect(const Rect& rect, ColorValue from, ColorValue to, GradientDirection direction) {
  if (dc_ == nullptr || rect.Empty()) return;
  const COLORREF a = ResolveColor(from), b = ResolveColor(to);
  TRIVERTEX vertices[2] = {
      {rect.left, rect.top, static_cast<COLOR16>(GetRValue(a) << 8), static_cast<COLOR16>(GetGValue(a) << 8),
       static_cast<COLOR16>(GetBValue(a) << 8), 0},
      {rect.right, rect.bottom, static_cast<COLOR16>(GetRValue(b) << 8), static_cast<COLOR16>(GetGValue(b) << 8),
       static_cast<COLOR16>(GetBValue(b) << 8), 0},
  };
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc_, vertices, 2, &mesh, 1,
               direction == GradientDirection::Vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void GdiCanvas::FrameRect(const Rect& rect, ColorValue color) {
  if (dc_ == nullptr || rect.Empty()) return;
  const RECT r{rect.left, rect.top, rect.right, rect.bottom};
  ::FrameRect(dc_, &r, BrushFor(ResolveColor(color)));
}

void GdiCanvas::Line(Point from, Point to, ColorValue color) {
  if (dc_ == nullptr) return;
  SelectObject(dc_, PenFor(ResolveColor(color)));
  MoveToEx(dc_, from.x, from.y, nullptr);
  LineTo(dc_, to.x, to.y);
}

void GdiCanvas::FillPolygon(std::span<const Point> points, ColorValue color) {
  if (dc_ == nullptr || points.size() < 3 || points.size() > 16) return;
  POINT corners[16];
  for (std::size_t i = 0; i < points.size(); ++i) corners[i] = {points[i].x, points[i].y};
  const COLORREF c = ResolveColor(color);
  SelectObject(dc_, PenFor(c));
  SelectObject(dc_, BrushFor(c));
  Polygon(dc_, corners, static_cast<int>(points.size()));
}

void GdiCanvas::Text(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
                     TextAlign align) {
  if (dc_ == nullptr || text.empty() || rect.Empty()) return;
  SelectObject(dc_, FontFor(font));
  SetTextColor(dc_, ResolveColor(color));
  RECT r{rect.left, rect.top, rect.right, rect.bottom};
  const UINT horizontal = align == TextAlign::Center ? DT_CENTER : align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
  DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r, horizontal | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void GdiCanvas::TextBox(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
                        const TextLayout& layout) {
  if (dc_ == nullptr || text.empty() || rect.Empty()) return;
  SelectObject(dc_, FontFor(font));
  SetTextColor(dc_, ResolveColor(color));
  RECT r{rect.left, rect.top, rect.right, rect.bottom};
  UINT format = DT_NOPREFIX;
  format |= layout.align == TextAlign::Center ? DT_CENTER : layout.align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
  format |= layout.wrap ? DT_WORDBREAK : DT_SINGLELINE;
  if (!layout.wrap) {
    format |= layout.vertical == TextVertical::Center ? DT_VCENTER
              : layout.vertical == TextVertical::Bottom ? DT_BOTTOM
                                                         : DT_TOP;
  }
  if (layout.ellipsis) format |= DT_END_ELLIPSIS;
  DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r, format);
}

void GdiCanvas::TurnedText(Point origin, int angle, std::string_view text, const FontValue& font,
                           ColorValue color) {
  if (dc_ == nullptr || text.empty()) return;
  SelectObject(dc_, FontFor(font, angle));
  SetTextColor(dc_, ResolveColor(color));
  TextOutA(dc_, origin.x, origin.y, text.data(), static_cast<int>(text.size()));
}

void GdiCanvas::RoundRect(const Rect& rect, ColorValue fill, ColorValue edge, int radius) {
  if (dc_ == nullptr || rect.Empty()) return;
  SelectObject(dc_, BrushFor(ResolveColor(fill)));
  SelectObject(dc_, PenFor(ResolveColor(edge)));
  ::RoundRect(dc_, rect.left, rect.top, rect.right, rect.bottom, radius, radius);
}

void GdiCanvas::Arc(const Rect& ellipse, Point from, Point to, ColorValue color) {
  if (dc_ == nullptr) return;
  SelectObject(dc_, PenFor(ResolveColor(color)));
  ::Arc(dc_, ellipse.left, ellipse.top, ellipse.right, ellipse.bottom, from.x, from.y, to.x, to.y);
}

void GdiCanvas::FocusRect(const Rect& rect) {
  if (dc_ == nullptr || rect.Empty()) return;
  const RECT r{rect.left, rect.top, rect.right, rect.bottom};
  ::DrawFocusRect(dc_, &r);
}

}  // namespace orbidate
