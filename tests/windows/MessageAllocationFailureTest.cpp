// Refused allocations inside the calendar's own messages, through the real
// DLL (RefusedAllocation.h): a paint after a font change, a day click, a
// browse click, a list opening, the windows' last message (WM_NCDESTROY).
// Whatever a message gave up half-way, deleting the calendar removes its
// window, the library unloads, and no window, GDI object or heap block of
// the plug-in is left; a paint that gave up is still ended (the window is
// validated, so WM_PAINT does not come back until memory returns), and the
// picture it left half-drawn in the shared buffer is never copied out again.
#include <windows.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calendar/GdiCounter.h"
#include "host/ScreenCapture_win.h"
#include "monthcal/MonthCalendarControl_win.h"
#include "soak/HeapCounter.h"
#include "support/HostWindow.h"
#include "support/ImportPatch.h"
#include "support/LoadedPlugin.h"
#include "support/RefusedAllocation.h"
#include "support/TestHarness.h"
#include "support/TestHost.h"

using namespace orbidate;
using namespace orbidate::wintest;

namespace {

const std::vector<std::string> kCreate = {"Rect", "Create", "Mo|Tu|We|Th|Fr|Sa|Su"};
const std::vector<std::string> kDelete = {"Rect", "Delete", ""};
const std::vector<std::string> kFont = {"Rect", "Arial|clRed|14|fsBold fsItalic|204"};

BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM count) {
  ++*reinterpret_cast<int *>(count);
  EnumChildWindows(window, CountWindowAndChildren, count);
  return TRUE;
}

// Every window of this thread, top-level or not.
int ThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindowAndChildren, reinterpret_cast<LPARAM>(&count));
  return count;
}

bool PluginLoaded() {
  const std::string path = PluginPath();
  return GetModuleHandleA(path.substr(path.find_last_of("\\/") + 1).c_str()) != nullptr;
}

HWND CalendarOf(HWND rectangle) { return GetWindow(rectangle, GW_CHILD); }
HWND ControlOf(HWND rectangle) { return GetWindow(CalendarOf(rectangle), GW_CHILD); }

// The pointer comes to the middle of a rectangle the control answered for,
// presses and lets go there, and the control paints what changed: all sent,
// so that everything runs before the call returns.
void ClickAndPaint(HWND control, UINT question, WPARAM which) {
  RECT r{};
  CHECK(SendMessageA(control, question, which, reinterpret_cast<LPARAM>(&r)) != 0);
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(control, WM_MOUSEMOVE, 0, at);
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(control, WM_LBUTTONUP, 0, at);
  UpdateWindow(control);
}

void OpenMonthList(HWND control) {
  ClickAndPaint(control, kCalendarGetPartRect, static_cast<WPARAM>(CalendarPart::MonthName));
}

// Month names too long to be kept inside a string object: painting the open
// list copies each of them, an allocation in the middle of the drawing.
const std::string kLongMonthNames =
    "January of the year|February of the year|March of the year|April of the "
    "year|May of the year|June of the "
    "year|July of the year|August of the year|September of the year|October of "
    "the year|November of the "
    "year|December of the year";

WPARAM DayOf(int year, unsigned month, unsigned day) {
  const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
  return static_cast<WPARAM>(std::chrono::sys_days(date).time_since_epoch().count());
}

// What the control paints, through its own WM_PRINTCLIENT.
std::vector<std::uint8_t> Pixels(HWND control) {
  const std::optional<host::RgbImage> image = host::CapturePrintedClient(control);
  CHECK(image.has_value());
  return image ? image->rgb : std::vector<std::uint8_t>();
}

// A host with one calendar (March 2020) in a rectangle, the plug-in's heap
// blocks and GDI objects counted from its load on, and the refusing
// allocator in front of the heap counter.
struct Session {
  Session() {
    if (!plugin.Loaded()) return;
    heap.emplace(plugin.Module());
    gdi.emplace(plugin.Module());
    refusal.emplace(plugin.Module());
    host.RegisterWith(plugin.Entry());
    window.AnswerFor(host);
    rect = window.AddRectangle("Rect", 20, 20, 240, 220);
    windowsBefore = ThreadWindows();
    created = Exec(1, kCreate) && Exec(11, {"Rect", "3"}) && Exec(12, {"Rect", "2020"});
    UpdateWindow(window.Window());
  }
  bool Ready() const { return created && refusal->Active(); }
  bool Exec(std::int32_t id, const std::vector<std::string> &texts) { return ExecAction(plugin.Entry(), id, texts); }
  HWND Control() const { return ControlOf(rect); }

  // Deletes the calendar, sends message 2 and unloads the library: nothing
  // of the plug-in may be left.
  void DeleteAndUnload() {
    Exec(1, kDelete);
    Pump();
    CHECK(CalendarOf(rect) == nullptr);
    // A window left behind would keep a window procedure in the unloaded
    // code: it goes now, so that a failure is reported rather than a crash.
    if (HWND left = CalendarOf(rect)) DestroyWindow(left);
    plugin.Entry().message(kMessageDestroyCalendars);
    plugin.Unload();
    Pump();
    CHECK(!PluginLoaded());
    CHECK_EQ(ThreadWindows(), windowsBefore);
    CHECK_EQ(heap->LiveBlocks(), 0u);
    CHECK_EQ(gdi->Live(), 0u);
  }

  HostWindow window;
  LoadedPlugin plugin;
  TestHost host;
  std::optional<HeapCounter> heap;
  std::optional<GdiCounter> gdi;
  std::optional<RefusedAllocation> refusal;
  HWND rect = nullptr;
  int windowsBefore = 0;
  bool created = false;
};

// Refuses allocations only while a window of the plug-in handles
// WM_NCDESTROY.
RefusedAllocation *gInsideNcDestroy = nullptr;
HHOOK gBefore = nullptr, gAfter = nullptr;

bool OursGoing(HWND window, UINT message) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return message == WM_NCDESTROY && std::string(name).rfind("Orbidate", 0) == 0;
}

LRESULT CALLBACK BeforeMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
  if (code == HC_ACTION && OursGoing(sent->hwnd, sent->message)) gInsideNcDestroy->Resume();
  return CallNextHookEx(gBefore, code, wParam, lParam);
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto *sent = reinterpret_cast<const CWPRETSTRUCT *>(lParam);
  if (code == HC_ACTION && OursGoing(sent->hwnd, sent->message)) gInsideNcDestroy->Pause();
  return CallNextHookEx(gAfter, code, wParam, lParam);
}

void DeleteWithRefusalsInNcDestroy(Session &s) {
  gInsideNcDestroy = &*s.refusal;
  s.refusal->Pause();
  gBefore = SetWindowsHookExA(WH_CALLWNDPROC, BeforeMessage, nullptr, GetCurrentThreadId());
  gAfter = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
  CHECK(gBefore != nullptr && gAfter != nullptr);
  s.Exec(1, kDelete);
  UnhookWindowsHookEx(gBefore);
  UnhookWindowsHookEx(gAfter);
}

struct MessageCase {
  const char *what;
  void (*prepare)(Session &);  // before the refusal is armed
  void (*provoke)(Session &);  // with it armed
};

// clang-format off
const MessageCase kMessageCases[] = {
    {"WM_PAINT after a font change",
     [](Session& s) { s.Exec(3, kFont); },
     [](Session& s) { UpdateWindow(s.Control()); }},
    {"a day click",
     [](Session& s) { s.Exec(10, {"Rect", "SubroutineOfTheChosenDates", "VariableOfTheChosenDates"}); },
     [](Session& s) { ClickAndPaint(s.Control(), kCalendarGetDayRect, DayOf(2020, 3, 18)); }},
    {"a browse click",
     [](Session&) {},
     [](Session& s) { ClickAndPaint(s.Control(), kCalendarGetPartRect, static_cast<WPARAM>(CalendarPart::NextMonth)); }},
    {"a list opening",
     [](Session& s) { s.Exec(2, {"Rect", kLongMonthNames}); },
     [](Session& s) { OpenMonthList(s.Control()); }},
    // Nothing allocates there today (window_thunk_test throws there
    // instead); should something come to, its refusals are tried here.
    {"WM_NCDESTROY",
     [](Session&) {},
     DeleteWithRefusalsInNcDestroy},
};
// clang-format on

}  // namespace

TEST_CASE(ARefusalInsideAMessageLeavesNothingBehind) {
  for (const MessageCase &c : kMessageCases) {
    SCOPE("message", c.what);
    int total = 0;
    {
      Session s;
      REQUIRE(s.Ready());
      c.prepare(s);
      s.refusal->Arm(INT_MAX);
      c.provoke(s);
      s.refusal->Disarm();
      total = s.refusal->Count();
      s.DeleteAndUnload();
    }
    std::printf("%s: %d allocations\n", c.what, total);
    for (int k : RefusalPoints(total, 12, 8)) {
      SCOPE("refused allocation", k);
      Session s;
      REQUIRE(s.Ready());
      c.prepare(s);
      s.refusal->Arm(k);
      c.provoke(s);
      s.refusal->Disarm();
      CHECK(s.refusal->Refused());
      s.DeleteAndUnload();
    }
  }
}

namespace {

// Counts the plug-in's BeginPaint and EndPaint calls.
using BeginPaintFn = HDC(WINAPI *)(HWND, PAINTSTRUCT *);
using EndPaintFn = BOOL(WINAPI *)(HWND, const PAINTSTRUCT *);
BeginPaintFn gBeginPaint = nullptr;
EndPaintFn gEndPaint = nullptr;
int gPaintsBegun = 0, gPaintsEnded = 0;

HDC WINAPI CountedBeginPaint(HWND window, PAINTSTRUCT *paint) {
  ++gPaintsBegun;
  return gBeginPaint(window, paint);
}

BOOL WINAPI CountedEndPaint(HWND window, const PAINTSTRUCT *paint) {
  ++gPaintsEnded;
  return gEndPaint(window, paint);
}

struct PaintCounter {
  explicit PaintCounter(HMODULE plugin)
      : begin(plugin, "user32.dll", "BeginPaint", reinterpret_cast<void *>(&CountedBeginPaint)),
        end(plugin, "user32.dll", "EndPaint", reinterpret_cast<void *>(&CountedEndPaint)) {
    gBeginPaint = reinterpret_cast<BeginPaintFn>(begin.Original());
    gEndPaint = reinterpret_cast<EndPaintFn>(end.Original());
    gPaintsBegun = gPaintsEnded = 0;
  }
  ImportPatch begin, end;
};

}  // namespace

// A second calendar, its month list open, paints and gives up half-way
// while the first calendar's picture is the shared buffer's latest.
TEST_CASE(APaintThatGaveUpIsEndedAndItsHalfPictureNeverShown) {
  auto run = [](Session &s, int refuseAt) {
    const HWND rect2 = s.window.AddRectangle("Rect2", 280, 20, 240, 220);
    REQUIRE(s.Exec(1, {"Rect2", "Create", ""}));
    REQUIRE(s.Exec(2, {"Rect2", kLongMonthNames}));
    UpdateWindow(s.window.Window());
    const HWND first = s.Control(), second = ControlOf(rect2);
    OpenMonthList(second);
    REQUIRE(s.Exec(4, {"Rect2", "Courier New|clBlue|11|fsBold|204"}));
    const std::vector<std::uint8_t> shown = Pixels(first);
    const PaintCounter paints(s.plugin.Module());
    s.refusal->Arm(refuseAt);
    UpdateWindow(second);
    s.refusal->Disarm();
    // Ended all the same, and validated: no WM_PAINT comes back while
    // memory is short.
    CHECK_EQ(gPaintsBegun, 1);
    CHECK_EQ(gPaintsEnded, 1);
    CHECK(!GetUpdateRect(second, nullptr, FALSE));
    // Nothing of the half picture is copied out as the first calendar's.
    CHECK(Pixels(first) == shown);
    return s.refusal->Count();
  };
  int total = 0;
  {
    Session s;
    REQUIRE(s.Ready());
    total = run(s, INT_MAX);
  }
  std::printf("the paint makes %d allocations\n", total);
  for (int k : RefusalPoints(total, 12, 8)) {
    SCOPE("refused allocation", k);
    Session s;
    REQUIRE(s.Ready());
    run(s, k);
    CHECK(s.refusal->Refused());
  }
}

int main(int argc, char **argv) { return RunAll(argc, argv); }
