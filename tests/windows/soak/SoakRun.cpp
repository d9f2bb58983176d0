#include "soak/SoakRun.h"

#include <psapi.h>

#include <chrono>
#include <cstdio>

#include "monthcal/MonthCalendarControl_win.h"
#include "support/DialogWatcher.h"

namespace orbidate::wintest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kEditorClass[] = "OrbidateFormContainer";
constexpr int kWarmUpCycles = 20;

BOOL CALLBACK CountOne(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The editor being answered: when it is activated, its button of that
// caption is pressed (posted, so that the modal loop reads it). A CBT hook
// answers at once, where a timer would wait tens of milliseconds a cycle.
const char* gAnswer = nullptr;
HHOOK gHook = nullptr;

LRESULT CALLBACK AnswerEditor(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && gAnswer != nullptr) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (ClassName(window) == kEditorClass) {
      if (HWND button = ButtonNamed(window, gAnswer)) PostMessageA(button, BM_CLICK, 0, 0);
    }
  }
  return CallNextHookEx(gHook, code, wParam, lParam);
}

// A click at the middle of today's cell of a calendar's control.
void ClickToday(HWND control) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const auto today =
      std::chrono::sys_days(std::chrono::year(now.wYear) / std::chrono::month(now.wMonth) / std::chrono::day(now.wDay));
  RECT cell{};
  SendMessageA(control, kCalendarGetDayRect, static_cast<WPARAM>(today.time_since_epoch().count()),
               reinterpret_cast<LPARAM>(&cell));
  const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(control, WM_LBUTTONUP, 0, at);
}

}  // namespace

long long SoakPhase::PrivateBytesGrowth() const {
  return static_cast<long long>(after.privateBytes) - static_cast<long long>(before.privateBytes);
}
long long SoakPhase::HeapBlocksGrowth() const {
  return static_cast<long long>(after.heapBlocks) - static_cast<long long>(before.heapBlocks);
}
long long SoakPhase::GdiObjectsGrowth() const {
  return static_cast<long long>(after.gdiObjects) - static_cast<long long>(before.gdiObjects);
}
int SoakPhase::WindowsGrowth() const { return after.windows - before.windows; }

std::string SoakPhase::Describe() const {
  char text[600];
  std::snprintf(text, sizeof text,
                "%s: %d cycles, %.1f us each\n"
                "  private bytes %zu -> %zu (%+lld); the plug-in's heap blocks %zu -> %zu (bytes %zu -> %zu),\n"
                "  GDI objects %zu -> %zu; windows %d -> %d",
                what.c_str(), cycles, microsecondsPerCycle, before.privateBytes, after.privateBytes,
                PrivateBytesGrowth(), before.heapBlocks, after.heapBlocks, before.heapBytes, after.heapBytes,
                before.gdiObjects, after.gdiObjects, before.windows, after.windows);
  return text;
}

SoakHost::SoakHost() {
  if (!plugin_.Loaded()) return;
  host_.RegisterWith(plugin_.Entry());
  window_ = CreateWindowExA(0, "STATIC", "soak", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400, 300,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  rectangle_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 240, 220, window_,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  host_.answer = [this](std::int32_t code, const std::string&, std::string& out) {
    if (code != kRequestRectangleWindow) return false;
    out = std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(rectangle_)));
    return true;
  };
  SetActiveWindow(window_);
  gdi_ = std::make_unique<GdiCounter>(plugin_.Module());
  heap_ = std::make_unique<HeapCounter>(plugin_.Module());
  gHook = SetWindowsHookExA(WH_CBT, AnswerEditor, nullptr, GetCurrentThreadId());
  Pump();
}

SoakHost::~SoakHost() {
  if (gHook != nullptr) UnhookWindowsHookEx(gHook);
  gHook = nullptr;
  if (plugin_.Loaded()) plugin_.Entry().message(kMessageDestroyCalendars);
  heap_.reset();
  gdi_.reset();
  if (window_ != nullptr) DestroyWindow(window_);
}

bool SoakHost::Ready() const { return plugin_.Loaded() && window_ != nullptr && gHook != nullptr; }

Footprint SoakHost::Measure() const {
  Footprint footprint;
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
    // Wine leaves PrivateUsage 0; its PagefileUsage is the same figure, the
    // private memory committed to the process.
    footprint.privateBytes = memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
  }
  footprint.gdiObjects = gdi_ ? gdi_->Live() : 0;
  footprint.heapBlocks = heap_ ? heap_->LiveBlocks() : 0;
  footprint.heapBytes = heap_ ? heap_->LiveBytes() : 0;
  EnumChildWindows(window_, CountOne, reinterpret_cast<LPARAM>(&footprint.windows));
  EnumThreadWindows(GetCurrentThreadId(), CountOne, reinterpret_cast<LPARAM>(&footprint.windows));
  return footprint;
}

bool SoakHost::Exec(std::int32_t id, const std::vector<std::string>& texts) {
  return ExecAction(plugin_.Entry(), id, texts);
}

bool SoakHost::EditAndAnswer(std::int32_t id, const char* button) {
  HostSlot slots[4] = {};
  AssignSlot(&slots[0], "Rect1");
  AssignSlot(&slots[1], "255,0,0");
  AssignSlot(&slots[2], "Mo|Tu|We|Th|Fr|Sa|Su");
  AssignSlot(&slots[3], "Vertical");
  gAnswer = button;
  const bool result = (plugin_.Entry().editAction(id, slots) & 0xFF) != 0;
  gAnswer = nullptr;
  for (HostSlot& slot : slots) ReleaseSlot(&slot);
  return result;
}

void SoakHost::Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

template <class Cycle>
SoakPhase SoakHost::Run(const char* what, int cycles, Cycle cycle) {
  SoakPhase phase;
  phase.what = what;
  phase.cycles = cycles;
  for (int i = 0; i < kWarmUpCycles; ++i) cycle(i);
  host_.calls.clear();
  host_.calls.shrink_to_fit();
  Pump();
  phase.before = Measure();
  const auto start = Clock::now();
  for (int i = 0; i < cycles; ++i) {
    cycle(i);
    // The host's record of calls would grow by itself.
    host_.calls.clear();
    if (i % 100 == 0) Pump();
  }
  Pump();
  phase.microsecondsPerCycle =
      std::chrono::duration<double, std::micro>(Clock::now() - start).count() / (cycles > 0 ? cycles : 1);
  phase.after = Measure();
  return phase;
}

SoakPhase SoakHost::CreateDelete(int cycles) {
  plugin_.Entry().message(kMessageDestroyCalendars);
  return Run("create/delete (with the first paint)", cycles, [this](int) {
    Exec(1, {"Rect1", "Create", "Mo|Tu|We|Th|Fr|Sa|Su"});
    RedrawWindow(rectangle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Exec(1, {"Rect1", "Delete", ""});
  });
}

SoakPhase SoakHost::DayChoices(int cycles) {
  plugin_.Entry().message(kMessageDestroyCalendars);
  Exec(1, {"Rect1", "Create", ""});
  Exec(9, {"Rect1", "True"});
  Exec(10, {"Rect1", "Sub", "Var"});
  HWND control = GetWindow(GetWindow(rectangle_, GW_CHILD), GW_CHILD);
  SoakPhase phase = Run("day choices", cycles, [&](int) { ClickToday(control); });
  plugin_.Entry().message(kMessageDestroyCalendars);
  return phase;
}

// What a calendar makes at its first paint and its first day choice goes
// with it.
SoakPhase SoakHost::CalendarsWithADayChosen(int cycles) {
  plugin_.Entry().message(kMessageDestroyCalendars);
  return Run("create, a day chosen, delete", cycles, [this](int) {
    Exec(1, {"Rect1", "Create", ""});
    Exec(10, {"Rect1", "Sub", "Var"});
    RedrawWindow(rectangle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ClickToday(GetWindow(GetWindow(rectangle_, GW_CHILD), GW_CHILD));
    RedrawWindow(rectangle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Exec(1, {"Rect1", "Delete", ""});
  });
}

SoakPhase SoakHost::EditorCycles(int cycles) {
  // Action 1 shows TFormDATA (with its grid), action 7 TFormFree (with its
  // colour buttons); OK and Cancel in turn.
  return Run("editor open/close (OK and Cancel)", cycles,
             [this](int i) { EditAndAnswer(i % 4 < 2 ? 1 : 7, i % 2 == 0 ? "OK" : "Cancel"); });
}

SoakPhase SoakHost::AppearanceChanges(int cycles) {
  plugin_.Entry().message(kMessageDestroyCalendars);
  Exec(1, {"Rect1", "Create", ""});
  static const char* const faces[] = {"Arial", "Tahoma", "Courier New", "MS Sans Serif"};
  SoakPhase phase = Run("appearance changes (7 actions each, painted)", cycles, [this](int i) {
    const std::string n = std::to_string(i % 256);
    const std::string size = std::to_string(6 + i % 20);
    const std::string face = faces[i % 4];
    Exec(3, {"Rect1", face + "|clRed|" + size + "|fsBold |204"});
    Exec(4, {"Rect1", face + "|$00" + (i % 2 ? "FF" : "80") + "0000|" + size + "|fsItalic |1"});
    Exec(5, {"Rect1", n + ",0,255"});
    Exec(6, {"Rect1", "0," + n + ",128"});
    Exec(7, {"Rect1", n + ",255,255", "0,0," + n, i % 2 ? "Vertical" : "Horizontal"});
    Exec(8, {"Rect1", "255," + n + ",0", n + ",0,0", i % 2 ? "Horizontal" : "Vertical"});
    Exec(13, {"Rect1", "128,128," + n});
    RedrawWindow(rectangle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  });
  plugin_.Entry().message(kMessageDestroyCalendars);
  return phase;
}

}  // namespace orbidate::wintest
