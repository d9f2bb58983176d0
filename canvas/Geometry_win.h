// Our rectangles as the system's and back: the same four edges, right and
// bottom outside.
#pragma once

#include <windows.h>

#include "canvas/Geometry.h"

namespace orbidate {

constexpr RECT ToRECT(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
constexpr Rect FromRECT(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace orbidate
