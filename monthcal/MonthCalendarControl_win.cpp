#include "monthcal/MonthCalendarControl_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include "canvas/CanvasDrawing_win.h"
#include "canvas/GdiScopes_win.h"
#include "canvas/Geometry_win.h"
#include "monthcal/CalendarPainter.h"
#include "plugin/ModuleInstance_win.h"

namespace orbidate {
namespace {

constexpr char kClassName[] = "OrbidateMonthCalendar";
constexpr UINT kDpiChangedAfterParent = 0x02E3;

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);

GetDpiForWindowFn ResolveGetDpiForWindow() {
  HMODULE user32 = GetModuleHandleA("user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
}

Point PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

int WindowDpi(HWND hwnd) {
  static const GetDpiForWindowFn getDpiForWindow = ResolveGetDpiForWindow();
  if (getDpiForWindow != nullptr && hwnd != nullptr) {
    const UINT dpi = getDpiForWindow(hwnd);
    if (dpi != 0) return static_cast<int>(dpi);
  }
  const WindowDc screen;
  const int dpi = screen.Get() != nullptr ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96;
  return dpi > 0 ? dpi : 96;
}

MonthCalendarControl* MonthCalendarControl::Create(HWND parent, MonthCalendar& calendar, MessageDepth* outer) {
  // Redrawn whole on every change of size: the layout depends on the whole
  // size.
  if (!RegisterWindowClass(kClassName, CS_HREDRAW | CS_VREDRAW)) return nullptr;

  auto* control = new MonthCalendarControl(calendar, outer);
  RECT client{};
  GetClientRect(parent, &client);
  if (control->CreateAttached(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, client.right,
                              client.bottom, parent) == nullptr) {
    delete control;
    return nullptr;
  }
  control->made_ = true;
  return control;
}

MonthCalendarControl::MonthCalendarControl(MonthCalendar& calendar, MessageDepth* outer)
    : WindowThunk(outer), calendar_(calendar) {}

MonthCalendarControl::~MonthCalendarControl() { calendar_.SetChangedHook(nullptr); }

// The object outlives every message that runs on it, even when its window
// was destroyed underneath (by a host script run from a handler).
void MonthCalendarControl::OutermostMessageReturned() noexcept {
  if (WindowGone() && made_) delete this;
}

LRESULT MonthCalendarControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_ERASEBKGND: return 1;  // painted double-buffered
    case WM_PAINT: OnPaint(); return 0;
    case WM_PRINTCLIENT: PaintTo(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE: OnSystemChange(); return 0;
    case WM_SIZE:
    case kDpiChangedAfterParent: InvalidateRect(hwnd_, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN: OnButtonDown(MouseButton::Left, wParam, lParam); return 0;
    case WM_RBUTTONDOWN: OnButtonDown(MouseButton::Right, wParam, lParam); return 0;
    case WM_MBUTTONDOWN: OnButtonDown(MouseButton::Middle, wParam, lParam); return 0;
    case WM_LBUTTONUP: OnLeftButtonUp(wParam, lParam); return 0;
    // The right button does nothing but report its press: no context menu
    // of the parent (the host's rectangle) either.
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: RelayToTooltip(message, wParam, lParam); return 0;
    case WM_CONTEXTMENU: return 0;
    case WM_MOUSEMOVE: OnMouseMove(wParam, lParam); return 0;
    case WM_MOUSELEAVE: OnMouseLeave(); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(); return 0;
    case kCalendarGetDayRect:
      return OnGetDayRect(static_cast<DayNumber>(static_cast<INT_PTR>(wParam)), reinterpret_cast<RECT*>(lParam));
    case kCalendarGetPartRect: return OnGetPartRect(static_cast<CalendarPart>(wParam), reinterpret_cast<RECT*>(lParam));
    case kCalendarGetListItemRect: return OnGetListItemRect(wParam, reinterpret_cast<RECT*>(lParam));
    case WM_GETOBJECT: return accessibility_.OnGetObject(wParam, lParam);
    case kCalendarDefaultAction: accessibility_.OnDefaultAction(wParam, lParam); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_NCDESTROY: OnNcDestroy(); return 0;
    default: return DefaultMessage(message, wParam, lParam);
  }
}

void MonthCalendarControl::OnCreate() {
  calendar_.SetChangedHook([this] {
    InvalidateRect(hwnd_, nullptr, FALSE);
    accessibility_.OnCalendarChanged();
  });
}

void MonthCalendarControl::OnSystemChange() {
  picture_ = 0;  // the system may draw the same calls differently now
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void MonthCalendarControl::OnMouseLeave() {
  trackingLeave_ = false;
  calendar_.MouseLeave();
}

void MonthCalendarControl::OnCaptureChanged() {
  if (!releasingCapture_) calendar_.CancelTracking();
}

BOOL MonthCalendarControl::OnGetDayRect(DayNumber day, RECT* answer) {
  const auto rect = DayRect(day);
  if (!rect || answer == nullptr) return FALSE;
  *answer = *rect;
  return TRUE;
}

BOOL MonthCalendarControl::OnGetPartRect(CalendarPart part, RECT* answer) {
  const Rect rect = Layout().PartRect(part);
  if (rect.Empty() || answer == nullptr) return FALSE;
  *answer = ToRECT(rect);
  return TRUE;
}

BOOL MonthCalendarControl::OnGetListItemRect(WPARAM item, RECT* answer) {
  const CalendarLayout& layout = Layout();
  if (item >= layout.listItems.size() || answer == nullptr) return FALSE;
  *answer = ToRECT(layout.listItems[item]);
  return TRUE;
}

// A popup made with a child window as parent is owned by the child's
// top-level ancestor (the host's window), so it would outlive us by far: one
// tooltip window left behind per calendar ever created.
void MonthCalendarControl::OnDestroy() {
  if (tooltip_ != nullptr) DestroyWindow(tooltip_);
  tooltip_ = nullptr;
}

void MonthCalendarControl::OnNcDestroy() {
  calendar_.SetChangedHook(nullptr);
  accessibility_.OnWindowGone();
}

int MonthCalendarControl::Dpi() const { return WindowDpi(hwnd_); }

const CalendarLayout& MonthCalendarControl::Layout() {
  RECT client{};
  GetClientRect(hwnd_, &client);
  const Size size{client.right, client.bottom};
  const int dpi = Dpi();
  if (layoutRevision_ != calendar_.Revision() || !(layout_.client == size) || layout_.dpi != dpi) {
    canvas_.SetDpi(dpi);
    layout_ = ComputeLayout(calendar_, size, canvas_);
    layoutRevision_ = calendar_.Revision();
    picture_ = 0;
    UpdateTooltips();
  }
  return layout_;
}

std::optional<RECT> MonthCalendarControl::DayRect(DayNumber day) {
  const CalendarLayout& layout = Layout();
  if (calendar_.OpenList() != CalendarList::None) return std::nullopt;
  const auto rect = layout.DayRect(day);
  if (!rect) return std::nullopt;
  return ToRECT(*rect);
}

void MonthCalendarControl::PaintTo(HDC dc) {
  const CalendarLayout& layout = Layout();
  const int width = layout.client.width, height = layout.client.height;
  if (width <= 0 || height <= 0) return;
  if (HDC buffer = buffer_.Prepare(width, height)) {
    // A calendar uncovered, or redrawn by the host, shows what it showed:
    // while the buffer still holds the picture of its latest paint and
    // nothing drawn in it has changed since, that picture is copied again.
    if (!buffer_.Holds(picture_) || !canvas_.SystemColorsHold()) {
      // Until the new picture is whole, the buffer holds none: a paint that
      // gives up half-way (a refused allocation) leaves nothing that this
      // calendar or another would copy out again.
      picture_ = 0;
      buffer_.Hold(0);
      {
        const CanvasDrawing drawing(canvas_, buffer);
        PaintCalendar(calendar_, layout, canvas_);
      }
      picture_ = BackBuffer::NewPicture();
      buffer_.Hold(picture_);
    }
    BitBlt(dc, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
  } else {
    // Out of memory for the buffer: paint directly rather than not at all.
    picture_ = 0;
    const CanvasDrawing drawing(canvas_, dc);
    PaintCalendar(calendar_, layout, canvas_);
  }
}

void MonthCalendarControl::OnPaint() {
  const PaintDc paint(hwnd_);
  if (paint.Get() != nullptr) PaintTo(paint.Get());
}

std::size_t MonthCalendarControl::GdiObjects() const { return canvas_.HeldObjects() + BackBuffer::HeldObjects(); }

void MonthCalendarControl::OnButtonDown(MouseButton button, WPARAM wParam, LPARAM lParam) {
  // A press hides the hint. Told first: the calendar's handlers may run a
  // host script that destroys the window.
  RelayToTooltip(button == MouseButton::Left    ? WM_LBUTTONDOWN
                 : button == MouseButton::Right ? WM_RBUTTONDOWN
                                                : WM_MBUTTONDOWN,
                 wParam, lParam);
  const bool shift = (wParam & MK_SHIFT) != 0;
  if (button == MouseButton::Left) SetCapture(hwnd_);
  calendar_.MouseDown(Layout(), button, PointOf(lParam), shift);
  if (button == MouseButton::Left && !calendar_.Tracking() && GetCapture() == hwnd_) {
    releasingCapture_ = true;
    ReleaseCapture();
    releasingCapture_ = false;
  }
}

void MonthCalendarControl::OnLeftButtonUp(WPARAM wParam, LPARAM lParam) {
  // The capture goes before the day event: the host's subroutine may open
  // a dialog, which must not find the mouse held by us.
  RelayToTooltip(WM_LBUTTONUP, wParam, lParam);
  if (GetCapture() == hwnd_) {
    releasingCapture_ = true;
    ReleaseCapture();
    releasingCapture_ = false;
  }
  calendar_.MouseUp(Layout(), MouseButton::Left, PointOf(lParam), (wParam & MK_SHIFT) != 0);
}

void MonthCalendarControl::OnMouseMove(WPARAM wParam, LPARAM lParam) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
  }
  calendar_.MouseMove(Layout(), PointOf(lParam));
  if (tooltip_ == nullptr && !WindowGone()) {
    if (BrowseButtonOf(calendar_.Hover().part)) CreateTooltips();
  }
  RelayToTooltip(WM_MOUSEMOVE, wParam, lParam);
}

// The tooltip learns of the pointer from us rather than by subclassing the
// window, which under Wine would add a window-property lookup in the server
// to every message the calendar receives.
void MonthCalendarControl::RelayToTooltip(UINT message, WPARAM wParam, LPARAM lParam) {
  if (tooltip_ == nullptr || WindowGone()) return;
  MSG relayed{hwnd_, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
  relayed.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(hwnd_, &relayed.pt);
  SendMessageA(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void MonthCalendarControl::CreateTooltips() {
  INITCOMMONCONTROLSEX init{sizeof init, ICC_BAR_CLASSES};
  InitCommonControlsEx(&init);
  tooltip_ =
      CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, ModuleInstance(), nullptr);
  if (tooltip_ == nullptr) return;
  for (UINT_PTR id = 0; id < layout_.browse.size(); ++id) {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;  // understood by every comctl32
    tool.hwnd = hwnd_;
    tool.uId = id + 1;
    tool.rect = ToRECT(layout_.browse[id]);
    tool.lpszText = const_cast<char*>(calendar_.BrowseHints()[id].c_str());
    SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void MonthCalendarControl::UpdateTooltips() {
  if (tooltip_ == nullptr) return;
  for (UINT_PTR id = 0; id < layout_.browse.size(); ++id) {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = hwnd_;
    tool.uId = id + 1;
    tool.rect = ToRECT(layout_.browse[id]);
    SendMessageA(tooltip_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace orbidate
