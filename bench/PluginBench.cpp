// The plug-in's figures, each beside its comparison, all from this one run:
// the plug-in loaded from Orbidate.nbp as the host loads it, its calendars
// embedded in host rectangles through nbExecAction, against the system's
// month calendar (SysMonthCal32) and a blank child window of the same size in
// rectangles of the same kind, each in a frame of its own shown alone at the
// same place on the screen.
//
// - create + embed + first paint + destroy, at 220x210 and 800x600;
// - paint (RedrawWindow ... RDW_UPDATENOW, then idle), at both sizes;
// - a day choice (press, release, HostSetVar, HostRunScript, repaint) and a
//   browse click, against one paint, with the GDI objects made per event;
// - registration (nbRegisterPlugIn) without and with the English file;
// - memory: private bytes, GDI and USER objects per live calendar with 1, 10
//   and 100 alive, against SysMonthCal32 and the blank window;
// - the size of Orbidate.nbp.
// Figures, not a test: nothing here fails.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "monthcal/MonthCalendarControl_win.h"
#include "support/LocalizationFileBesideHost.h"

using namespace orbidate;
using namespace orbidate::bench;

namespace {

constexpr char kBenchRectangle[] = "Bench";

void Repaint(HWND hwnd) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Idle();
}

// The three windows of one size, each in its frame.
struct Trio {
  Trio(int width, int height) : ours(width, height), theirs(width, height), blank(width, height) {}
  HostFrame ours, theirs, blank;
};

void PrintThree(const char* what, const Trio& trio, const Rounds& rounds, const char* goalTheirs,
                const char* goalBlank) {
  std::printf(
      "%-28s %4dx%-4d Orbidate %8.0f us  SysMonthCal32 %8.0f us  blank %7.0f us  | Orbidate/SysMonthCal32 %s%s"
      "  Orbidate/blank %s%s\n",
      what, trio.ours.Width(), trio.ours.Height(), rounds.Median(0), rounds.Median(1), rounds.Median(2),
      Times(rounds.Ratio(0, 1)).c_str(), goalTheirs, Times(rounds.Ratio(0, 2)).c_str(), goalBlank);
}

// A window made in the frame's rectangle, painted, destroyed.
void EmbedPaintDestroy(HWND (*make)(HWND, int, int), const HostFrame& frame) {
  HWND window = make(frame.Rectangle(), frame.Width(), frame.Height());
  UpdateWindow(frame.Rectangle());
  Idle();
  DestroyWindow(window);
  Idle();
}

void CompareCreate(EmbeddedPlugin& plugin, int width, int height) {
  Trio trio(width, height);
  plugin.NameRectangle(kBenchRectangle, trio.ours.Rectangle());
  // Each step: made, shown in the rectangle, painted, gone again.
  const std::vector<Contender> contenders = {
      {"Orbidate",
       [&] {
         plugin.Create(kBenchRectangle);
         UpdateWindow(trio.ours.Rectangle());
         Idle();
         plugin.Delete(kBenchRectangle);
         Idle();
       },
       [&] { trio.ours.Show(); }},
      {"SysMonthCal32", [&] { EmbedPaintDestroy(CreateSystemMonthCalendar, trio.theirs); },
       [&] { trio.theirs.Show(); }},
      {"blank", [&] { EmbedPaintDestroy(CreateBlankWindow, trio.blank); }, [&] { trio.blank.Show(); }},
  };
  PrintThree("create+first paint+destroy", trio, TimeRounds(contenders, {5, 15, 8}), " (goal <= 0.50x)", "");
}

void ComparePaint(EmbeddedPlugin& plugin, int width, int height) {
  Trio trio(width, height);
  plugin.NameRectangle(kBenchRectangle, trio.ours.Rectangle());
  plugin.Create(kBenchRectangle);
  HWND ours = CalendarWindowIn(trio.ours.Rectangle());
  HWND theirs = CreateSystemMonthCalendar(trio.theirs.Rectangle(), width, height);
  HWND blank = CreateBlankWindow(trio.blank.Rectangle(), width, height);
  const std::vector<Contender> contenders = {
      {"Orbidate", [&] { Repaint(ours); }, [&] { trio.ours.Show(); }},
      {"SysMonthCal32", [&] { Repaint(theirs); }, [&] { trio.theirs.Show(); }},
      {"blank", [&] { Repaint(blank); }, [&] { trio.blank.Show(); }},
  };
  PrintThree("paint", trio, TimeRounds(contenders, {10, 15, 20}), " (goal <= 0.25x)", " (goal <= 3x)");
  plugin.Delete(kBenchRectangle);
}

std::chrono::year_month_day Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {std::chrono::year(now.wYear), std::chrono::month(now.wMonth), std::chrono::day(now.wDay)};
}

LPARAM Centre(const RECT& rect) { return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }

LPARAM DayPoint(HWND control, std::chrono::year_month_day date) {
  RECT cell{};
  const auto day = std::chrono::sys_days(date).time_since_epoch().count();
  SendMessageA(control, kCalendarGetDayRect, static_cast<WPARAM>(day), reinterpret_cast<LPARAM>(&cell));
  return Centre(cell);
}

LPARAM PartPoint(HWND control, CalendarPart part) {
  RECT rect{};
  SendMessageA(control, kCalendarGetPartRect, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(&rect));
  return Centre(rect);
}

void Click(HWND control, LPARAM at) {
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(control, WM_LBUTTONUP, 0, at);
}

void CompareEvents(EmbeddedPlugin& plugin) {
  HostFrame frame(220, 210);
  plugin.NameRectangle(kBenchRectangle, frame.Rectangle());
  plugin.Create(kBenchRectangle);
  plugin.Exec(10, {kBenchRectangle, "DayChosen", "ChosenDates"});
  HWND window = CalendarWindowIn(frame.Rectangle());
  HWND control = CalendarControlIn(frame.Rectangle());
  frame.Show();
  const auto today = Today();
  const std::chrono::year_month month = today.year() / today.month();
  const LPARAM days[2] = {DayPoint(control, month / std::chrono::day(10)),
                          DayPoint(control, month / std::chrono::day(17))};
  const LPARAM browse[2] = {PartPoint(control, CalendarPart::NextMonth), PartPoint(control, CalendarPart::PrevMonth)};
  std::size_t hostCalls = 0;
  int dayChoices = 0, browseClicks = 0;
  wintest::GdiCounter gdi(plugin.Plugin().Module());
  std::size_t createdBy[3] = {};
  auto counted = [&](int index, auto&& event) {
    return [&, index, event] {
      const std::size_t before = gdi.Created();
      event();
      createdBy[index] += gdi.Created() - before;
    };
  };
  // An even number of steps per batch: every batch of browse clicks ends on
  // the month it started from, where the two days are.
  const std::vector<Contender> contenders = {
      {"paint", counted(0, [&] { Repaint(window); })},
      {"day choice", counted(1,
                             [&] {
                               Click(control, days[dayChoices++ % 2]);
                               hostCalls += plugin.Host().calls.size();
                               plugin.ForgetHostCalls();
                               UpdateWindow(window);
                               Idle();
                             })},
      {"browse click", counted(2,
                               [&] {
                                 Click(control, browse[browseClicks++ % 2]);
                                 UpdateWindow(window);
                                 Idle();
                               })},
  };
  const RoundPlan plan{6, 9, 20};
  const Rounds rounds = TimeRounds(contenders, plan);
  const int steps = plan.warmupSteps + plan.rounds * plan.stepsPerRound;
  std::printf(
      "day choice                   220x210   %6.0f us = %s one paint (%.0f us); GDI objects made per "
      "choice %.2f; host calls per choice %.2f\n",
      rounds.Median(1), Times(rounds.Ratio(1, 0)).c_str(), rounds.Median(0), static_cast<double>(createdBy[1]) / steps,
      static_cast<double>(hostCalls) / steps);
  std::printf(
      "browse click                 220x210   %6.0f us = %s one paint; GDI objects made per click %.2f "
      "(per paint %.2f)\n",
      rounds.Median(2), Times(rounds.Ratio(2, 0)).c_str(), static_cast<double>(createdBy[2]) / steps,
      static_cast<double>(createdBy[0]) / steps);
  plugin.Delete(kBenchRectangle);
}

// The English translation, copied beside this program at build time.
std::string EnglishText() {
  char buffer[MAX_PATH];
  GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  std::string path = buffer;
  path.resize(path.find_last_of("\\/") + 1);
  std::ifstream in(path + "bench-en.loc", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CompareRegistration(EmbeddedPlugin& plugin) {
  const std::string english = EnglishText();
  if (english.empty()) {
    std::printf("registration: bench-en.loc is missing beside the program\n");
    return;
  }
  const wintest::LocalizationFileBesideHost file;
  wintest::TestHost& host = plugin.Host();
  auto registerOnce = [&] {
    host.addActions.clear();
    plugin.Plugin().Entry().registerPlugIn(wintest::TestHost::AddActionCallback(), 0x1234, 0x5678,
                                           wintest::TestHost::SetVarCallback());
  };
  const std::vector<Contender> contenders = {
      {"no file", registerOnce, [&] { DeleteFileA(file.Path().c_str()); }},
      {"English", registerOnce, [&] { file.Write(english); }},
  };
  const Rounds rounds = TimeRounds(contenders, {3, 9, 10});
  const std::string firstHint = host.addActions.size() > 1 ? host.addActions[1].hint : "";
  std::printf(
      "registration (%zu HostAddAction calls): no file %.0f us, English file %.0f us = %s (first hint: \"%.30s\")\n",
      host.addActions.size(), rounds.Median(0), rounds.Median(1), Times(rounds.Ratio(1, 0)).c_str(), firstHint.c_str());
}

void CompareMemory(EmbeddedPlugin& plugin) {
  constexpr int kColumns = 10, kWidth = 220, kHeight = 210;
  HostFrame frame(kColumns * kWidth, kColumns * kHeight);
  frame.Show();
  std::vector<HWND> rectangles;
  for (int i = 0; i < kColumns * kColumns; ++i) {
    const std::string name = "M" + std::to_string(i);
    HWND rectangle = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, (i % kColumns) * kWidth,
                                     (i / kColumns) * kHeight, kWidth, kHeight, frame.Window(), nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
    rectangles.push_back(rectangle);
    plugin.NameRectangle(name, rectangle);
  }
  Idle();
  // The shared fonts, brushes, pens and buffer freed, so that the counter
  // sees them made again.
  plugin.Plugin().Entry().message(kMessageDestroyCalendars);
  wintest::GdiCounter gdi(plugin.Plugin().Module());
  auto census = [&] {
    UpdateWindow(frame.Window());
    Idle();
    return TakeCensus(gdi);
  };
  for (int alive : {1, 10, 100}) {
    auto perOne = [&](const Census& before, const Census& after, double& kib, double& gdiObjects, double& windows) {
      kib = (static_cast<double>(after.privateBytes) - static_cast<double>(before.privateBytes)) / 1024.0 / alive;
      // All the plug-in's objects, the shared ones included: the counter
      // started with none.
      gdiObjects = static_cast<double>(after.gdi) / alive;
      windows = static_cast<double>(after.windows - before.windows) / alive;
    };
    double oursKib, oursGdi, oursWindows, theirsKib, theirsGdi, theirsWindows, blankKib, blankGdi, blankWindows;
    Census before = census();
    for (int i = 0; i < alive; ++i) plugin.Create("M" + std::to_string(i));
    perOne(before, census(), oursKib, oursGdi, oursWindows);
    for (int i = 0; i < alive; ++i) plugin.Delete("M" + std::to_string(i));
    const Census afterOurs = census();

    std::vector<HWND> controls;
    before = census();
    for (int i = 0; i < alive; ++i) controls.push_back(CreateSystemMonthCalendar(rectangles[i], kWidth, kHeight));
    perOne(before, census(), theirsKib, theirsGdi, theirsWindows);
    for (HWND control : controls) DestroyWindow(control);
    controls.clear();
    before = census();
    for (int i = 0; i < alive; ++i) controls.push_back(CreateBlankWindow(rectangles[i], kWidth, kHeight));
    perOne(before, census(), blankKib, blankGdi, blankWindows);
    for (HWND control : controls) DestroyWindow(control);
    std::printf(
        "memory, %3d alive, per one:   Orbidate %6.1f KiB private, %.2f GDI, %.2f USER objects | "
        "SysMonthCal32 %6.1f KiB, %.2f USER | blank %6.1f KiB, %.2f USER | Orbidate GDI objects kept for the "
        "next calendar after deleting: %zu\n",
        alive, oursKib, oursGdi, oursWindows, theirsKib, theirsWindows, blankKib, blankWindows, afterOurs.gdi);
    (void)theirsGdi;
    (void)blankGdi;
  }
  std::printf("private bytes of the process now: %.1f MiB\n", static_cast<double>(PrivateBytes()) / 1048576.0);
}

void PrintFileSize() {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(wintest::PluginPath().c_str(), GetFileExInfoStandard, &data)) return;
  const double bytes = static_cast<double>(data.nFileSizeLow);
  std::printf("Orbidate.nbp                 %.0f bytes = %.0f KiB, %.0f%% of the 1 MiB limit\n", bytes, bytes / 1024.0,
              bytes * 100.0 / 1048576.0);
}

}  // namespace

int main() {
  EmbeddedPlugin plugin;
  if (!plugin.Loaded()) return 1;
  std::printf("Orbidate %d-bit; medians of interleaved rounds after a warm-up, all in this run\n",
              static_cast<int>(sizeof(void*) * 8));
  for (const auto& [width, height] : {std::pair{220, 210}, std::pair{800, 600}}) {
    CompareCreate(plugin, width, height);
    ComparePaint(plugin, width, height);
  }
  CompareEvents(plugin);
  CompareRegistration(plugin);
  CompareMemory(plugin);
  PrintFileSize();
  plugin.Plugin().Entry().message(kMessageDestroyCalendars);
  return 0;
}
