// A font value as GDI wants it: the LOGFONT of a given pixel height, with
// the face (cut to what the structure holds), styles and character set.
#pragma once

#include <windows.h>

#include <string>

#include "canvas/FontValue.h"

namespace orbidate {

// |pixelHeight| is the character height in pixels (lfHeight = -pixelHeight).
LOGFONTA LogFontOf(const FontValue& font, int pixelHeight);

// `face` when the system has it, else the first of a few plain faces that
// every system has (decorative faces are not everywhere), else "". Answers
// are remembered for the life of the process.
std::string InstalledFaceOr(const std::string& face);

}  // namespace orbidate
