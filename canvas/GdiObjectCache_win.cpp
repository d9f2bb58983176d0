#include "canvas/GdiObjectCache_win.h"

#include <algorithm>

#include "canvas/LogFont_win.h"

namespace orbidate {
namespace {

// Unused objects kept per kind.
constexpr std::size_t kSpares = 8;

// Two font values make the same GDI font when all but the colour agree.
bool SameGdiFont(const FontValue& a, const FontValue& b) {
  return a.size == b.size && a.pixels == b.pixels && a.styles == b.styles && a.charset == b.charset && a.face == b.face;
}

}  // namespace

GdiObjectCache& GdiObjectCache::Instance() {
  static GdiObjectCache cache;
  return cache;
}

GdiObjectCache& GdiObjectCache::Join() {
  GdiObjectCache& cache = Instance();
  ++cache.canvases_;
  if (!cache.measureDc_) cache.measureDc_ = MakeMemoryDc();
  return cache;
}

void GdiObjectCache::ReleaseIdle() {
  GdiObjectCache& cache = Instance();
  if (cache.canvases_ == 0) cache.FreeAll();
}

GdiObjectCache::~GdiObjectCache() { FreeAll(); }

void GdiObjectCache::Leave(Used& kept) {
  for (HGDIOBJ handle : kept) {
    if (Entry* entry = Find(handle)) --entry->users;
  }
  kept.clear();
  --canvases_;
  Trim();
}

void GdiObjectCache::FreeAll() {
  for (Entry& entry : entries_) DeleteObject(entry.handle);
  entries_.clear();
  entries_.shrink_to_fit();
  measureDc_.reset();
}

GdiObjectCache::Entry* GdiObjectCache::Find(HGDIOBJ handle) {
  for (Entry& entry : entries_) {
    if (entry.handle == handle) return &entry;
  }
  return nullptr;
}

HGDIOBJ GdiObjectCache::Add(Kind kind, const FontValue& font, const FontMaking& making, COLORREF color, HGDIOBJ handle,
                            std::unique_ptr<FontMetrics> metrics) {
  entries_.push_back({kind, font, making, color, handle, 0, ++clock_, std::move(metrics)});
  return handle;
}

CachedFont GdiObjectCache::Font(const FontValue& font, const FontMaking& making) {
  for (Entry& entry : entries_) {
    if (entry.kind == Kind::Font && entry.making == making && SameGdiFont(entry.font, font)) {
      entry.lastUse = ++clock_;
      return {static_cast<HFONT>(entry.handle), entry.metrics.get()};
    }
  }
  // Room first: once made, the font must be recorded or it would leak.
  entries_.reserve(entries_.size() + 1);
  auto metrics = std::make_unique<FontMetrics>();
  FontValue made = font;
  if (making.faceFallback) made.face = InstalledFaceOr(font.face);
  const int pixels = font.pixels > 0 ? font.pixels : MulDiv(std::max(1, font.size), making.dpi, 72);
  LOGFONTA logFont = LogFontOf(made, pixels);
  logFont.lfQuality = making.quality;
  logFont.lfEscapement = logFont.lfOrientation = making.angle * 10;
  HFONT handle = CreateFontIndirectA(&logFont);
  if (handle == nullptr) return {static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), nullptr};
  // Turned text is placed by GDI alone.
  if (making.angle == 0) Measure(handle, *metrics);
  FontMetrics* kept = metrics.get();
  Add(Kind::Font, font, making, 0, handle, std::move(metrics));
  return {handle, kept};
}

void GdiObjectCache::Measure(HFONT font, FontMetrics& metrics) const {
  if (!measureDc_) return;
  const HDC dc = measureDc_.get();
  const SelectedObject selected = Select(dc, font);
  TEXTMETRICA text{};
  GetTextMetricsA(dc, &text);
  metrics.height = static_cast<int>(text.tmHeight);
  // The A functions read bytes in the code page of the font's character
  // set; where that has characters of two bytes, no table of bytes will do.
  CHARSETINFO charset{};
  CPINFO codePage{};
  const UINT page = TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(GetTextCharset(dc))), &charset,
                                         TCI_SRCCHARSET)
                        ? charset.ciACP
                        : CP_ACP;
  metrics.singleByte = GetCPInfo(page, &codePage) && codePage.MaxCharSize == 1;
}

int GdiObjectCache::TextWidth(const CachedFont& font, std::string_view text) {
  if (font.metrics == nullptr || !font.metrics->singleByte) return -1;
  auto& widths = font.metrics->widths;
  // The font goes into the DC at the first width not known yet.
  SelectedObject selected;
  int width = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (widths[byte] < 0) {
      if (!selected) selected = Select(measureDc_.get(), font.handle);
      INT asked = 0;
      if (!GetCharWidth32A(measureDc_.get(), byte, byte, &asked)) return -1;
      widths[byte] = static_cast<std::int16_t>(asked);
    }
    width += widths[byte];
  }
  return width;
}

HGDIOBJ GdiObjectCache::ColorObject(Kind kind, COLORREF color) {
  for (Entry& entry : entries_) {
    if (entry.kind == kind && entry.color == color) {
      entry.lastUse = ++clock_;
      return entry.handle;
    }
  }
  entries_.reserve(entries_.size() + 1);
  HGDIOBJ handle = kind == Kind::Brush ? static_cast<HGDIOBJ>(CreateSolidBrush(color))
                                       : static_cast<HGDIOBJ>(CreatePen(PS_SOLID, 1, color));
  if (handle == nullptr) return GetStockObject(kind == Kind::Brush ? NULL_BRUSH : NULL_PEN);
  return Add(kind, {}, {}, color, handle);
}

void GdiObjectCache::PaintEnded(Used& kept, Used& used) {
  for (HGDIOBJ handle : kept) {
    if (Entry* entry = Find(handle)) --entry->users;
  }
  for (HGDIOBJ handle : used) {
    if (Entry* entry = Find(handle)) ++entry->users;
  }
  kept.swap(used);
  used.clear();
  Trim();
}

void GdiObjectCache::Trim() {
  // Allocates nothing: it also runs when a canvas is destroyed.
  for (Kind kind : {Kind::Font, Kind::Brush, Kind::Pen}) {
    auto unused = [kind](const Entry& entry) { return entry.kind == kind && entry.users <= 0; };
    auto count = static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), unused));
    for (; count > kSpares; --count) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (unused(*it) && (oldest == entries_.end() || it->lastUse < oldest->lastUse)) oldest = it;
      }
      DeleteObject(oldest->handle);
      entries_.erase(oldest);
    }
  }
}

}  // namespace orbidate
