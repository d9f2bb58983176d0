#include "forms/FormContainer_win.h"

#include <windowsx.h>

#include "canvas/CanvasDrawing_win.h"
#include "canvas/GdiScopes_win.h"
#include "canvas/Geometry_win.h"
#include "forms/FlatButton_win.h"
#include "forms/FormPainter.h"
#include "forms/PaintBuffer_win.h"

namespace orbidate::forms {
namespace {

constexpr char kContainerClass[] = "OrbidateFormContainer";

}  // namespace

bool FormContainer::EnsureClass() { return RegisterWindowClass(kContainerClass, CS_DBLCLKS); }

HWND FormContainer::Create(DWORD exStyle, const char* text, DWORD style, const RECT& box, HWND parent, HMENU id) {
  return CreateAttached(exStyle, kContainerClass, text, style, box.left, box.top, box.right - box.left,
                        box.bottom - box.top, parent, id);
}

LRESULT FormContainer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // painted double-buffered
    case WM_PAINT: OnPaint(); return 0;
    case WM_PRINTCLIENT: OnPrintClient(reinterpret_cast<HDC>(wParam)); return 0;
    case kFormGetPaintedControl: return OnGetPaintedControl(reinterpret_cast<PaintedControl*>(lParam));
    case WM_COMMAND: owner_.ControlCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)); return 0;
    case WM_DRAWITEM: return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: OnButtonUp(); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(); return 0;
    case WM_SETCURSOR: return OnSetCursor(wParam, lParam);
    case WM_ACTIVATE: return OnActivate(wParam, lParam);
    case WM_CLOSE: return OnClose();
    case WM_DESTROY: return OnDestroy();
    default: return DefaultMessage(message, wParam, lParam);
  }
}

void FormContainer::PaintTo(HDC target) {
  if (target == nullptr) return;
  RECT client;
  GetClientRect(hwnd_, &client);
  const PaintBuffer buffer(target, client);
  const CanvasDrawing drawing(canvas_, buffer.Dc());
  PaintContainer(canvas_, form_, index_, FromRECT(client));
}

void FormContainer::OnPaint() {
  const PaintDc paint(hwnd_);
  PaintTo(paint.Get());
}

void FormContainer::OnPrintClient(HDC dc) { PaintTo(dc); }

BOOL FormContainer::OnGetPaintedControl(PaintedControl* answer) {
  if (answer == nullptr) return FALSE;
  *answer = {&form_, index_, {}};
  return TRUE;
}

BOOL FormContainer::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // The owner-drawn controls are the flat buttons.
  const int index = static_cast<int>(item.CtlID) - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(form_.Controls().size())) return TRUE;
  DrawFlatButton(item, canvas_, static_cast<Glyph>(form_.Controls()[static_cast<std::size_t>(index)].desc->extra));
  return TRUE;
}

int FormContainer::RotatedLabelAt(POINT point) {
  int found = -1;
  const auto& controls = form_.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].parent != index_ || !controls[i].visible || controls[i].kind() != Kind::RotatedLabel) continue;
    const Rect box = RotatedLabelBox(canvas_, form_, static_cast<int>(i));
    if (point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom) {
      found = static_cast<int>(i);
    }
  }
  return found;
}

// A rotated label is pressed as a button is: it holds the mouse until the
// button is released.
void FormContainer::OnButtonDown(POINT point) {
  const int label = pressedLabel_ < 0 ? RotatedLabelAt(point) : -1;
  if (label < 0) return;
  pressedLabel_ = label;
  SetCapture(hwnd_);
  form_.Fire(label, FormEvent::MouseDown);
}

void FormContainer::OnButtonUp() {
  if (pressedLabel_ >= 0) ReleaseCapture();  // WM_CAPTURECHANGED releases the label
}

void FormContainer::OnCaptureChanged() {
  if (pressedLabel_ < 0) return;
  const int label = pressedLabel_;
  pressedLabel_ = -1;
  form_.Fire(label, FormEvent::MouseUp);
}

LRESULT FormContainer::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(hwnd_, &point);
  for (const Control& c : form_.Controls()) {
    if (c.parent == index_ && c.visible && (c.desc->flags & kHandCursor) && point.x >= c.left &&
        point.x < c.left + c.width && point.y >= c.top && point.y < c.top + c.height) {
      SetCursor(LoadCursor(nullptr, IDC_HAND));
      return TRUE;
    }
  }
  return DefaultMessage(WM_SETCURSOR, wParam, lParam);
}

// The form gives its focus back to the control that had it when the form was
// deactivated.
LRESULT FormContainer::OnActivate(WPARAM wParam, LPARAM lParam) {
  if (index_ < 0) {
    if (LOWORD(wParam) == WA_INACTIVE) {
      savedFocus_ = GetFocus();
    } else if (savedFocus_ != nullptr && IsChild(hwnd_, savedFocus_)) {
      SetFocus(savedFocus_);
      return 0;
    }
  }
  return DefaultMessage(WM_ACTIVATE, wParam, lParam);
}

// The close box of the form's window is the form's to answer.
LRESULT FormContainer::OnClose() {
  if (index_ >= 0) return DefaultMessage(WM_CLOSE, 0, 0);
  form_.UserCloseBox();
  return 0;
}

LRESULT FormContainer::OnDestroy() {
  if (index_ < 0) owner_.FormWindowGoing(hwnd_);
  return DefaultMessage(WM_DESTROY, 0, 0);
}

}  // namespace orbidate::forms
