#include "BenchSupport.h"

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace orbidate::bench {
namespace {

constexpr char kFrameClass[] = "OrbidateBenchFrame";
constexpr char kBlankClass[] = "OrbidateBenchBlank";

std::vector<HostFrame*> gFrames;

void RegisterClasses() {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_DATE_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    WNDCLASSA frame{};
    frame.lpfnWndProc = DefWindowProcA;
    frame.hInstance = GetModuleHandleA(nullptr);
    frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frame.lpszClassName = kFrameClass;
    RegisterClassA(&frame);
    WNDCLASSA blank{};
    blank.style = CS_HREDRAW | CS_VREDRAW;
    blank.lpfnWndProc = DefWindowProcA;
    blank.hInstance = GetModuleHandleA(nullptr);
    blank.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    blank.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    blank.lpszClassName = kBlankClass;
    RegisterClassA(&blank);
    return true;
  }();
  (void)registered;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  EnumChildWindows(hwnd, CountChild, count);
  return TRUE;
}

}  // namespace

double Seconds() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

void Idle() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

double MedianOf(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double Rounds::Median(std::size_t contender) const { return MedianOf(micros[contender]); }

double Rounds::Ratio(std::size_t a, std::size_t b) const {
  std::vector<double> ratios;
  for (std::size_t round = 0; round < micros[a].size(); ++round) {
    if (micros[b][round] > 0.0) ratios.push_back(micros[a][round] / micros[b][round]);
  }
  return MedianOf(ratios);
}

Rounds TimeRounds(const std::vector<Contender>& contenders, const RoundPlan& plan) {
  Rounds rounds;
  for (const Contender& contender : contenders) {
    rounds.names.push_back(contender.name);
    if (contender.prepare) contender.prepare();
    for (int i = 0; i < plan.warmupSteps; ++i) contender.step();
  }
  rounds.micros.resize(contenders.size());
  for (int round = 0; round < plan.rounds; ++round) {
    for (std::size_t c = 0; c < contenders.size(); ++c) {
      if (contenders[c].prepare) contenders[c].prepare();
      const double start = Seconds();
      for (int i = 0; i < plan.stepsPerRound; ++i) contenders[c].step();
      rounds.micros[c].push_back((Seconds() - start) * 1e6 / plan.stepsPerRound);
    }
  }
  return rounds;
}

HostFrame::HostFrame(int width, int height) : width_(width), height_(height) {
  RegisterClasses();
  window_ = CreateWindowExA(0, kFrameClass, "bench", WS_POPUP | WS_CLIPCHILDREN, 0, 0, width, height, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  rectangle_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height, window_,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  gFrames.push_back(this);
}

HostFrame::~HostFrame() {
  gFrames.erase(std::find(gFrames.begin(), gFrames.end(), this));
  DestroyWindow(window_);
  Idle();
}

void HostFrame::Show() {
  for (HostFrame* other : gFrames) {
    if (other != this && IsWindowVisible(other->window_)) ShowWindow(other->window_, SW_HIDE);
  }
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  UpdateWindow(window_);
  Idle();
}

HWND CreateBlankWindow(HWND parent, int width, int height) {
  RegisterClasses();
  return CreateWindowExA(0, kBlankClass, "", WS_CHILD | WS_VISIBLE, 0, 0, width, height, parent, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

HWND CreateSystemMonthCalendar(HWND parent, int width, int height) {
  RegisterClasses();
  return CreateWindowExA(0, MONTHCAL_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, 0, width, height, parent, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

EmbeddedPlugin::EmbeddedPlugin() {
  if (!plugin_.Loaded()) {
    std::printf("cannot load %s\n", wintest::PluginPath().c_str());
    return;
  }
  host_.RegisterWith(plugin_.Entry());
  host_.answer = [this](std::int32_t code, const std::string& name, std::string& out) {
    const auto found = rectangles_.find(name);
    if (code != 7 || found == rectangles_.end()) return false;
    out = std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(found->second)));
    return true;
  };
}

bool EmbeddedPlugin::Exec(std::int32_t id, const std::vector<std::string>& texts) {
  const bool result = wintest::ExecAction(plugin_.Entry(), id, texts);
  ForgetHostCalls();
  return result;
}

bool EmbeddedPlugin::Create(const std::string& rectangleName) {
  return Exec(1, {rectangleName, "Create", "Mo|Tu|We|Th|Fr|Sa|Su"});
}

bool EmbeddedPlugin::Delete(const std::string& rectangleName) { return Exec(1, {rectangleName, "Delete", ""}); }

HWND CalendarWindowIn(HWND rectangle) { return GetWindow(rectangle, GW_CHILD); }

HWND CalendarControlIn(HWND rectangle) {
  HWND window = CalendarWindowIn(rectangle);
  return window != nullptr ? GetWindow(window, GW_CHILD) : nullptr;
}

std::size_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters)) {
    return 0;
  }
  // Wine leaves PrivateUsage at 0 and fills PagefileUsage, which Windows
  // keeps equal to it (the commit charge), from the process's anonymous
  // memory.
  return counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
}

int ThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&count));
  return count;
}

Census TakeCensus(const wintest::GdiCounter& gdi) { return {PrivateBytes(), gdi.Live(), ThreadWindows()}; }

std::string Times(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", ratio);
  return text;
}

}  // namespace orbidate::bench
