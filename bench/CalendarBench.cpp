// Prints: where the creation and the paint of a calendar go, step by step,
// beside the whole and the system's month calendar (SysMonthCal32) of the
// same size; the time to build the selected-dates text of huge selections;
// the GDI objects left after many repaints and font and colour changes.
#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "calendar/GdiCounter.h"
#include "calendar/TImageForm_win.h"
#include "canvas/SharedPaintObjects.h"
#include "monthcal/CalendarPainter.h"
#include "monthcal/SelectedDatesText.h"

using namespace orbidate;
using namespace orbidate::bench;
using namespace std::chrono;

namespace {

struct NoHost final : Host {
  void SetVar(std::string_view, std::string_view) override {}
  void RunScript(std::string_view) override {}
  std::optional<bool> InterfaceAccess(std::int32_t, HostSlot*) override { return std::nullopt; }
};

// The steps a calendar's creation and paint are made of, each timed alone the
// way the calendar does it, interleaved with the whole and with the system's
// month calendar of the same size.
void CreationSteps(const ShortDateFormat& format, Host& host, int width, int height) {
  HostFrame frame(width, height);
  frame.Show();
  HWND parent = frame.Rectangle();
  HWND owner = CreateBlankWindow(parent, width, height);
  MonthCalendar calendar;
  GdiCanvas warmCanvas;
  warmCanvas.SetDpi(WindowDpi(owner));
  const CalendarLayout layout = ComputeLayout(calendar, {width, height}, warmCanvas);
  HDC screen = GetDC(nullptr);
  HDC bufferDc = CreateCompatibleDC(nullptr);
  HBITMAP buffer = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  HGDIOBJ savedBitmap = SelectObject(bufferDc, buffer);
  TImageForm* painted = TImageForm::Create(parent, host, format);
  SetWindowPos(painted->Handle(), HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
  HWND paintedControl = painted->Calendar()->Handle();
  Idle();

  const std::vector<Contender> steps = {
      {"whole: calendar window made, shown, painted, destroyed",
       [&] {
         TImageForm* form = TImageForm::Create(parent, host, format);
         SetWindowPos(form->Handle(), HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
         UpdateWindow(parent);
         Idle();
         form->Destroy();
         Idle();
       }},
      {"SysMonthCal32 made, painted, destroyed",
       [&] {
         HWND control = CreateSystemMonthCalendar(parent, width, height);
         UpdateWindow(parent);
         Idle();
         DestroyWindow(control);
         Idle();
       }},
      {"a child window made and destroyed (a calendar has two)",
       [&] { DestroyWindow(CreateBlankWindow(parent, width, height)); }},
      {"the tooltip window with its four tools (at first hover)",
       [&] {
         HWND tooltip = CreateWindowExA(
             WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
         for (UINT_PTR id = 1; id <= 4; ++id) {
           TOOLINFOA tool{};
           tool.cbSize = TTTOOLINFOA_V2_SIZE;
           tool.uFlags = TTF_SUBCLASS;
           tool.hwnd = owner;
           tool.uId = id;
           tool.lpszText = const_cast<char*>("hint");
           SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
         }
         DestroyWindow(tooltip);
       }},
      {"the locale names (39 GetLocaleInfoA)",
       [&] {
         char text[128];
         for (LCTYPE type = LOCALE_SDAYNAME1; type <= LOCALE_SABBREVMONTHNAME12; ++type) {
           GetLocaleInfoA(LOCALE_USER_DEFAULT, type, text, sizeof text);
         }
         GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, text, sizeof text);
       }},
      {"the short-date pattern parsed", [&] { ShortDateFormat parsed("dd.MM.yyyy", UserLocaleNames()); }},
      {"the calendar's state (MonthCalendar)", [&] { MonthCalendar state; }},
      {"a GDI canvas (its measuring DC)", [&] { GdiCanvas canvas; }},
      {"a canvas and the first layout: fonts made, names measured",
       [&] {
         GdiCanvas canvas;
         canvas.SetDpi(96);
         ComputeLayout(calendar, {width, height}, canvas);
       }},
      {"the double buffer made and freed",
       [&] {
         HDC dc = CreateCompatibleDC(nullptr);
         HDC screenDc = GetDC(nullptr);
         HBITMAP bitmap = CreateCompatibleBitmap(screenDc, width, height);
         ReleaseDC(nullptr, screenDc);
         HGDIOBJ saved = SelectObject(dc, bitmap);
         SelectObject(dc, saved);
         DeleteObject(bitmap);
         DeleteDC(dc);
       }},
      {"painting into the buffer",
       [&] {
         warmCanvas.Begin(bufferDc);
         PaintCalendar(calendar, layout, warmCanvas);
         warmCanvas.End();
       }},
      {"the buffer copied to the window",
       [&] {
         HDC dc = GetDC(paintedControl);
         BitBlt(dc, 0, 0, width, height, bufferDc, 0, 0, SRCCOPY);
         ReleaseDC(paintedControl, dc);
         Idle();
       }},
      {"a repaint of the calendar (RedrawWindow)",
       [&] {
         RedrawWindow(painted->Handle(), nullptr, nullptr,
                      RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
         Idle();
       }},
  };
  const Rounds rounds = TimeRounds(steps, {3, 7, 8});
  std::printf("where a calendar's creation and paint go, %dx%d (medians; share of the whole creation):\n", width,
              height);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::printf("  %-56s %8.0f us  %5.1f%%\n", rounds.names[i].c_str(), rounds.Median(i), 100.0 * rounds.Ratio(i, 0));
  }
  painted->Destroy();
  SelectObject(bufferDc, savedBitmap);
  DeleteObject(buffer);
  DeleteDC(bufferDc);
  DestroyWindow(owner);
}

void SelectedText(const ShortDateFormat& format) {
  DateSelection centuries;
  centuries.Add(ToDayNumber(year(1800) / January / day(1)), ToDayNumber(year(3000) / December / day(31)));
  const int rounds = 10000;
  double start = Seconds();
  std::size_t length = 0;
  for (int i = 0; i < rounds; ++i) length += SelectedDatesText(centuries, format).size();
  double micros = (Seconds() - start) * 1e6 / rounds;
  std::printf("SelectedDatesText 1800-01-01..3000-12-31 (%lld days): %.2f us, %zu characters\n", centuries.DayCount(),
              micros, length / rounds);

  DateSelection separate;
  const DayNumber first = ToDayNumber(year(2000) / January / day(1));
  start = Seconds();
  for (int i = 0; i < 10000; ++i) separate.Add(first + 2 * i, first + 2 * i);
  const double addMicros = (Seconds() - start) * 1e6;
  start = Seconds();
  const std::string text = SelectedDatesText(separate, format);
  micros = (Seconds() - start) * 1e6;
  std::printf("SelectedDatesText of 10000 separate days: %.0f us, %zu characters (selecting them: %.0f us)\n", micros,
              text.size(), addMicros);
}

void GdiAfterChurn(const ShortDateFormat& format, Host& host) {
  ReleaseSharedPaintObjects();  // so that the counter sees every object made
  wintest::GdiCounter gdi;
  HostFrame frame(220, 210);
  frame.Show();
  TImageForm* form = TImageForm::Create(frame.Rectangle(), host, format);
  SetWindowPos(form->Handle(), nullptr, 0, 0, 220, 210, SWP_SHOWWINDOW);
  HWND control = form->Calendar()->Handle();
  Idle();
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const std::size_t start = gdi.Live();
  for (int i = 0; i < 10000; ++i) RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const std::size_t afterRepaints = gdi.Live();
  for (int i = 0; i < 1000; ++i) {
    FontValue font;
    font.face = i % 2 ? "Arial" : "Tahoma";
    font.size = 7 + i % 9;
    form->PlannerCalendar.SetFont(font);
    form->PlannerCalendar.SetDayFont(font);
    form->PlannerCalendar.SetDateSelectColor(ColorValue::FromRgb(static_cast<std::uint8_t>(i), 80, 80));
    form->PlannerCalendar.SetWeekendColor(ColorValue::FromRgb(200, static_cast<std::uint8_t>(i), 0));
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  const std::size_t afterChanges = gdi.Live();
  const std::size_t created = gdi.Created();
  form->Destroy();
  Idle();
  const std::size_t kept = gdi.Live();
  ReleaseSharedPaintObjects();
  std::printf(
      "GDI objects held: after the first paint %zu, after 10000 repaints %zu, after 1000 font and colour "
      "changes %zu (%zu created in all), kept for the next calendar after destruction %zu, after release %zu\n",
      start, afterRepaints, afterChanges, created, kept, gdi.Live());
}

}  // namespace

int main() {
  NoHost host;
  const ShortDateFormat format("dd.MM.yyyy", UserLocaleNames());
  CreationSteps(format, host, 220, 210);
  CreationSteps(format, host, 800, 600);
  SelectedText(format);
  GdiAfterChurn(format, host);
  return 0;
}
