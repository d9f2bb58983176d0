// A window of a form that holds controls: the form's own window (index -1)
// or a panel's. It paints the graphic controls it holds (labels, strips,
// rotated labels, pictures) in table order, double-buffered, presses and
// releases its rotated labels, shows the hand over controls that ask for
// it, draws its flat buttons, and hands the notifications of the system
// controls inside it to the view that made it. Panels are control parents,
// so IsDialogMessage steps into them.
//
// The object outlives its window (the view frees it after destroying its
// windows).
#pragma once

#include <windows.h>

#include "canvas/GdiCanvas_win.h"
#include "forms/Form.h"
#include "forms/PaintedControl_win.h"
#include "plugin/WindowThunk_win.h"

namespace orbidate::forms {

class FormContainer final : public WindowThunk<FormContainer> {
 public:
  // What a container asks of the view holding every window of the form.
  class Owner {
   public:
    // WM_COMMAND from a control inside (`control` null for the dialog keys,
    // Enter and Escape).
    virtual void ControlCommand(int id, int code, HWND control) = 0;
    // The form's own window is being destroyed.
    virtual void FormWindowGoing(HWND window) = 0;

   protected:
    ~Owner() = default;
  };

  // `form`, `canvas` and `owner` must outlive the window.
  FormContainer(Owner& owner, Form& form, GdiCanvas& canvas, int index)
      : owner_(owner), form_(form), canvas_(canvas), index_(index) {}

  static bool EnsureClass();
  HWND Create(DWORD exStyle, const char* text, DWORD style, const RECT& box, HWND parent, HMENU id);

 private:
  friend class WindowThunk<FormContainer>;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void OnPaint();
  void OnPrintClient(HDC dc);
  BOOL OnGetPaintedControl(PaintedControl* answer);
  BOOL OnDrawItem(const DRAWITEMSTRUCT& item);
  void OnButtonDown(POINT point);
  void OnButtonUp();
  void OnCaptureChanged();
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnClose();
  LRESULT OnDestroy();

  void PaintTo(HDC target);
  // The visible rotated label of this container under `point`, or -1.
  int RotatedLabelAt(POINT point);

  Owner& owner_;
  Form& form_;
  GdiCanvas& canvas_;
  const int index_;
  int pressedLabel_ = -1;
  // The form's focused control when it was deactivated.
  HWND savedFocus_ = nullptr;
};

}  // namespace orbidate::forms
