// The calendar form in a parent window of its own, as the create action
// leaves it, with a host that records its calls: the fixture of the Windows
// tests of the calendar form and its window.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "calendar/GdiCounter.h"
#include "calendar/TImageForm_win.h"
#include "host/PngWriter.h"
#include "host/ScreenCapture_win.h"
#include "support/ReferenceImage.h"
#include "support/TestHarness.h"

namespace orbidate::calendartest {

using namespace orbidate::wintest;
using namespace std::chrono;

struct RecordedHost final : Host {
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onRunScript;
  void SetVar(std::string_view name, std::string_view value) override {
    calls.push_back("SetVar " + std::string(name) + "=" + std::string(value));
  }
  void RunScript(std::string_view command) override {
    calls.push_back("RunScript " + std::string(command));
    if (onRunScript) onRunScript(std::string(command));
  }
  std::optional<bool> InterfaceAccess(std::int32_t, HostSlot*) override { return std::nullopt; }
};

inline int gParentContextMenus = 0;

inline LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU) ++gParentContextMenus;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

inline HWND MakeParent(int width, int height) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ParentProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "CalendarTestParent";
    RegisterClassA(&windowClass);
    registered = true;
  }
  RECT frame{0, 0, width, height};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND hwnd = CreateWindowA("CalendarTestParent", "Calendar test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  return hwnd;
}

inline void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

inline const ShortDateFormat& Format() {
  static const ShortDateFormat format("dd.MM.yyyy", UserLocaleNames());
  return format;
}

// A calendar filling a parent window, as the create action leaves it.
struct Fixture {
  explicit Fixture(int width = 219, int height = 206) {
    parent = MakeParent(width, height);
    form = TImageForm::Create(parent, host, Format());
    REQUIRE(form != nullptr);
    RECT client;
    GetClientRect(parent, &client);
    SetWindowPos(form->Handle(), nullptr, 0, 0, client.right, client.bottom, SWP_SHOWWINDOW);
    CHECK(form->PlannerCalendar.SetDate(year(2019) / November / day(30)));
    UpdateWindow(form->Handle());
    Pump();
  }
  ~Fixture() {
    if (form != nullptr) form->Destroy();
    DestroyWindow(parent);
    Pump();
  }
  HWND Control() const { return form->Calendar()->Handle(); }

  POINT DayPoint(int y, unsigned m, unsigned d) {
    RECT r{};
    const DayNumber day = ToDayNumber(year(y) / month(m) / std::chrono::day(d));
    CHECK(SendMessageA(Control(), kCalendarGetDayRect, static_cast<WPARAM>(day), reinterpret_cast<LPARAM>(&r)) != 0);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  POINT PartPoint(CalendarPart part) {
    RECT r{};
    CHECK(SendMessageA(Control(), kCalendarGetPartRect, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(&r)) != 0);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  POINT ItemPoint(int item) {
    RECT r{};
    CHECK(SendMessageA(Control(), kCalendarGetListItemRect, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r)) !=
          0);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  void Send(UINT message, POINT p, WPARAM keys = 0) { SendMessageA(Control(), message, keys, MAKELPARAM(p.x, p.y)); }
  void Click(POINT p, WPARAM keys = 0) {
    Send(WM_MOUSEMOVE, p, keys);
    Send(WM_LBUTTONDOWN, p, keys | MK_LBUTTON);
    Send(WM_LBUTTONUP, p, keys);
  }

  RecordedHost host;
  HWND parent = nullptr;
  TImageForm* form = nullptr;
};

using Calls = std::vector<std::string>;

inline int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// Writes what the control paints as calendar-<name>.png and compares it with
// the reference image of that name (`compare`: the large one is only looked
// at, to keep the references small). The references are drawn at 96 dpi: on
// a display of another DPI the shot is only written.
inline void Screenshot(Fixture& f, const std::string& name, bool compare = true) {
  const std::optional<host::RgbImage> shot = host::CapturePrintedClient(f.Control());
  REQUIRE(shot.has_value());
  CHECK(host::WritePng("calendar-" + name + ".png", shot->width, shot->height, shot->rgb));
  if (compare && ScreenDpi() == 96) {
    CHECK(MatchesReference(*shot, std::string(ORBIDATE_REFERENCE_DIR) + "/calendar-" + name + ".png"));
  }
}

}  // namespace orbidate::calendartest
