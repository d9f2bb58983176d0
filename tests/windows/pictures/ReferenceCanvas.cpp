#include "pictures/ReferenceCanvas.h"

#include "canvas/Geometry_win.h"
#include "canvas/LogFont_win.h"

#include <cstring>
#include <string>
#include <vector>

namespace orbidate::pictures {

COLORREF ReferenceColor(ColorValue color) {
  if ((color.value >> 24) == 0xFF) return GetSysColor(static_cast<int>(color.value & 0xFF));
  if (color == kClNone || color == kClDefault) return RGB(255, 255, 255);
  return RGB(color.value & 0xFF, (color.value >> 8) & 0xFF, (color.value >> 16) & 0xFF);
}

LOGFONTA ReferenceLogFont(const FontValue& font, int dpi, int angle) {
  LOGFONTA logFont{};
  // A size below one point still makes the smallest font rather than GDI's
  // default height.
  const int points = font.size < 1 ? 1 : font.size;
  logFont.lfHeight = -(font.pixels > 0 ? font.pixels : MulDiv(points, dpi, 72));
  logFont.lfEscapement = logFont.lfOrientation = angle * 10;
  logFont.lfWeight = (font.styles & kFontBold) != 0 ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = (font.styles & kFontItalic) != 0;
  logFont.lfUnderline = (font.styles & kFontUnderline) != 0;
  logFont.lfStrikeOut = (font.styles & kFontStrikeOut) != 0;
  logFont.lfCharSet = font.charset;
  lstrcpynA(logFont.lfFaceName, font.face.c_str(), LF_FACESIZE);
  return logFont;
}

HFONT ReferenceCanvas::MakeFont(const FontValue& font, int angle) const {
  FontValue made = font;
  if (faceFallback_) made.face = InstalledFaceOr(font.face);
  LOGFONTA logFont = ReferenceLogFont(made, dpi_, angle);
  logFont.lfQuality = quality_;
  return CreateFontIndirectA(&logFont);
}

namespace {

// The font selected into a DC for one call.
class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font) : dc_(dc), font_(font), saved_(SelectObject(dc, font)) {}
  ~SelectedFont() {
    SelectObject(dc_, saved_);
    DeleteObject(font_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ saved_;
};

bool TwoByteCharacters(HDC dc) {
  CHARSETINFO info{};
  if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(GetTextCharset(dc))), &info,
                            TCI_SRCCHARSET)) {
    info.ciACP = CP_ACP;
  }
  CPINFO page{};
  return !GetCPInfo(info.ciACP, &page) || page.MaxCharSize > 1;
}

// The advance of every character of the text in the DC's font.
std::vector<INT> Advances(HDC dc, std::string_view text) {
  std::vector<INT> advances;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    INT width = 0;
    GetCharWidth32A(dc, byte, byte, &width);
    advances.push_back(width);
  }
  return advances;
}

int Sum(const std::vector<INT>& values) {
  int sum = 0;
  for (INT v : values) sum += v;
  return sum;
}

}  // namespace

Size ReferenceCanvas::MeasureText(const FontValue& font, std::string_view text) {
  const SelectedFont selected(dc_, MakeFont(font));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc_, &metrics);
  if (TwoByteCharacters(dc_)) {
    SIZE size{};
    if (!text.empty()) GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
    return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
  }
  return {Sum(Advances(dc_, text)), static_cast<int>(metrics.tmHeight)};
}

// A rectangle filled or framed by a brush of its own: `fill` is ::FillRect
// or ::FrameRect.
void BrushRect(HDC dc, const Rect& rect, ColorValue color, int(WINAPI* fill)(HDC, const RECT*, HBRUSH)) {
  if (rect.Empty()) return;
  HBRUSH brush = CreateSolidBrush(ReferenceColor(color));
  const RECT r = ToRECT(rect);
  fill(dc, &r, brush);
  DeleteObject(brush);
}

void ReferenceCanvas::FillRect(const Rect& rect, ColorValue color) { BrushRect(dc_, rect, color, ::FillRect); }

// A corner of a gradient: its place and its colour in 16 bits a channel.
TRIVERTEX Corner(int x, int y, COLORREF color) {
  return {x,
          y,
          static_cast<COLOR16>(GetRValue(color) * 256),
          static_cast<COLOR16>(GetGValue(color) * 256),
          static_cast<COLOR16>(GetBValue(color) * 256),
          0};
}

void ReferenceCanvas::GradientRect(const Rect& rect, ColorValue from, ColorValue to, GradientDirection direction) {
  if (rect.Empty()) return;
  TRIVERTEX corners[2] = {Corner(rect.left, rect.top, ReferenceColor(from)),
                          Corner(rect.right, rect.bottom, ReferenceColor(to))};
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc_, corners, 2, &mesh, 1,
               direction == GradientDirection::Vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void ReferenceCanvas::FrameRect(const Rect& rect, ColorValue color) { BrushRect(dc_, rect, color, ::FrameRect); }

void ReferenceCanvas::Line(Point from, Point to, ColorValue color) {
  HPEN pen = CreatePen(PS_SOLID, 1, ReferenceColor(color));
  HGDIOBJ saved = SelectObject(dc_, pen);
  MoveToEx(dc_, from.x, from.y, nullptr);
  LineTo(dc_, to.x, to.y);
  SelectObject(dc_, saved);
  DeleteObject(pen);
}

void ReferenceCanvas::FillPolygon(std::span<const Point> points, ColorValue color) {
  if (points.size() < 3) return;
  std::vector<POINT> corners;
  for (const Point& p : points) corners.push_back({p.x, p.y});
  HPEN pen = CreatePen(PS_SOLID, 1, ReferenceColor(color));
  HBRUSH brush = CreateSolidBrush(ReferenceColor(color));
  HGDIOBJ savedPen = SelectObject(dc_, pen);
  HGDIOBJ savedBrush = SelectObject(dc_, brush);
  Polygon(dc_, corners.data(), static_cast<int>(corners.size()));
  SelectObject(dc_, savedBrush);
  SelectObject(dc_, savedPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void ReferenceCanvas::Text(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
                           TextAlign align) {
  if (text.empty() || rect.Empty()) return;
  const SelectedFont selected(dc_, MakeFont(font));
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_LEFT | TA_TOP);
  SetTextColor(dc_, ReferenceColor(color));
  RECT r = ToRECT(rect);
  if (TwoByteCharacters(dc_)) {
    const UINT horizontal = align == TextAlign::Center ? DT_CENTER : align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
    DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r,
              horizontal | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return;
  }
  std::vector<INT> advances = Advances(dc_, text);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc_, &metrics);
  const int width = Sum(advances), height = static_cast<int>(metrics.tmHeight);
  // DrawText's place for a single line.
  const int x = align == TextAlign::Center  ? (rect.left + rect.right - width) / 2
                : align == TextAlign::Right ? rect.right - width
                                            : rect.left;
  const int y = rect.top + rect.Height() / 2 - height / 2;
  const bool fits = width <= rect.Width() && height <= rect.Height();
  ExtTextOutA(dc_, x, y, fits ? 0 : ETO_CLIPPED, &r, text.data(), static_cast<UINT>(text.size()), advances.data());
}

void ReferenceCanvas::TextBox(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
                              const TextLayout& layout) {
  if (text.empty() || rect.Empty()) return;
  const SelectedFont selected(dc_, MakeFont(font));
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, ReferenceColor(color));
  RECT r = ToRECT(rect);
  UINT format = DT_NOPREFIX;
  if (layout.align == TextAlign::Center) format |= DT_CENTER;
  if (layout.align == TextAlign::Right) format |= DT_RIGHT;
  if (layout.wrap) {
    format |= DT_WORDBREAK;
  } else {
    format |= DT_SINGLELINE;
    if (layout.vertical == TextVertical::Center) format |= DT_VCENTER;
    if (layout.vertical == TextVertical::Bottom) format |= DT_BOTTOM;
  }
  if (layout.ellipsis) format |= DT_END_ELLIPSIS;
  DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r, format);
}

void ReferenceCanvas::TurnedText(Point origin, int angle, std::string_view text, const FontValue& font,
                                 ColorValue color) {
  if (text.empty()) return;
  const SelectedFont selected(dc_, MakeFont(font, angle));
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_LEFT | TA_TOP);
  SetTextColor(dc_, ReferenceColor(color));
  TextOutA(dc_, origin.x, origin.y, text.data(), static_cast<int>(text.size()));
}

void ReferenceCanvas::RoundRect(const Rect& rect, ColorValue fill, ColorValue edge, int radius) {
  if (rect.Empty()) return;
  HBRUSH brush = CreateSolidBrush(ReferenceColor(fill));
  HPEN pen = CreatePen(PS_SOLID, 1, ReferenceColor(edge));
  HGDIOBJ savedBrush = SelectObject(dc_, brush);
  HGDIOBJ savedPen = SelectObject(dc_, pen);
  ::RoundRect(dc_, rect.left, rect.top, rect.right, rect.bottom, radius, radius);
  SelectObject(dc_, savedPen);
  SelectObject(dc_, savedBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void ReferenceCanvas::Arc(const Rect& ellipse, Point from, Point to, ColorValue color) {
  HPEN pen = CreatePen(PS_SOLID, 1, ReferenceColor(color));
  HGDIOBJ saved = SelectObject(dc_, pen);
  ::Arc(dc_, ellipse.left, ellipse.top, ellipse.right, ellipse.bottom, from.x, from.y, to.x, to.y);
  SelectObject(dc_, saved);
  DeleteObject(pen);
}

void ReferenceCanvas::FocusRect(const Rect& rect) {
  if (rect.Empty()) return;
  const RECT r = ToRECT(rect);
  DrawFocusRect(dc_, &r);
}

}  // namespace orbidate::pictures
