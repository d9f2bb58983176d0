// The fonts, brushes and pens of every GDI canvas of the process, and one
// memory DC to measure text on outside a paint. Calendars in the same look
// share one set of objects, however many of them are alive.
//
// An object stays while the latest paint of some canvas used it. Of the
// others, the few used last stay as spares (a calendar browsing to a month
// without its selection mark and back makes nothing new); the rest are freed
// when a paint ends, so changed fonts and colours never pile up. The cache
// exists while some canvas does: the last canvas to go frees everything.
//
// One thread paints: no paint runs inside another, so nothing is freed while
// some canvas has it selected into a DC.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/FontValue.h"

namespace orbidate {

// What a canvas needs to place text without asking GDI each time: the
// line height and, where every character of the font's code page is one
// byte, the advance of each byte.
struct FontMetrics {
  int height = 0;
  bool singleByte = false;  // widths hold; otherwise measure with GDI
  std::array<std::int16_t, 256> widths{};
};

struct CachedFont {
  HFONT handle;
  const FontMetrics* metrics;  // null for a stock font; valid until the paint ends
};

class GdiObjectCache {
 public:
  // Objects a canvas's paint used, and those of its previous paint.
  using Used = std::vector<HGDIOBJ>;

  static GdiObjectCache& Join();
  // The canvas goes; `kept` are the objects of its last paint.
  void Leave(Used& kept);

  // Made on first use; a stock object when the system refuses one.
  CachedFont Font(const FontValue& font, int dpi);
  HBRUSH Brush(COLORREF color);
  HPEN Pen(COLORREF color);
  // Null when the system refused it.
  HDC MeasureDc() const { return measureDc_; }

  // A paint ended: the objects it used replace those of the canvas's
  // previous paint, and what nobody uses any more goes, but for the spares.
  void PaintEnded(Used& kept, Used& used);

  // Objects held now, the measuring DC included.
  std::size_t HeldObjects() const { return entries_.size() + (measureDc_ != nullptr ? 1 : 0); }

 private:
  enum class Kind { Font, Brush, Pen };
  struct Entry {
    Kind kind;
    FontValue font;
    int dpi;
    COLORREF color;
    HGDIOBJ handle;
    int users;  // canvases whose latest paint used it
    std::uint64_t lastUse;
    std::unique_ptr<FontMetrics> metrics;  // fonts only
  };
  GdiObjectCache() = default;
  ~GdiObjectCache();
  Entry* Find(HGDIOBJ handle);
  HGDIOBJ Add(Kind kind, const FontValue& font, int dpi, COLORREF color, HGDIOBJ handle,
              std::unique_ptr<FontMetrics> metrics = nullptr);
  void Measure(HFONT font, FontMetrics& metrics) const;
  void Trim();
  void FreeAll();

  int canvases_ = 0;
  HDC measureDc_ = nullptr;
  HGDIOBJ savedMeasureFont_ = nullptr;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};

}  // namespace orbidate
