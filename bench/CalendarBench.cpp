// Prints: where the creation and the paint of a calendar go, step by step,
// beside the whole and the system's month calendar (SysMonthCal32) of the
// same size; the time to build the selected-dates text of huge selections;
// the GDI objects left after many repaints and font and colour changes.
#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "calendar/CalendarForm.h"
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

// A bitmap like the calendar's off-screen buffer, selected into a memory DC.
struct OffScreen {
  OffScreen(int width, int height) {
    HDC screen = GetDC(nullptr);
    bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    saved = SelectObject(dc, bitmap);
  }
  ~OffScreen() {
    SelectObject(dc, saved);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  OffScreen(const OffScreen&) = delete;
  // The bitmap's top left width x height into the window.
  void CopyTo(HWND window, int width, int height) const {
    HDC target = GetDC(window);
    BitBlt(target, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, target);
  }
  OffScreen& operator=(const OffScreen&) = delete;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = nullptr;
  HGDIOBJ saved = nullptr;
};

// Forwards only the operations of some kinds to the GDI canvas and drops the
// rest: the part of a paint those kinds cost. Measuring always reaches it.
class KindsCanvas final : public Canvas {
 public:
  enum Kind : unsigned { kFills = 1, kGradients = 2, kTexts = 4, kShapes = 8, kAll = 15 };
  KindsCanvas(GdiCanvas& canvas, unsigned kinds) : canvas_(canvas), kinds_(kinds) {}

  Size MeasureText(const FontValue& font, std::string_view text) override { return canvas_.MeasureText(font, text); }
  int Dpi() const override { return canvas_.Dpi(); }
  void FillRect(const Rect& rect, ColorValue color) override {
    if (kinds_ & kFills) canvas_.FillRect(rect, color);
  }
  void GradientRect(const Rect& rect, ColorValue from, ColorValue to, GradientDirection direction) override {
    if (kinds_ & kGradients) canvas_.GradientRect(rect, from, to, direction);
  }
  void FrameRect(const Rect& rect, ColorValue color) override {
    if (kinds_ & kFills) canvas_.FrameRect(rect, color);
  }
  void Line(Point from, Point to, ColorValue color) override {
    if (kinds_ & kShapes) canvas_.Line(from, to, color);
  }
  void FillPolygon(std::span<const Point> points, ColorValue color) override {
    if (kinds_ & kShapes) canvas_.FillPolygon(points, color);
  }
  void Text(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
            TextAlign align) override {
    if (kinds_ & kTexts) canvas_.Text(rect, text, font, color, align);
  }
  void TextBox(const Rect& rect, std::string_view text, const FontValue& font, ColorValue color,
               const TextLayout& layout) override {
    if (kinds_ & kTexts) canvas_.TextBox(rect, text, font, color, layout);
  }
  void TurnedText(Point origin, int angle, std::string_view text, const FontValue& font, ColorValue color) override {
    if (kinds_ & kTexts) canvas_.TurnedText(origin, angle, text, font, color);
  }
  void RoundRect(const Rect& rect, ColorValue fill, ColorValue edge, int radius) override {
    if (kinds_ & kShapes) canvas_.RoundRect(rect, fill, edge, radius);
  }
  void Arc(const Rect& ellipse, Point from, Point to, ColorValue color) override {
    if (kinds_ & kShapes) canvas_.Arc(ellipse, from, to, color);
  }
  void FocusRect(const Rect& rect) override {
    if (kinds_ & kShapes) canvas_.FocusRect(rect);
  }

 private:
  GdiCanvas& canvas_;
  unsigned kinds_;
};

// A blank window holding a blank child that fills it and paints nothing of
// its own: what two windows cost a paint, whatever they draw.
HWND CreateWindowPair(HWND parent, int width, int height) {
  HWND outer = CreateBlankWindow(parent, width, height);
  SetWindowLongPtrA(outer, GWL_STYLE, GetWindowLongPtrA(outer, GWL_STYLE) | WS_CLIPCHILDREN);
  CreateBlankWindow(outer, width, height);
  return outer;
}

void Redraw(HWND hwnd) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Idle();
}

// The steps a calendar's creation and paint are made of, each timed alone the
// way the calendar does it, interleaved with the whole and with the system's
// month calendar of the same size.
void CreationSteps(const ShortDateFormat& format, Host& host, int width, int height) {
  // The whole creation and SysMonthCal32 each alone in their rectangle, as
  // a calendar is in the host's; the windows the parts are timed on in a
  // frame of their own.
  HostFrame frame(width, height), partsFrame(width, height);
  HWND parent = frame.Rectangle();
  HWND owner = CreateBlankWindow(partsFrame.Rectangle(), width, height);
  MonthCalendar calendar;
  GdiCanvas warmCanvas;
  warmCanvas.SetDpi(WindowDpi(owner));
  const CalendarLayout layout = ComputeLayout(calendar, {width, height}, warmCanvas);
  const OffScreen offScreen(width, height);
  HDC bufferDc = offScreen.dc;
  TImageForm* painted = TImageForm::CreateSized(partsFrame.Rectangle(), {width, height}, host, format);
  SetWindowPos(painted->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  HWND paintedControl = painted->Calendar()->Handle();
  const auto showFrame = [&] { frame.Show(); };
  const auto showParts = [&] { partsFrame.Show(); };

  const std::vector<Contender> steps = {
      {"whole: calendar form made, shown, painted, destroyed",
       [&] {
         // As the create action makes it.
         CalendarFormFactory& forms = SystemCalendarForms();
         CalendarForm* form = forms.Create(reinterpret_cast<std::uintptr_t>(parent), "Bench");
         forms.Show(*form);
         UpdateWindow(parent);
         Idle();
         form->Destroy();
         Idle();
       },
       showFrame},
      {"SysMonthCal32 made, painted, destroyed",
       [&] {
         HWND control = CreateSystemMonthCalendar(parent, width, height);
         UpdateWindow(parent);
         Idle();
         DestroyWindow(control);
         Idle();
       },
       showFrame},
      {"a child window made and destroyed (a calendar has two)",
       [&] { DestroyWindow(CreateBlankWindow(parent, width, height)); }, showFrame},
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
         offScreen.CopyTo(paintedControl, width, height);
         Idle();
       },
       showParts},
      {"a repaint of the calendar, unchanged (RedrawWindow)",
       [&] {
         RedrawWindow(painted->Handle(), nullptr, nullptr,
                      RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
         Idle();
       },
       showParts},
  };
  const Rounds rounds = TimeRounds(steps, {3, 7, 8});
  std::printf("where a calendar's creation and paint go, %dx%d (medians; share of the whole creation):\n", width,
              height);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::printf("  %-56s %8.0f us  %5.1f%%\n", rounds.names[i].c_str(), rounds.Median(i), 100.0 * rounds.Ratio(i, 0));
  }
  painted->Destroy();
  DestroyWindow(owner);
}

// The steps one paint of a calendar is made of, each timed alone the way the
// control does it, beside the whole repaint and a blank window's.
void PaintSteps(const ShortDateFormat& format, Host& host, int width, int height) {
  HostFrame frame(width, height), blankFrame(width, height), pairFrame(width, height);
  HWND blank = CreateBlankWindow(blankFrame.Rectangle(), width, height);
  HWND pair = CreateWindowPair(pairFrame.Rectangle(), width, height);
  TImageForm* form = TImageForm::Create(frame.Rectangle(), host, format);
  SetWindowPos(form->Handle(), HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
  HWND control = form->Calendar()->Handle();
  frame.Show();
  // Set to a date, as a new calendar is to today: one day selected.
  constexpr year_month_day kDate = year(2026) / December / day(12);
  (void)form->PlannerCalendar.SetDate(kDate);
  MonthCalendar calendar;
  (void)calendar.SetDate(kDate);
  GdiCanvas canvas;
  canvas.SetDpi(WindowDpi(control));
  const CalendarLayout layout = ComputeLayout(calendar, {width, height}, canvas);
  const OffScreen offScreen(width, height);
  HDC bufferDc = offScreen.dc;
  auto paintKinds = [&](unsigned kinds) {
    return [&, kinds] {
      KindsCanvas filtered(canvas, kinds);
      canvas.Begin(bufferDc);
      PaintCalendar(calendar, layout, filtered);
      canvas.End();
    };
  };
  const std::vector<Contender> steps = {
      {"whole: a repaint after a change (RedrawWindow, idle)",
       [&] {
         form->PlannerCalendar.SetStartDay(7);  // changes nothing seen, but the calendar paints anew
         Redraw(form->Handle());
       },
       [&] { frame.Show(); }},
      {"a repaint with nothing changed (the picture copied)", [&] { Redraw(form->Handle()); }, [&] { frame.Show(); }},
      {"the same, the control alone (without the form window)",
       [&] {
         form->PlannerCalendar.SetStartDay(7);
         Redraw(control);
       },
       [&] { frame.Show(); }},
      {"a blank window's repaint (the floor)", [&] { Redraw(blank); }, [&] { blankFrame.Show(); }},
      {"two blank windows, one in the other, repainted", [&] { Redraw(pair); }, [&] { pairFrame.Show(); }},
      {"the layout computed (at a change only)",
       [&] {
         ComputeLayout(calendar, {width, height}, canvas);
       },
       [&] { frame.Show(); }},
      {"painting into the buffer: everything", paintKinds(KindsCanvas::kAll)},
      {"  only the fills and frames", paintKinds(KindsCanvas::kFills)},
      {"  only the gradient", paintKinds(KindsCanvas::kGradients)},
      {"  only the texts", paintKinds(KindsCanvas::kTexts)},
      {"  only the arrows and lines", paintKinds(KindsCanvas::kShapes)},
      {"  nothing (Begin, End)", paintKinds(0)},
      {"the buffer copied to the window (BitBlt)", [&] { offScreen.CopyTo(control, width, height); }},
      {"the window's pixels to the screen (idle after a BitBlt)",
       [&] {
         offScreen.CopyTo(control, width, height);
         Idle();
       }},
  };
  const Rounds rounds = TimeRounds(steps, {5, 9, 20});
  std::printf("where one paint of a calendar goes, %dx%d (medians; share of the whole repaint):\n", width, height);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::printf("  %-56s %8.0f us  %5.1f%%\n", rounds.names[i].c_str(), rounds.Median(i), 100.0 * rounds.Ratio(i, 0));
  }
  form->Destroy();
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
  PaintSteps(format, host, 220, 210);
  PaintSteps(format, host, 800, 600);
  SelectedText(format);
  GdiAfterChurn(format, host);
  return 0;
}
