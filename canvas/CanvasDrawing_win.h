// A canvas drawing on a DC for the length of a scope: Begin, and End when
// the scope ends however it ends, which draws what waits and selects the
// DC's own objects back, so that a paint given up half-way (a refused
// allocation) leaves none of ours selected in the DC.
#pragma once

#include <windows.h>

#include "canvas/GdiCanvas_win.h"

namespace orbidate {

class CanvasDrawing {
 public:
  CanvasDrawing(GdiCanvas& canvas, HDC dc) : canvas_(canvas) { canvas_.Begin(dc); }
  ~CanvasDrawing() { canvas_.End(); }
  CanvasDrawing(const CanvasDrawing&) = delete;
  CanvasDrawing& operator=(const CanvasDrawing&) = delete;

 private:
  GdiCanvas& canvas_;
};

}  // namespace orbidate
