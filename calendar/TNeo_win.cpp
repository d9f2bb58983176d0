#include "calendar/TNeo_win.h"

#include "calendar/RectangleWindow.h"
#include "plugin/HostCallbacks.h"

namespace orbidate {
namespace {

class Win32CalendarForms final : public CalendarFormFactory {
 public:
  CalendarForm* Create(std::uintptr_t parent, std::string_view rectangleName) override {
    HWND rectangle = reinterpret_cast<HWND>(parent);
    // A number that is not a window would leave the form's window without a
    // parent: make nothing rather than a stray top-level window.
    if (!IsWindow(rectangle)) return nullptr;
    // Made at the size of the rectangle's client area rather than sized
    // afterwards, and shown without a change of z-order, both of which
    // would cost more than the rest of the creation under Wine.
    RECT client{};
    GetClientRect(rectangle, &client);
    TNeo* form = TImageForm::CreateSized<TNeo>(rectangle, {client.right - client.left, client.bottom - client.top},
                                               std::string(rectangleName));
    if (form == nullptr) return nullptr;
    // A new child window goes below its siblings: the calendar comes to the
    // top of the rectangle's other windows, should it have any.
    HWND handle = form->Handle();
    if (GetWindow(handle, GW_HWNDPREV) != nullptr) {
      SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return form;
  }

  void Show(CalendarForm& form) override { ShowWindow(static_cast<TNeo&>(form).Handle(), SW_SHOW); }

  std::chrono::year_month_day Today() override {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return std::chrono::year_month_day(std::chrono::year(now.wYear), std::chrono::month(now.wMonth),
                                       std::chrono::day(now.wDay));
  }
};

Win32CalendarForms gSystemCalendarForms;

}  // namespace

CalendarFormFactory& SystemCalendarForms() { return gSystemCalendarForms; }

void TNeo::ReattachCalendar(LPARAM lParam) {
  if (lParam != kHostReattachLParam || DestroyPending()) return;
  // An unreadable answer (or no host callback) leaves the window as it is.
  const auto answer = AskRectangleWindow(CallbackHost(), rectangleName_);
  if (!answer) return;
  HWND rectangle = reinterpret_cast<HWND>(*answer);
  RECT client{};
  HWND parent = GetParent(Handle());
  if (parent == nullptr || !GetClientRect(parent, &client)) {
    if (!IsWindow(rectangle) || !GetClientRect(rectangle, &client)) return;
  }
  SetWindowPos(Handle(), nullptr, 0, 0, client.right - client.left, client.bottom - client.top, SWP_SHOWWINDOW);
  // Handle 0 (or a number that is no window) would make the form's window a
  // top-level window: it stays where it is.
  if (IsWindow(rectangle) && rectangle != parent) SetParent(Handle(), rectangle);
}

}  // namespace orbidate
