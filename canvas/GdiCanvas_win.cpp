#include "canvas/GdiCanvas_win.h"

#include <algorithm>
#include <cstring>

#include "canvas/Geometry_win.h"

namespace orbidate {

COLORREF ResolveColor(ColorValue color) {
  if (color.IsSystemColor()) return GetSysColor(color.SystemIndex());
  if (color == kClNone || color == kClDefault) return RGB(255, 255, 255);
  return RGB(color.Red(), color.Green(), color.Blue());
}

GdiCanvas::GdiCanvas() : cache_(GdiObjectCache::Join()) {}

GdiCanvas::~GdiCanvas() {
  if (dc_ != nullptr) End();
  cache_.Leave(kept_);
}

namespace {

// Room for the texts of a calendar's grid in one run (a little memory per
// calendar: runs are kept from paint to paint); more draw the runs.
constexpr std::size_t kRunCharacters = 160;
constexpr std::size_t kRunTexts = 96;
// Fonts, brushes and pens one paint of a calendar uses, with room to spare:
// a paint that uses another (a selected day's fill) notes it without growing.
constexpr std::size_t kObjectsPerPaint = 16;

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Where a text's glyphs may leave pixels: a little beyond their advances
// (overhangs, the smoothing of their edges), hardly beyond their line's
// height.
Rect InkOf(const Rect& box) {
  const int overhang = box.Height() / 2 + 1;
  return {box.left - overhang, box.top - 1, box.right + overhang, box.bottom + 1};
}

}  // namespace

void GdiCanvas::Begin(HDC dc) {
  // Room first, so that nothing is allocated while the DC holds our objects.
  for (Run& run : runs_) {
    run.text.reserve(kRunCharacters);
    run.advances.reserve(2 * kRunCharacters);
  }
  runBoxes_.reserve(kRunTexts);
  used_.reserve(kObjectsPerPaint);
  kept_.reserve(kObjectsPerPaint);
  dc_ = dc;
  savedFont_ = selectedFont_ = GetCurrentObject(dc, OBJ_FONT);
  savedBrush_ = selectedBrush_ = GetCurrentObject(dc, OBJ_BRUSH);
  savedPen_ = selectedPen_ = GetCurrentObject(dc, OBJ_PEN);
  textColor_ = CLR_INVALID;
  systemColorCount_ = 0;
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
}

void GdiCanvas::End() {
  if (dc_ == nullptr) return;
  DrawRuns();
  Select(savedFont_, selectedFont_);
  Select(savedBrush_, selectedBrush_);
  Select(savedPen_, selectedPen_);
  dc_ = nullptr;
  cache_.PaintEnded(kept_, used_);
}

COLORREF GdiCanvas::Resolve(ColorValue color) {
  const COLORREF resolved = ResolveColor(color);
  if (!color.IsSystemColor()) return resolved;
  const int index = color.SystemIndex();
  for (std::size_t i = 0; i < systemColorCount_ && i < kSystemColors; ++i) {
    if (systemColors_[i].first == index) return resolved;
  }
  // Past the room, the count alone says that some went unnoted.
  if (systemColorCount_ < kSystemColors) systemColors_[systemColorCount_] = {index, resolved};
  ++systemColorCount_;
  return resolved;
}

bool GdiCanvas::SystemColorsHold() const {
  if (systemColorCount_ > kSystemColors) return false;
  for (std::size_t i = 0; i < systemColorCount_; ++i) {
    if (GetSysColor(systemColors_[i].first) != systemColors_[i].second) return false;
  }
  return true;
}

CachedFont GdiCanvas::FontFor(const FontValue& font, int angle) {
  const CachedFont found = cache_.Font(font, {dpi_, angle, quality_, faceFallback_});
  Use(found.handle);
  return found;
}

void GdiCanvas::SelectTextFont(HFONT font) { Select(font, selectedFont_); }

void GdiCanvas::Select(HGDIOBJ object, HGDIOBJ& selected) {
  // Selecting is dear under Wine (a font's above all) even when the object
  // is the one selected.
  if (object == selected) return;
  SelectObject(dc_, object);
  selected = object;
}

void GdiCanvas::SelectTextColor(COLORREF color) {
  if (color == textColor_) return;
  SetTextColor(dc_, color);
  textColor_ = color;
}

HGDIOBJ GdiCanvas::Use(HGDIOBJ handle) {
  if (std::find(used_.begin(), used_.end(), handle) == used_.end()) {
    // Without room to note it, the object may go after this paint and be
    // made again at the next: nothing worse.
    try {
      used_.push_back(handle);
    } catch (...) {
    }
  }
  return handle;
}

Size GdiCanvas::MeasureText(const FontValue& font, std::string_view text) {
  const CachedFont found = FontFor(font);
  if (const int width = cache_.TextWidth(found, text); width >= 0) return {width, found.metrics->height};
  // Characters of two bytes: GDI measures.
  HDC dc = dc_ != nullptr ? dc_ : cache_.MeasureDc();
  if (dc == nullptr) return {};
  HGDIOBJ before = SelectObject(dc, found.handle);
  SIZE size{};
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  if (!text.empty()) GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  if (dc != dc_) {
    SelectObject(dc, before);
  } else {
    selectedFont_ = found.handle;
  }
  return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

void GdiCanvas::FillRect(const Rect& rect, ColorValue color) {
  if (dc_ == nullptr || rect.Empty()) return;
  DrawRunsUnder(rect);
  const RECT r = ToRECT(rect);
  ::FillRect(dc_, &r, BrushFor(Resolve(color)));
}

void GdiCanvas::GradientRect(const Rect& rect, ColorValue from, ColorValue to, GradientDirection direction) {
  if (dc_ == nullptr || rect.Empty()) return;
  DrawRunsUnder(rect);
  const COLORREF a = Resolve(from), b = Resolve(to);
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
  DrawRunsUnder(rect);
  const RECT r = ToRECT(rect);
  ::FrameRect(dc_, &r, BrushFor(Resolve(color)));
}

void GdiCanvas::Line(Point from, Point to, ColorValue color) {
  if (dc_ == nullptr) return;
  DrawRunsUnder(
      {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1});
  Select(PenFor(Resolve(color)), selectedPen_);
  MoveToEx(dc_, from.x, from.y, nullptr);
  LineTo(dc_, to.x, to.y);
}

void GdiCanvas::FillPolygon(std::span<const Point> points, ColorValue color) {
  if (dc_ == nullptr || points.size() < 3 || points.size() > 16) return;
  POINT corners[16];
  Rect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (std::size_t i = 0; i < points.size(); ++i) {
    corners[i] = {points[i].x, points[i].y};
    bounds = {std::min(bounds.left, points[i].x), std::min(bounds.top, points[i].y),
              std::max(bounds.right, points[i].x), std::max(bounds.bottom, points[i].y)};
  }
  // The edge is drawn on the corners themselves.
  DrawRunsUnder({bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1});
  const COLORREF c = Resolve(color);
  Select(PenFor(c), selectedPen_);
  Select(BrushFor(c), selectedBrush_);
  Polygon(dc_, corners, static_cast<int>(points.size()));
}

void GdiCanvas::Text(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
                     TextAlign align) {
  if (dc_ == nullptr || text.empty() || rect.Empty()) return;
  const CachedFont found = FontFor(font);
  const COLORREF resolved = Resolve(color);
  const int width = cache_.TextWidth(found, text);
  if (width < 0) {
    // Characters of two bytes have no table of widths: DrawText places them.
    DrawRuns();
    SelectTextFont(found.handle);
    SelectTextColor(resolved);
    RECT r = ToRECT(rect);
    const UINT horizontal = align == TextAlign::Center ? DT_CENTER : align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
    DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r,
              horizontal | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return;
  }
  // Placed where DrawText places a single line, with the same integer
  // halves: the middle of the rectangle less half the text's height, and
  // horizontally the rectangle's middle less half its width.
  const int height = found.metrics->height;
  const int x = align == TextAlign::Center  ? (rect.left + rect.right - width) / 2
                : align == TextAlign::Right ? rect.right - width
                                            : rect.left;
  const int y = rect.top + rect.Height() / 2 - height / 2;
  const Rect box{x, y, x + width, y + height};
  const bool fits = width <= rect.Width() && height <= rect.Height();
  if (!fits) {
    // Clipped to its rectangle, which no run can do.
    DrawAlone(box, text, found.handle, *found.metrics, resolved, &rect);
  } else if (font.Has(kFontUnderline) || font.Has(kFontStrikeOut) || text.size() > kRunCharacters) {
    // GDI draws the line of an underlined or struck-out font from the
    // first character's origin to the end of the last one: in a run of
    // several texts it would join them (diagonally, where they lie on
    // different rows). Such a text goes out alone, with its own line.
    DrawAlone(box, text, found.handle, *found.metrics, resolved, nullptr);
  } else {
    AddToRun(box, text, found.handle, *found.metrics, resolved);
  }
}

void GdiCanvas::TextBox(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
                        const TextLayout& layout) {
  if (dc_ == nullptr || text.empty() || rect.Empty()) return;
  DrawRuns();
  SelectTextFont(FontFor(font).handle);
  SelectTextColor(Resolve(color));
  RECT r = ToRECT(rect);
  UINT format = DT_NOPREFIX;
  format |= layout.align == TextAlign::Center ? DT_CENTER : layout.align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
  format |= layout.wrap ? DT_WORDBREAK : DT_SINGLELINE;
  if (!layout.wrap) {
    format |= layout.vertical == TextVertical::Center   ? DT_VCENTER
              : layout.vertical == TextVertical::Bottom ? DT_BOTTOM
                                                        : DT_TOP;
  }
  if (layout.ellipsis) format |= DT_END_ELLIPSIS;
  DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r, format);
}

void GdiCanvas::TurnedText(Point origin, int angle, std::string_view text, const FontValue& font, ColorValue color) {
  if (dc_ == nullptr || text.empty()) return;
  DrawRuns();
  SelectTextFont(FontFor(font, angle).handle);
  SelectTextColor(Resolve(color));
  TextOutA(dc_, origin.x, origin.y, text.data(), static_cast<int>(text.size()));
}

void GdiCanvas::RoundRect(const Rect& rect, ColorValue fill, ColorValue edge, int radius) {
  if (dc_ == nullptr || rect.Empty()) return;
  DrawRuns();
  Select(BrushFor(Resolve(fill)), selectedBrush_);
  Select(PenFor(Resolve(edge)), selectedPen_);
  ::RoundRect(dc_, rect.left, rect.top, rect.right, rect.bottom, radius, radius);
}

void GdiCanvas::Arc(const Rect& ellipse, Point from, Point to, ColorValue color) {
  if (dc_ == nullptr) return;
  DrawRuns();
  Select(PenFor(Resolve(color)), selectedPen_);
  ::Arc(dc_, ellipse.left, ellipse.top, ellipse.right, ellipse.bottom, from.x, from.y, to.x, to.y);
}

void GdiCanvas::FocusRect(const Rect& rect) {
  if (dc_ == nullptr || rect.Empty()) return;
  DrawRuns();
  const RECT r = ToRECT(rect);
  ::DrawFocusRect(dc_, &r);
}

void GdiCanvas::AddToRun(const Rect& box, std::string_view text, HFONT font, const FontMetrics& metrics,
                         COLORREF color) {
  std::size_t index = 0;
  while (index < runCount_ && (runs_[index].font != font || runs_[index].color != color)) ++index;
  bool drawFirst = runBoxes_.size() == kRunTexts || (index == runCount_ && runCount_ == kRuns) ||
                   (index < runCount_ && runs_[index].text.size() + text.size() > kRunCharacters);
  for (const WaitingText& other : runBoxes_) {
    if (drawFirst) break;
    drawFirst = other.run != index && Overlap(box, other.box);
  }
  if (drawFirst) {
    DrawRuns();
    index = 0;
  }
  if (index == runCount_) {
    ++runCount_;
    runs_[index].font = font;
    runs_[index].color = color;
  }
  Run& run = runs_[index];
  runBoxes_.push_back({box, index});
  int x = box.left;
  if (!run.text.empty()) {
    // The last character advances to this text's first. The vertical
    // advance runs up the font, against the y axis of the device.
    run.advances[run.advances.size() - 2] = x - run.last.x;
    run.advances.back() = run.last.y - box.top;
  }
  for (char c : text) {
    const int width = metrics.widths[static_cast<unsigned char>(c)];
    run.text.push_back(c);
    run.advances.push_back(width);
    run.advances.push_back(0);
    run.last = {x, box.top};
    x += width;
  }
}

void GdiCanvas::DrawAlone(const Rect& box, std::string_view text, HFONT font, const FontMetrics& metrics,
                          COLORREF color, const Rect* clip) {
  // Texts waiting beside it wait on: it changes none of their pixels.
  const Rect ink = InkOf(box);
  DrawRunsUnder(clip != nullptr ? Rect{std::max(ink.left, clip->left), std::max(ink.top, clip->top),
                                       std::min(ink.right, clip->right), std::min(ink.bottom, clip->bottom)}
                                : ink);
  SelectTextFont(font);
  SelectTextColor(color);
  const RECT r = clip != nullptr ? ToRECT(*clip) : RECT{};
  // In pieces of a run's length, each from where the last one ended, so
  // that no text of any length needs memory.
  INT advances[kRunCharacters];
  int x = box.left;
  for (std::size_t start = 0; start < text.size(); start += kRunCharacters) {
    const std::string_view piece = text.substr(start, kRunCharacters);
    int pieceWidth = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      advances[i] = metrics.widths[static_cast<unsigned char>(piece[i])];
      pieceWidth += advances[i];
    }
    ExtTextOutA(dc_, x, box.top, clip != nullptr ? ETO_CLIPPED : 0, clip != nullptr ? &r : nullptr, piece.data(),
                static_cast<UINT>(piece.size()), advances);
    x += pieceWidth;
  }
}

void GdiCanvas::DrawRunsUnder(const Rect& rect) {
  for (const WaitingText& text : runBoxes_) {
    if (Overlap(rect, InkOf(text.box))) {
      DrawRuns();
      return;
    }
  }
}

void GdiCanvas::DrawRuns() {
  for (std::size_t i = 0; i < runCount_; ++i) {
    Run& run = runs_[i];
    SelectTextFont(run.font);
    SelectTextColor(run.color);
    // The run starts at its first character, found back from the last one.
    Point first = run.last;
    for (std::size_t c = 0; c + 1 < run.text.size(); ++c) {
      first.x -= run.advances[2 * c];
      first.y += run.advances[2 * c + 1];
    }
    ExtTextOutA(dc_, first.x, first.y, ETO_PDY, nullptr, run.text.data(), static_cast<UINT>(run.text.size()),
                run.advances.data());
    run.text.clear();
    run.advances.clear();
  }
  runCount_ = 0;
  runBoxes_.clear();
}

}  // namespace orbidate
