// The fonts, brushes and pens of every GDI canvas of the process, and one
// memory DC to measure text on outside a paint. Calendars in the same look
// share one set of objects, however many of them are alive.
//
// An object stays while the latest paint of some canvas used it. Of the
// others, the few used last stay as spares (a calendar browsing to a month
// without its selection mark and back makes nothing new); the rest are freed
// when a paint ends, so changed fonts and colours never pile up. When the
// last canvas goes, what it used stays for the next one until
// ReleaseIdle() (SharedPaintObjects.h).
//
// One thread paints: no paint runs inside another, so nothing is freed while
// some canvas has it selected into a DC.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "canvas/FontValue.h"
#include "canvas/GdiScopes_win.h"

namespace orbidate {

// What a canvas needs to place text without asking GDI each time: the
// line height and, where every character of the font's code page is one
// byte, the advance of each byte, asked for the first time it is needed
// (the glyphs of all 256 cost milliseconds for a font of a new size).
struct FontMetrics {
  int height = 0;
  bool singleByte = false;               // widths hold; otherwise measure with GDI
  std::array<std::int16_t, 256> widths;  // -1: not asked yet
  FontMetrics() { widths.fill(-1); }
};

struct CachedFont {
  HFONT handle;
  FontMetrics* metrics;  // null for a stock font; valid until the paint ends; the cache fills it
};

// How a font value becomes a GDI font besides its own fields.
struct FontMaking {
  int dpi = 96;
  int angle = 0;  // degrees, counter-clockwise
  BYTE quality = CLEARTYPE_QUALITY;
  bool faceFallback = false;  // a face the system lacks becomes a plain one it has
  bool operator==(const FontMaking&) const = default;
};

class GdiObjectCache {
 public:
  // Objects a canvas's paint used, and those of its previous paint.
  using Used = std::vector<HGDIOBJ>;

  static GdiObjectCache& Join();
  // Frees everything once no canvas is left.
  static void ReleaseIdle();
  // The canvas goes; `kept` are the objects of its last paint.
  void Leave(Used& kept);

  // Made on first use; a stock object when the system refuses one.
  CachedFont Font(const FontValue& font, const FontMaking& making);
  HBRUSH Brush(COLORREF color) { return static_cast<HBRUSH>(ColorObject(Kind::Brush, color)); }
  HPEN Pen(COLORREF color) { return static_cast<HPEN>(ColorObject(Kind::Pen, color)); }
  // Null when the system refused it.
  HDC MeasureDc() const { return measureDc_.get(); }
  // The width of a text from the font's widths, or -1 where they do not
  // hold (characters of two bytes, a stock font): GDI must measure.
  int TextWidth(const CachedFont& font, std::string_view text);

  // A paint ended: the objects it used replace those of the canvas's
  // previous paint, and what nobody uses any more goes, but for the spares.
  void PaintEnded(Used& kept, Used& used);

  // Objects held now, the measuring DC included.
  std::size_t HeldObjects() const { return entries_.size() + (measureDc_ ? 1 : 0); }

 private:
  enum class Kind { Font, Brush, Pen };
  struct Entry {
    Kind kind;
    FontValue font;
    FontMaking making;
    COLORREF color;
    HGDIOBJ handle;
    int users;  // canvases whose latest paint used it
    std::uint64_t lastUse;
    std::unique_ptr<FontMetrics> metrics;  // fonts only
  };
  GdiObjectCache() = default;
  ~GdiObjectCache();
  static GdiObjectCache& Instance();
  Entry* Find(HGDIOBJ handle);
  // A brush or a pen (solid, one pixel) of the colour.
  HGDIOBJ ColorObject(Kind kind, COLORREF color);
  HGDIOBJ Add(Kind kind, const FontValue& font, const FontMaking& making, COLORREF color, HGDIOBJ handle,
              std::unique_ptr<FontMetrics> metrics = nullptr);
  void Measure(HFONT font, FontMetrics& metrics) const;
  void Trim();
  void FreeAll();

  int canvases_ = 0;
  MemoryDc measureDc_;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};

}  // namespace orbidate
