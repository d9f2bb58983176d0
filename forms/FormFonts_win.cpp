#include "forms/FormFonts_win.h"

#include "canvas/LogFont_win.h"
#include "forms/FormPainter.h"

namespace orbidate::forms {

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Get(const FontDesc& desc) {
  const FontValue font = PaintFont(desc);
  const auto key = std::make_tuple(font.face, font.pixels, int{font.styles});
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  FontValue made = font;
  made.face = InstalledFaceOr(font.face);
  LOGFONTA logFont = LogFontOf(made, font.pixels);
  logFont.lfQuality = ANTIALIASED_QUALITY;
  HFONT handle = CreateFontIndirectA(&logFont);
  if (handle == nullptr) handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_[key] = handle;
  return handle;
}

}  // namespace orbidate::forms
