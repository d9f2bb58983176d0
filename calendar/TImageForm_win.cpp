#include "calendar/TImageForm_win.h"

namespace orbidate {
namespace {

constexpr char kClassName[] = "OrbidateCalendarWindow";

}  // namespace

TImageForm::TImageForm(Host& host, const ShortDateFormat& format) : ImageForm(host, format) {}

TImageForm::~TImageForm() = default;

bool TImageForm::CreateIn(HWND parent, SIZE size) {
  if (parent == nullptr || hwnd_ != nullptr) return false;
  WNDCLASSEXA windowClass{};
  windowClass.lpszClassName = kClassName;
  if (!RegisterWindowClass(windowClass)) return false;
  // A child from the start: the window is never a top-level window of its
  // own, so it never shows anywhere but in its parent.
  HWND hwnd = CreateAttached(WS_EX_CONTROLPARENT, kClassName, "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                             size.cx, size.cy, parent);
  if (hwnd == nullptr) return false;
  if (control_ == nullptr) {
    // The control could not be made; the window is of no use.
    DestroyWindowNow(hwnd);
    return false;
  }
  return true;
}

void TImageForm::Destroy() {
  released_ = true;
  DetachEvents();
  if (InMessage()) {
    // Inside one of our own messages: finish when the outermost returns.
    if (hwnd_ != nullptr) ShowWindow(hwnd_, SW_HIDE);
    return;
  }
  Release();
}

void TImageForm::OutermostMessageReturned() noexcept {
  if (released_) Release();
}

void TImageForm::Release() noexcept {
  DestroyWindowNow(hwnd_);
  delete this;
}

bool TImageForm::HandleFormMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT TImageForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT handled = 0;
  if (message != WM_NCDESTROY && message != WM_CREATE && HandleFormMessage(message, wParam, lParam, handled)) {
    return handled;
  }
  switch (message) {
    case WM_CREATE:
      control_ = MonthCalendarControl::Create(hwnd_, PlannerCalendar, this);
      if (control_ != nullptr) control_->Accessibility().SetValueText([this] { return SelectedDatesText(); });
      return 0;
    case WM_SIZE:
      if (control_ != nullptr) {
        // At creation the control is made at the window's size already.
        RECT now{};
        GetClientRect(control_->Handle(), &now);
        if (now.right != LOWORD(lParam) || now.bottom != HIWORD(lParam)) {
          MoveWindow(control_->Handle(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        }
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the control covers the whole window
    // Nothing of its own to paint: BeginPaint would set up a DC (server round
    // trips under Wine) only to draw nothing.
    case WM_PAINT: ValidateRect(hwnd_, nullptr); return 0;
    case WM_DESTROY:
      control_ = nullptr;  // its window goes next
      return 0;
    case WM_NCDESTROY:
      // Also when the parent took the window with it: the object stays,
      // without a window, until Destroy().
      control_ = nullptr;
      return 0;
    default: return DefaultMessage(message, wParam, lParam);
  }
}

}  // namespace orbidate
