// The soak: the plug-in loaded as the host loads it, 10,000 calendars
// created and deleted in a host rectangle and 10,000 day choices made with
// real mouse messages, each painted and followed by idle time as in the
// host's message loop. Prints the time per cycle and what the process holds
// before and after (private bytes, the plug-in's GDI objects, the windows of
// the thread), which must not grow. Figures, not a test.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "monthcal/MonthCalendarControl_win.h"

using namespace orbidate;
using namespace orbidate::bench;

namespace {

constexpr int kCycles = 10000;
// Cycles run before the baseline is taken: the heap and the shared GDI
// objects settle at their working size.
constexpr int kSettling = 100;
constexpr char kRectangle[] = "Rect1";

void PrintGrowth(const char* what, const Census& before, const Census& after, double micros, std::size_t created) {
  std::printf(
      "%-36s %7.0f us each; private bytes %+.1f KiB (%.1f MiB), plug-in GDI objects %zu -> %zu "
      "(%.2f made per event), windows %d -> %d\n",
      what, micros, (static_cast<double>(after.privateBytes) - static_cast<double>(before.privateBytes)) / 1024.0,
      static_cast<double>(after.privateBytes) / 1048576.0, before.gdi, after.gdi,
      static_cast<double>(created) / kCycles, before.windows, after.windows);
}

void SoakCreateDelete(EmbeddedPlugin& plugin, const HostFrame& frame, const wintest::GdiCounter& gdi) {
  auto cycle = [&] {
    plugin.Create(kRectangle);
    UpdateWindow(frame.Rectangle());
    Idle();
    plugin.Delete(kRectangle);
    Idle();
  };
  for (int i = 0; i < kSettling; ++i) cycle();
  const Census before = TakeCensus(gdi);
  const std::size_t created = gdi.Created();
  const double start = Seconds();
  for (int i = 0; i < kCycles; ++i) cycle();
  const double micros = (Seconds() - start) * 1e6 / kCycles;
  PrintGrowth("10,000 create+paint+delete cycles", before, TakeCensus(gdi), micros, gdi.Created() - created);
}

void SoakDayChoices(EmbeddedPlugin& plugin, const HostFrame& frame, const wintest::GdiCounter& gdi) {
  plugin.Create(kRectangle);
  plugin.Exec(10, {kRectangle, "DayChosen", "ChosenDates"});
  HWND control = CalendarControlIn(frame.Rectangle());
  SYSTEMTIME now;
  GetLocalTime(&now);
  const auto month = std::chrono::year(now.wYear) / std::chrono::month(now.wMonth);
  LPARAM days[2];
  for (int i = 0; i < 2; ++i) {
    RECT cell{};
    const auto day = std::chrono::sys_days(month / std::chrono::day(10 + 7 * i)).time_since_epoch().count();
    SendMessageA(control, kCalendarGetDayRect, static_cast<WPARAM>(day), reinterpret_cast<LPARAM>(&cell));
    days[i] = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  }
  std::size_t hostCalls = 0;
  auto choose = [&](int i) {
    SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, days[i % 2]);
    SendMessageA(control, WM_LBUTTONUP, 0, days[i % 2]);
    hostCalls += plugin.Host().calls.size();
    plugin.ForgetHostCalls();
    UpdateWindow(control);
    Idle();
  };
  for (int i = 0; i < kSettling; ++i) choose(i);
  const Census before = TakeCensus(gdi);
  const std::size_t created = gdi.Created();
  hostCalls = 0;
  const double start = Seconds();
  for (int i = 0; i < kCycles; ++i) choose(i);
  const double micros = (Seconds() - start) * 1e6 / kCycles;
  PrintGrowth("10,000 day choices", before, TakeCensus(gdi), micros, gdi.Created() - created);
  std::printf("  host calls per choice %.2f (HostSetVar, HostRunScript)\n", static_cast<double>(hostCalls) / kCycles);
  plugin.Delete(kRectangle);
}

}  // namespace

int main() {
  EmbeddedPlugin plugin;
  if (!plugin.Loaded()) return 1;
  HostFrame frame(240, 220);
  frame.Show();
  plugin.NameRectangle(kRectangle, frame.Rectangle());
  wintest::GdiCounter gdi(plugin.Plugin().Module());
  const Census start = TakeCensus(gdi);
  SoakCreateDelete(plugin, frame, gdi);
  SoakDayChoices(plugin, frame, gdi);
  plugin.Plugin().Entry().message(kMessageDestroyCalendars);
  Idle();
  const Census end = TakeCensus(gdi);
  std::printf("after message 2: plug-in GDI objects %zu, windows %d (at the start %zu, %d)\n", end.gdi, end.windows,
              start.gdi, start.windows);
  return 0;
}
