// Calendars in host rectangles through the real entry points: embedding,
// names, re-attachment, the typical run with real mouse messages, and the
// robustness cases (deleting or re-creating a calendar from inside its own
// event, message 2 from inside an event, unloading with live calendars).
#include <windows.h>

#include <oleacc.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "calendar/GdiCounter.h"
#include "monthcal/MonthCalendarControl_win.h"
#include "plugin/OleaccLibrary_win.h"
#include "support/HostWindow.h"
#include "support/LoadedPlugin.h"
#include "support/TestHarness.h"
#include "support/TestHost.h"

using namespace orbidate;
using namespace orbidate::wintest;

namespace {

BOOL CALLBACK CountOne(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK CountVisible(HWND window, LPARAM count) {
  if (IsWindowVisible(window)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

int CountWindows(HWND parent) {
  int count = 0;
  EnumChildWindows(parent, CountOne, reinterpret_cast<LPARAM>(&count));
  return count;
}

// Visible top-level windows of this thread (a tooltip window of the
// calendar's browse buttons is top-level but hidden until it shows a hint).
int CountThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountVisible, reinterpret_cast<LPARAM>(&count));
  return count;
}

bool Exec(const LoadedPlugin& plugin, std::int32_t id, const std::vector<std::string>& texts) {
  return ExecAction(plugin.Entry(), id, texts);
}

HWND CalendarOf(HWND rectangle) { return GetWindow(rectangle, GW_CHILD); }
HWND ControlOf(HWND rectangle) { return GetWindow(CalendarOf(rectangle), GW_CHILD); }

std::chrono::year_month_day Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return std::chrono::year(now.wYear) / std::chrono::month(now.wMonth) / std::chrono::day(now.wDay);
}

POINT DayPoint(HWND control, std::chrono::year_month_day date) {
  RECT r{};
  const auto day = static_cast<WPARAM>(std::chrono::sys_days(date).time_since_epoch().count());
  CHECK(SendMessageA(control, kCalendarGetDayRect, day, reinterpret_cast<LPARAM>(&r)) != 0);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Click(HWND control, POINT at, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
  PostMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  PostMessageA(control, down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(at.x, at.y));
  Pump();
  PostMessageA(control, up, 0, MAKELPARAM(at.x, at.y));
  Pump();
}

// The date as the user's short date format writes it: the system's own
// formatter is the independent oracle here.
std::string ShortDate(std::chrono::year_month_day date) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(static_cast<int>(date.year()));
  st.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
  st.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
  char buffer[64] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, buffer, sizeof buffer);
  return buffer;
}

// The plug-in's module if it is loaded in this process.
HMODULE PluginLoaded() {
  const std::string path = PluginPath();
  return GetModuleHandleA(path.substr(path.find_last_of("\\/") + 1).c_str());
}

// Waits until the plug-in's module is gone from the process (an object a
// client held may keep it a moment after its last Release); false if it
// stays.
bool WaitUntilUnloaded() {
  for (int i = 0; i < 250 && PluginLoaded() != nullptr; ++i) {
    Pump();
    Sleep(20);
  }
  return PluginLoaded() == nullptr;
}

VARIANT Child(LONG id) {
  VARIANT v{};
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// The object a WM_GETOBJECT answer carries, as a client in this process
// gets it (the accessibility library is not linked: the plug-in loads it at
// the first request); null when there is none.
IAccessible* ObjectFromAnswer(LRESULT answer) {
  using ObjectFromLresultFn = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);
  HMODULE oleacc = GetModuleHandleA("oleacc.dll");
  auto objectFromLresult = reinterpret_cast<ObjectFromLresultFn>(
      reinterpret_cast<void*>(oleacc != nullptr ? GetProcAddress(oleacc, "ObjectFromLresult") : nullptr));
  IAccessible* object = nullptr;
  if (answer <= 0 || objectFromLresult == nullptr ||
      objectFromLresult(answer, kAccessibleInterfaceId, 0, reinterpret_cast<void**>(&object)) != S_OK) {
    return nullptr;
  }
  return object;
}

// The calendar's object.
IAccessible* AccessibleOf(HWND control) {
  return ObjectFromAnswer(SendMessageA(control, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)));
}

struct Fixture {
  Fixture() {
    host.RegisterWith(plugin.Entry());
    window.AnswerFor(host);
    rect1 = window.AddRectangle("Rect1", 20, 20, 240, 220);
  }
  ~Fixture() { plugin.Entry().message(2); }
  LoadedPlugin plugin;
  TestHost host;
  HostWindow window;
  HWND rect1 = nullptr;
};

}  // namespace

TEST_CASE(CreateEmbedsTheCalendarAsAChildFillingTheRectangle) {
  Fixture f;
  REQUIRE(f.plugin.Loaded());
  const int topLevelBefore = CountThreadWindows();
  REQUIRE(Exec(f.plugin, 1, {"Rect1", "Create", "Mo|Tu|We|Th|Fr|Sa|Su"}));
  CHECK_EQ(CountThreadWindows(), topLevelBefore);
  const HWND calendar = CalendarOf(f.rect1);
  REQUIRE(calendar != nullptr);
  CHECK(GetParent(calendar) == f.rect1);
  CHECK(IsWindowVisible(calendar));
  RECT client{}, window{};
  GetClientRect(f.rect1, &client);
  GetWindowRect(calendar, &window);
  MapWindowPoints(nullptr, f.rect1, reinterpret_cast<POINT*>(&window), 2);
  CHECK_EQ(window.left, 0);
  CHECK_EQ(window.top, 0);
  CHECK_EQ(window.right, client.right);
  CHECK_EQ(window.bottom, client.bottom);
  REQUIRE(f.host.calls.size() >= 1u);
  CHECK_EQ(f.host.calls[0].kind, "InterfaceAccess");
  CHECK_EQ(f.host.calls[0].first, "7");
  CHECK_EQ(f.host.calls[0].second, "Rect1");
}

// A rectangle that holds windows of its own shows the calendar above them,
// its control filling it.
TEST_CASE(TheCalendarLiesAboveTheRectanglesOwnWindows) {
  Fixture f;
  REQUIRE(f.plugin.Loaded());
  RECT client{};
  GetClientRect(f.rect1, &client);
  HWND own = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom, f.rect1,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
  REQUIRE(own != nullptr);
  for (int round = 0; round < 2; ++round) {  // made, then made anew in place of the first
    SCOPE(round == 0 ? "first" : "again");
    REQUIRE(Exec(f.plugin, 1, {"Rect1", "Create", ""}));
    const HWND calendar = CalendarOf(f.rect1);
    REQUIRE(calendar != nullptr && calendar != own);
    CHECK(IsWindowVisible(calendar));
    RECT inner{};
    GetClientRect(ControlOf(f.rect1), &inner);
    CHECK_EQ(inner.right, client.right);
    CHECK_EQ(inner.bottom, client.bottom);
  }
  DestroyWindow(own);
}

// A host that never meets a screen reader never loads the accessibility
// library; the first request loads it from the system folder, starting COM
// on the thread where the host had not, and answers with the calendar.
TEST_CASE(TheAccessibilityLibraryLoadsAtTheFirstRequestOnly) {
  REQUIRE(WaitUntilUnloaded());
  {
    Fixture f;
    REQUIRE(f.plugin.Loaded());
    REQUIRE(Exec(f.plugin, 1, {"Rect1", "Create", ""}));
    Pump();
    CHECK(GetModuleHandleA("oleacc.dll") == nullptr);
    const HWND control = ControlOf(f.rect1);
    CHECK_EQ(SendMessageA(control, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_WINDOW)), 0);
    CHECK(GetModuleHandleA("oleacc.dll") == nullptr);
    const LRESULT answer = SendMessageA(control, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    CHECK(answer > 0);
    HMODULE oleacc = GetModuleHandleA("oleacc.dll");
    REQUIRE(oleacc != nullptr);
    char path[MAX_PATH] = {}, system[MAX_PATH] = {};
    GetModuleFileNameA(oleacc, path, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    CHECK_EQ(CharLowerA(path), std::string(CharLowerA(system)) + "\\oleacc.dll");
    // The answer is the calendar's object.
    IAccessible* object = ObjectFromAnswer(answer);
    REQUIRE(object != nullptr);
    LONG children = 0;
    CHECK(object->get_accChildCount(&children) == S_OK);
    CHECK_EQ(children, 55);
    object->Release();
  }
  // The object held the library; it goes a moment after the object.
  CHECK(WaitUntilUnloaded());
}

TEST_CASE(NamesAndHostAnswers) {
  Fixture f;
  REQUIRE(f.plugin.Loaded());
  REQUIRE(Exec(f.plugin, 1, {"Rect1", "Create", ""}));
  CHECK(Exec(f.plugin, 9, {"RECT1", "True"}));
  CHECK(Exec(f.plugin, 1, {"rect1", "Delete", ""}));
  CHECK(CalendarOf(f.rect1) == nullptr);
  CHECK(!Exec(f.plugin, 9, {"Rect1", "True"}));
  // A number that is not a window: nothing made, no stray top-level window.
  const int topLevelBefore = CountThreadWindows();
  f.host.answer = [](std::int32_t, const std::string&, std::string& out) {
    out = "12345";
    return true;
  };
  CHECK(!Exec(f.plugin, 1, {"Rect1", "Create", ""}));
  CHECK_EQ(CountThreadWindows(), topLevelBefore);
  f.host.answer = [](std::int32_t, const std::string&, std::string& out) {
    out = "0";
    return true;
  };
  CHECK(Exec(f.plugin, 1, {"Rect1", "Create", ""}));
  f.host.answer = [](std::int32_t, const std::string&, std::string& out) {
    out = "";
    return true;
  };
  CHECK(!Exec(f.plugin, 1, {"Rect1", "Create", ""}));
  CHECK(CalendarOf(f.rect1) == nullptr);
}

TEST_CASE(ReattachesOnlyOnLParamFour) {
  Fixture f;
  REQUIRE(f.plugin.Loaded());
  REQUIRE(Exec(f.plugin, 1, {"Rect1", "Create", ""}));
  const HWND calendar = CalendarOf(f.rect1);
  MoveWindow(f.rect1, 20, 20, 400, 300, TRUE);
  RECT before{}, after{};
  GetClientRect(calendar, &before);
  SendMessageA(calendar, kHostReattachMessage, 0, 3);
  GetClientRect(calendar, &after);
  CHECK_EQ(after.right, before.right);
  SendMessageA(calendar, kHostReattachMessage, 0, kHostReattachLParam);
  GetClientRect(calendar, &after);
  CHECK_EQ(after.right, 400);
  CHECK_EQ(after.bottom, 300);
  // Into another rectangle when the host answers with its window.
  HWND rect2 = f.window.AddRectangle("Other", 300, 20, 200, 180);
  f.host.answer = [&](std::int32_t, const std::string&, std::string& out) {
    out = std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(rect2)));
    return true;
  };
  SendMessageA(calendar, kHostReattachMessage, 0, kHostReattachLParam);
  CHECK(GetParent(calendar) == rect2);
}

TEST_CASE(TheTypicalRunWithRealMouseMessages) {
  Fixture f;
  REQUIRE(f.plugin.Loaded());
  REQUIRE(Exec(f.plugin, 1, {"Rect1", "Create", "Mo|Tu|We|Th|Fr|Sa|Su"}));
  REQUIRE(Exec(f.plugin, 10, {"Rect1", "Day Chosen", "Dates"}));
  Pump();
  f.host.calls.clear();
  const auto today = Today();
  const auto tomorrow = std::chrono::year_month_day(std::chrono::sys_days(today) + std::chrono::days(1));
  const HWND control = ControlOf(f.rect1);
  REQUIRE(control != nullptr);
  Click(control, DayPoint(control, tomorrow));
  REQUIRE_EQ(f.host.calls.size(), 2u);
  CHECK_EQ(f.host.calls[0].kind, "SetVar");
  CHECK_EQ(f.host.calls[0].first, "Dates");
  CHECK_EQ(f.host.calls[0].second, ShortDate(tomorrow));
  CHECK_EQ(f.host.calls[1].kind, "RunScript");
  CHECK_EQ(f.host.calls[1].first, "GoSub \"Day Chosen\"");
  // A right click runs only the right-click subroutine.
  REQUIRE(Exec(f.plugin, 18, {"Rect1", "Menu"}));
  f.host.calls.clear();
  Click(control, DayPoint(control, today), WM_RBUTTONDOWN, WM_RBUTTONUP);
  REQUIRE_EQ(f.host.calls.size(), 1u);
  CHECK_EQ(f.host.calls[0].first, "GoSub \"Menu\"");
}

TEST_CASE(TheHostMayDeleteOrRecreateTheCalendarFromInsideItsEvent) {
  struct Case {
    const char* what;
    std::vector<std::string> action;  // id first
    bool calendarAfter;
  };
  const Case cases[] = {
      {"delete", {"1", "Rect1", "Delete", ""}, false},
      {"re-create", {"1", "Rect1", "Create", ""}, true},
      {"message 2", {}, false},
  };
  for (const Case& c : cases) {
    SCOPE(c.what);
    Fixture f;
    REQUIRE(f.plugin.Loaded());
    REQUIRE(Exec(f.plugin, 1, {"Rect1", "Create", ""}));
    REQUIRE(Exec(f.plugin, 10, {"Rect1", "Sub", "Var"}));
    const HWND first = CalendarOf(f.rect1);
    f.host.onRunScript = [&](const std::string&) {
      if (c.action.empty()) {
        f.plugin.Entry().message(2);
      } else {
        Exec(f.plugin, std::stoi(c.action[0]), {c.action[1], c.action[2], c.action[3]});
      }
    };
    const HWND control = ControlOf(f.rect1);
    Click(control, DayPoint(control, Today()));
    f.host.onRunScript = nullptr;
    Pump();
    CHECK(!IsWindow(first));
    CHECK_EQ(CalendarOf(f.rect1) != nullptr, c.calendarAfter);
    CHECK_EQ(Exec(f.plugin, 9, {"Rect1", "True"}), c.calendarAfter);
  }
}

TEST_CASE(UnloadingWithLiveCalendarsLeavesNoWindowBehind) {
  HostWindow window;
  HWND rect = window.AddRectangle("Rect1", 20, 20, 240, 220);
  {
    LoadedPlugin plugin;
    REQUIRE(plugin.Loaded());
    TestHost host;
    host.RegisterWith(plugin.Entry());
    window.AnswerFor(host);
    REQUIRE(Exec(plugin, 1, {"Rect1", "Create", ""}));
    REQUIRE(CalendarOf(rect) != nullptr);
    plugin.Unload();
  }
  CHECK(CalendarOf(rect) == nullptr);
  InvalidateRect(window.Window(), nullptr, TRUE);
  Pump();
  // And the library loads and works again.
  LoadedPlugin again;
  REQUIRE(again.Loaded());
  TestHost host;
  host.RegisterWith(again.Entry());
  window.AnswerFor(host);
  CHECK(Exec(again, 1, {"Rect1", "Create", ""}));
  CHECK(CalendarOf(rect) != nullptr);
  again.Entry().message(2);
}

// A screen reader may hold the calendar's object after the host has sent
// message 2 and unloaded the library: its calls, its Release included, find
// our code still there and answer that the object is gone; the library goes
// after the last Release. Loaded again meanwhile, it works as after a fresh
// load.
TEST_CASE(AClientsObjectKeepsTheLibraryUntilItsLastRelease) {
  REQUIRE(WaitUntilUnloaded());
  HostWindow window;
  const HWND rect = window.AddRectangle("Rect1", 20, 20, 240, 220);
  IAccessible* held = nullptr;
  HMODULE first = nullptr;
  {
    LoadedPlugin plugin;
    REQUIRE(plugin.Loaded());
    first = plugin.Module();
    TestHost host;
    host.RegisterWith(plugin.Entry());
    window.AnswerFor(host);
    REQUIRE(Exec(plugin, 1, {"Rect1", "Create", ""}));
    held = AccessibleOf(ControlOf(rect));
    REQUIRE(held != nullptr);
    CHECK(Exec(plugin, 1, {"Rect1", "Delete", ""}));
    plugin.Entry().message(2);
    plugin.Unload();
  }
  Sleep(500);
  Pump();
  CHECK(PluginLoaded() == first);
  BSTR name = nullptr;
  CHECK(held->get_accName(Child(CHILDID_SELF), &name) == CO_E_OBJNOTCONNECTED);
  CHECK(name == nullptr);
  LONG left = 0, top = 0, width = 0, height = 0;
  CHECK(held->accLocation(&left, &top, &width, &height, Child(14)) == CO_E_OBJNOTCONNECTED);
  CHECK(held->accDoDefaultAction(Child(1)) == CO_E_OBJNOTCONNECTED);

  // Loaded again while the object holds it: the same image, whose state
  // after message 2 serves a new registration and new calendars.
  {
    LoadedPlugin plugin;
    REQUIRE(plugin.Loaded());
    CHECK(plugin.Module() == first);
    TestHost host;
    host.RegisterWith(plugin.Entry());
    window.AnswerFor(host);
    REQUIRE(Exec(plugin, 1, {"Rect1", "Create", ""}));
    REQUIRE(Exec(plugin, 10, {"Rect1", "Chosen", "Dates"}));
    const HWND control = ControlOf(rect);
    REQUIRE(control != nullptr);
    UpdateWindow(control);
    host.calls.clear();
    const auto today = Today();
    Click(control, DayPoint(control, today));
    REQUIRE_EQ(host.calls.size(), 2u);
    CHECK_EQ(host.calls[0].second, ShortDate(today));
    IAccessible* again = AccessibleOf(control);
    REQUIRE(again != nullptr);
    LONG children = 0;
    CHECK(again->get_accChildCount(&children) == S_OK);
    CHECK_EQ(children, 55);
    CHECK(held->get_accName(Child(CHILDID_SELF), &name) == CO_E_OBJNOTCONNECTED);
    again->Release();
    plugin.Entry().message(2);
  }
  Sleep(500);
  Pump();
  CHECK(PluginLoaded() == first);
  CHECK_EQ(held->Release(), 0ul);
  CHECK(WaitUntilUnloaded());
}

// The DPI the test gives the calendar's window (Wine cannot move a window to
// a display of another DPI): through the plug-in's run-time lookup of
// GetDpiForWindow, or, playing a system without that call, through the
// screen's LOGPIXELSY that the plug-in then asks GetDeviceCaps for.
UINT gWindowDpi = 96;
bool gSystemHasGetDpiForWindow = true;

constexpr UINT kDpiChangedAfterParent = 0x02E3;  // WM_DPICHANGED_AFTERPARENT, Windows 10

UINT WINAPI WindowDpiForTest(HWND) { return gWindowDpi; }

FARPROC WINAPI GetProcAddressForTest(HMODULE module, LPCSTR name) {
  if (reinterpret_cast<ULONG_PTR>(name) > 0xFFFF && std::strcmp(name, "GetDpiForWindow") == 0) {
    return gSystemHasGetDpiForWindow ? reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&WindowDpiForTest)) : nullptr;
  }
  return GetProcAddress(module, name);
}

int WINAPI GetDeviceCapsForTest(HDC dc, int index) {
  if (!gSystemHasGetDpiForWindow && (index == LOGPIXELSX || index == LOGPIXELSY)) return static_cast<int>(gWindowDpi);
  return GetDeviceCaps(dc, index);
}

RECT PartRect(HWND control, CalendarPart part) {
  RECT r{};
  CHECK(SendMessageA(control, kCalendarGetPartRect, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(&r)) != 0);
  return r;
}

// A per-monitor-aware host moves the calendar to a display of another DPI:
// the window is told (WM_DPICHANGED_AFTERPARENT), paints again, and lays
// out for its new DPI; clicks at the points it then reports choose those
// days. Where the system has no GetDpiForWindow (Windows 7 and older), the
// screen's DPI holds.
void CheckDpiChanges(bool systemHasGetDpiForWindow) {
  REQUIRE(WaitUntilUnloaded());  // a fresh load, which looks the DPI query up anew
  gSystemHasGetDpiForWindow = systemHasGetDpiForWindow;
  gWindowDpi = 96;
  Fixture f;
  REQUIRE(f.plugin.Loaded());
  ImportPatch lookup(f.plugin.Module(), "kernel32.dll", "GetProcAddress",
                     reinterpret_cast<void*>(&GetProcAddressForTest));
  ImportPatch screen(f.plugin.Module(), "gdi32.dll", "GetDeviceCaps", reinterpret_cast<void*>(&GetDeviceCapsForTest));
  REQUIRE(lookup.Active());
  REQUIRE(screen.Active());
  const HWND rect = f.window.AddRectangle("Big", 0, 0, 520, 480);
  REQUIRE(Exec(f.plugin, 1, {"Big", "Create", ""}));
  REQUIRE(Exec(f.plugin, 10, {"Big", "", "Dates"}));
  const HWND control = ControlOf(rect);
  REQUIRE(control != nullptr);
  UpdateWindow(control);
  const RECT button96 = PartRect(control, CalendarPart::NextMonth);
  const RECT year96 = PartRect(control, CalendarPart::Year);
  const auto today = Today();
  for (const UINT dpi : {144u, 192u, 96u}) {
    SCOPE("dpi", dpi);
    gWindowDpi = dpi;
    ValidateRect(control, nullptr);
    SendMessageA(control, kDpiChangedAfterParent, 0, 0);
    RECT update{};
    CHECK(GetUpdateRect(control, &update, FALSE));
    UpdateWindow(control);
    const RECT button = PartRect(control, CalendarPart::NextMonth);
    const RECT yearText = PartRect(control, CalendarPart::Year);
    const auto scaled = [dpi](LONG pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    CHECK(std::abs((button.right - button.left) - scaled(button96.right - button96.left)) <= 2);
    CHECK(std::abs((yearText.bottom - yearText.top) - scaled(year96.bottom - year96.top)) <= 3);
    CHECK(std::abs((yearText.right - yearText.left) - scaled(year96.right - year96.left)) <= 4);
    for (const unsigned d : {1u, 15u, 28u}) {
      const auto date = today.year() / today.month() / std::chrono::day(d);
      f.host.calls.clear();
      Click(control, DayPoint(control, date));
      REQUIRE_EQ(f.host.calls.size(), 1u);
      CHECK_EQ(f.host.calls[0].second, ShortDate(date));
    }
  }
}

TEST_CASE(ADpiChangeLaysTheCalendarOutForTheWindowsNewDpi) { CheckDpiChanges(true); }

TEST_CASE(WithoutGetDpiForWindowTheScreensDpiHolds) { CheckDpiChanges(false); }

// Hidden windows too: a calendar's tooltip is a top-level popup.
int CountAllThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountOne, reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST_CASE(CreateAndDeleteCyclesLeaveNoWindows) {
  Fixture f;
  REQUIRE(f.plugin.Loaded());
  const int children = CountWindows(f.window.Window());
  const int topLevel = CountAllThreadWindows();
  GdiCounter gdi(f.plugin.Module());
  std::size_t keptForTheNext = 0;
  for (int i = 0; i < 200; ++i) {
    Exec(f.plugin, 1, {"Rect1", "Create", ""});
    UpdateWindow(f.rect1);  // painted once, so that its pens, brushes and fonts exist
    Exec(f.plugin, 1, {"Rect1", "Delete", ""});
    if (i == 0) keptForTheNext = gdi.Live();
  }
  Pump();
  CHECK_EQ(CountWindows(f.window.Window()), children);
  CHECK_EQ(CountAllThreadWindows(), topLevel);
  CHECK(gdi.Created() > 0);
  // The shared fonts, brushes, pens and buffer wait for the next calendar:
  // made once, never more; message 2 frees them.
  CHECK_EQ(gdi.Live(), keptForTheNext);
  CHECK_EQ(gdi.Created(), keptForTheNext);
  f.plugin.Entry().message(2);
  CHECK_EQ(gdi.Live(), 0u);
}

int main(int argc, char** argv) { return RunAll(argc, argv); }
