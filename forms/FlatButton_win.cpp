#include "forms/FlatButton_win.h"

#include <commctrl.h>

#include "canvas/CanvasDrawing_win.h"
#include "canvas/Geometry_win.h"
#include "forms/FormPainter.h"
#include "plugin/Boundary.h"
#include "plugin/ModuleInstance_win.h"

namespace orbidate::forms {
namespace {

constexpr UINT_PTR kSubclassId = 1;
// Set while the mouse is over the button.
constexpr char kHotProperty[] = "OrbidateHot";

bool IsHot(HWND button) { return GetPropA(button, kHotProperty) != nullptr; }

// The mouse came over the button: redraw with the edge, and hear when it
// leaves.
void OnMouseMove(HWND button) {
  if (IsHot(button)) return;
  SetPropA(button, kHotProperty, reinterpret_cast<HANDLE>(1));
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, button, 0};
  TrackMouseEvent(&track);
  InvalidateRect(button, nullptr, FALSE);
}

void OnMouseLeave(HWND button) {
  RemovePropA(button, kHotProperty);
  InvalidateRect(button, nullptr, FALSE);
}

LRESULT CALLBACK FlatButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

void OnNcDestroy(HWND button) {
  RemovePropA(button, kHotProperty);
  RemoveWindowSubclass(button, FlatButtonProc, kSubclassId);
}

LRESULT CALLBACK FlatButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  return AtBoundary(LRESULT{0}, [&]() -> LRESULT {
    switch (message) {
      case WM_MOUSEMOVE: OnMouseMove(button); break;
      case WM_MOUSELEAVE: OnMouseLeave(button); break;
      case WM_NCDESTROY: OnNcDestroy(button); break;
      default: break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
  });
}

}  // namespace

HWND CreateFlatButton(HWND parent, HMENU id, const char* name, DWORD style, const RECT& box) {
  HWND button = CreateWindowExA(0, "BUTTON", name, WS_CHILD | BS_OWNERDRAW | style, box.left, box.top,
                                box.right - box.left, box.bottom - box.top, parent, id, ModuleInstance(), nullptr);
  if (button != nullptr) SetWindowSubclass(button, FlatButtonProc, kSubclassId, 0);
  return button;
}

void DrawFlatButton(const DRAWITEMSTRUCT& item, GdiCanvas& canvas, Glyph glyph) {
  RECT box = item.rcItem;
  FillRect(item.hDC, &box, GetSysColorBrush(COLOR_BTNFACE));
  if ((item.itemState & ODS_SELECTED) != 0) {
    DrawEdge(item.hDC, &box, BDR_SUNKENOUTER, BF_RECT);
    OffsetRect(&box, 1, 1);
  } else if (IsHot(item.hwndItem)) {
    DrawEdge(item.hDC, &box, BDR_RAISEDINNER, BF_RECT);
  }
  const CanvasDrawing drawing(canvas, item.hDC);
  PaintGlyph(canvas, FromRECT(box), glyph);
}

}  // namespace orbidate::forms
