#include "canvas/LogFont_win.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "canvas/GdiScopes_win.h"

namespace orbidate {
namespace {

int CALLBACK FaceFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM data) {
  *reinterpret_cast<bool*>(data) = true;
  return 0;
}

bool Installed(const std::string& name) {
  LOGFONTA query{};
  query.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(query.lfFaceName, name.c_str(), LF_FACESIZE);
  bool found = false;
  const WindowDc screen;
  EnumFontFamiliesExA(screen.Get(), &query, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

std::string InstalledFaceOr(const std::string& face) {
  static std::map<std::string, std::string> known;
  const auto found = known.find(face);
  if (found != known.end()) return found->second;
  std::string chosen = face;
  if (!Installed(face)) {
    static constexpr std::array<const char*, 5> kFallbacks = {"Arial", "Liberation Sans", "Tahoma", "Verdana",
                                                              "MS Shell Dlg"};
    chosen.clear();
    for (const char* candidate : kFallbacks) {
      if (Installed(candidate)) {
        chosen = candidate;
        break;
      }
    }
  }
  known[face] = chosen;
  return chosen;
}

LOGFONTA LogFontOf(const FontValue& font, int pixelHeight) {
  LOGFONTA logFont{};
  logFont.lfHeight = -pixelHeight;
  logFont.lfWeight = font.Has(kFontBold) ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = font.Has(kFontItalic) ? TRUE : FALSE;
  logFont.lfUnderline = font.Has(kFontUnderline) ? TRUE : FALSE;
  logFont.lfStrikeOut = font.Has(kFontStrikeOut) ? TRUE : FALSE;
  logFont.lfCharSet = font.charset;
  logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logFont.lfQuality = DEFAULT_QUALITY;
  logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::size_t length = std::min(font.face.size(), sizeof logFont.lfFaceName - 1);
  std::memcpy(logFont.lfFaceName, font.face.data(), length);
  return logFont;
}

}  // namespace orbidate
