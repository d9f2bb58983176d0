// The fonts of the Win32 view of our forms: those handed to the system's
// controls, and how its canvas makes those it paints with (the painting
// itself is the portable FormPainter).
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "canvas/GdiCanvas_win.h"
#include "forms/Form.h"

namespace orbidate::forms {

// Fonts by face, height and styles for the system's controls (WM_SETFONT),
// created once per view and freed with it; built as the canvas builds its
// own (LogFontOf, a plain face for a decorative one the system lacks).
class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  HFONT Get(const FontDesc& font);

 private:
  std::map<std::tuple<std::string, int, int>, HFONT> fonts_;
};

// Forms paint with fonts of pixel heights in grey antialiasing, and a plain
// face for a decorative one the system lacks, so that the layout never
// depends on a decorative font being installed.
inline void SetUpFormCanvas(GdiCanvas& canvas) {
  canvas.SetFontQuality(ANTIALIASED_QUALITY);
  canvas.SetFaceFallback(true);
}

}  // namespace orbidate::forms
