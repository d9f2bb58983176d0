#include "forms/FormIcon_win.h"

#include "canvas/CanvasDrawing_win.h"
#include "canvas/GdiScopes_win.h"
#include "canvas/Geometry_win.h"
#include "forms/FormPainter.h"
#include "forms/FormFonts_win.h"

namespace orbidate::forms {

HICON CreatePictureIcon(Picture picture, int size) {
  if (picture == Picture::None || size <= 0) return nullptr;
  const WindowDc screen;
  const OwnedBitmap color(CreateCompatibleBitmap(screen.Get(), size, size));
  const OwnedBitmap mask(CreateBitmap(size, size, 1, 1, nullptr));
  const MemoryDc dc = MakeMemoryDc(screen.Get());
  if (!color || !mask || !dc) return nullptr;
  const RECT box{0, 0, size, size};
  {
    // The picture on black...
    const SelectedObject selected = Select(dc.get(), color.get());
    FillRect(dc.get(), &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    GdiCanvas canvas;
    SetUpFormCanvas(canvas);
    const CanvasDrawing drawing(canvas, dc.get());
    PaintPicture(canvas, FromRECT(box), picture);
  }
  {
    // ...and a mask that keeps what the picture covered.
    const SelectedObject selected = Select(dc.get(), mask.get());
    FillRect(dc.get(), &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const RECT page{size / 12, size / 8 - size / 10, size - size / 12, size - size / 24};
    FillRect(dc.get(), &page, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  ICONINFO info{TRUE, 0, 0, mask.get(), color.get()};
  return CreateIconIndirect(&info);
}

}  // namespace orbidate::forms
