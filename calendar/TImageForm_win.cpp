#include "calendar/TImageForm_win.h"

#include "plugin/HostCallbacks.h"

namespace orbidate {
namespace {

constexpr char kClassName[] = "OrbidateCalendarWindow";

}  // namespace

TImageForm::TImageForm(Host& host, const ShortDateFormat& format) : ImageForm(host, format) {}

TImageForm::~TImageForm() = default;

bool TImageForm::CreateIn(HWND parent, SIZE size) {
  if (parent == nullptr || hwnd_ != nullptr) return false;
  if (!RegisterWindowClass(kClassName)) return false;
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

LRESULT TImageForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_ERASEBKGND: return 1;  // the control covers the whole window
    case WM_PAINT: OnPaint(); return 0;
    case WM_DESTROY:
    case WM_NCDESTROY: OnWindowGoing(); return 0;
    case kHostReattachMessage: OnHostReattach(lParam); return 0;
    default: return DefaultMessage(message, wParam, lParam);
  }
}

void TImageForm::OnCreate() {
  control_ = MonthCalendarControl::Create(hwnd_, PlannerCalendar, this);
  if (control_ != nullptr) control_->Accessibility().SetValueText([this] { return SelectedDatesText(); });
}

void TImageForm::OnSize(int width, int height) {
  if (control_ == nullptr) return;
  // At creation the control is made at the window's size already.
  RECT now{};
  GetClientRect(control_->Handle(), &now);
  if (now.right != width || now.bottom != height) MoveWindow(control_->Handle(), 0, 0, width, height, TRUE);
}

// Nothing of its own to paint: BeginPaint would set up a DC (server round
// trips under Wine) only to draw nothing.
void TImageForm::OnPaint() { ValidateRect(hwnd_, nullptr); }

// The control's window goes right after (WM_DESTROY), or went with it (the
// parent took the window along). The object stays, without a window, until
// Destroy().
void TImageForm::OnWindowGoing() { control_ = nullptr; }

void TImageForm::OnHostReattach(LPARAM) {}

}  // namespace orbidate
