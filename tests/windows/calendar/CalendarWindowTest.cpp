// The calendar form's window for real: a parent window, the form's window as its child,
// mouse messages at the cells the control names, the host calls in order,
// the caption's lists, deletion from inside an event, and screenshots.
#include <algorithm>
#include <iterator>

#include "calendar/CalendarFixture.h"
#include "canvas/SharedPaintObjects.h"
#include "monthcal/SelectedDatesText.h"
#include "support/ImportPatch.h"

using namespace orbidate;
using namespace orbidate::calendartest;
using namespace orbidate::wintest;
using namespace std::chrono;

namespace {

// A date as the system's own date formatting writes it with |picture|.
std::string SystemDate(year_month_day date, const char* picture) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(static_cast<int>(date.year()));
  time.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
  time.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
  char text[128] = {};
  if (GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time, picture, text, sizeof text) <= 0) return "(refused)";
  return text;
}

// The selected dates with pictures that hold the era read as the system's own
// date formatting writes them.
TEST_CASE(ShortDatesWithTheEraAsTheSystemWritesThem) {
  const char* pictures[] = {"d/M/yyyy g", "gg yyyy", "dd.MM.yyyy ggg", "'g'g M", "yy gggg"};
  const year_month_day dates[] = {year(2019) / November / 4, year(1800) / January / 1, year(3000) / December / 31};
  for (const char* picture : pictures) {
    const ShortDateFormat format(picture, UserLocaleNames());
    SCOPE("picture", picture);
    for (const year_month_day& date : dates) CHECK_EQ(format.Format(date), SystemDate(date, picture));
  }
  // And in the text a day choice writes.
  DateSelection selection;
  selection.Add(ToDayNumber(year(2019) / November / 4), ToDayNumber(year(2019) / November / 6));
  CHECK_EQ(
      SelectedDatesText(selection, ShortDateFormat("d.M.yyyy g", UserLocaleNames())),
      SystemDate(year(2019) / November / 4, "d.M.yyyy g") + "-" + SystemDate(year(2019) / November / 6, "d.M.yyyy g"));
}

TEST_CASE(ClickOnADaySendsVariableThenSubroutine) {
  Fixture f;
  f.form->LabelResult = "[Dates]";
  f.form->LabelSubProgramm = "Chosen";
  f.Click(f.DayPoint(2019, 11, 4));
  CHECK_EQ(f.host.calls.size(), 2u);
  if (f.host.calls.size() == 2) {
    CHECK_EQ(f.host.calls[0], "SetVar [Dates]=04.11.2019");
    CHECK_EQ(f.host.calls[1], "RunScript GoSub \"Chosen\"");
  }
  // The neighbouring month's days are days like the others.
  f.host.calls.clear();
  f.Click(f.DayPoint(2019, 12, 2));
  CHECK_EQ(f.host.calls.size(), 2u);
  if (!f.host.calls.empty()) CHECK_EQ(f.host.calls[0], "SetVar [Dates]=02.12.2019");
  CHECK(GetCapture() != f.Control());
}

TEST_CASE(PostedMessagesThroughTheQueue) {
  Fixture f;
  f.form->LabelResult = "v";
  const POINT p = f.DayPoint(2019, 11, 14);
  PostMessageA(f.Control(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageA(f.Control(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  Pump();
  CHECK_EQ(f.host.calls.size(), 1u);
  if (!f.host.calls.empty()) CHECK_EQ(f.host.calls[0], "SetVar v=14.11.2019");
}

TEST_CASE(DragInMultipleSelectionWritesTheRange) {
  for (bool multi : {true, false}) {
    SCOPE("MultiSelect", multi);
    Fixture f;
    f.form->LabelResult = "v";
    f.form->PlannerCalendar.SetMultiSelect(multi);
    const POINT from = f.DayPoint(2019, 11, 4), to = f.DayPoint(2019, 11, 6);
    f.Send(WM_LBUTTONDOWN, from, MK_LBUTTON);
    f.Send(WM_MOUSEMOVE, to, MK_LBUTTON);
    f.Send(WM_LBUTTONUP, to);
    CHECK_EQ(f.host.calls.size(), 1u);
    if (!f.host.calls.empty()) {
      CHECK_EQ(f.host.calls[0], multi ? "SetVar v=04.11.2019-06.11.2019" : "SetVar v=04.11.2019");
    }
    // Shift-click extends in multiple selection and reports nothing.
    f.host.calls.clear();
    f.Click(f.DayPoint(2019, 11, 8), MK_SHIFT);
    CHECK_EQ(f.host.calls.size(), 0u);
    CHECK_EQ(f.form->SelectedDatesText(), multi ? "04.11.2019-08.11.2019" : "08.11.2019");
  }
}

TEST_CASE(RightButtonRunsItsSubroutineAndChangesNothing) {
  Fixture f;
  f.form->SubProgRightClick = "Menu";
  f.form->LabelResult = "v";
  for (POINT p :
       {f.DayPoint(2019, 11, 4), f.PartPoint(CalendarPart::MonthName), f.PartPoint(CalendarPart::NextMonth)}) {
    f.host.calls.clear();
    f.Send(WM_RBUTTONDOWN, p, MK_RBUTTON);
    f.Send(WM_RBUTTONUP, p);
    CHECK_EQ(f.host.calls.size(), 1u);
    if (!f.host.calls.empty()) CHECK_EQ(f.host.calls[0], "RunScript GoSub \"Menu\"");
    CHECK_EQ(f.form->SelectedDatesText(), "30.11.2019");
    CHECK(f.form->PlannerCalendar.OpenList() == CalendarList::None);
    CHECK(f.form->PlannerCalendar.ShownMonth() == year(2019) / November);
  }
  CHECK_EQ(gParentContextMenus, 0);
  f.host.calls.clear();
  f.Send(WM_MBUTTONDOWN, f.DayPoint(2019, 11, 4), MK_MBUTTON);
  CHECK_EQ(f.host.calls.size(), 0u);
}

TEST_CASE(MonthAndYearListsChooseAndReport) {
  Fixture f;
  f.form->SubProgMonthSelect = "Month";
  f.form->SubProgYearSelect = "Year";
  f.Click(f.PartPoint(CalendarPart::MonthName));
  CHECK(f.form->PlannerCalendar.OpenList() == CalendarList::Months);
  Screenshot(f, "month-list");
  f.Click(f.ItemPoint(2));  // March
  CHECK(f.form->PlannerCalendar.ShownMonth() == year(2019) / March);
  f.Click(f.PartPoint(CalendarPart::Year));
  CHECK(f.form->PlannerCalendar.OpenList() == CalendarList::Years);
  Screenshot(f, "year-list");
  f.Click(f.ItemPoint(0));  // four years before
  CHECK(f.form->PlannerCalendar.ShownMonth() == year(2015) / March);
  // The month already shown counts as a choice too.
  f.Click(f.PartPoint(CalendarPart::MonthName));
  f.Click(f.ItemPoint(2));
  Calls expected{"RunScript GoSub \"Month\"", "RunScript GoSub \"Year\"", "RunScript GoSub \"Month\""};
  CHECK_EQ(f.host.calls.size(), expected.size());
  for (std::size_t i = 0; i < std::min(expected.size(), f.host.calls.size()); ++i)
    CHECK_EQ(f.host.calls[i], expected[i]);

  // Browse buttons move without reporting.
  f.host.calls.clear();
  for (CalendarPart part : {CalendarPart::NextMonth, CalendarPart::NextYear, CalendarPart::PrevMonth}) {
    f.Click(f.PartPoint(part));
  }
  CHECK(f.form->PlannerCalendar.ShownMonth() == year(2016) / March);
  CHECK_EQ(f.host.calls.size(), 0u);
}

TEST_CASE(DeletingTheCalendarFromItsOwnEvent) {
  struct Case {
    const char* what;
    bool rightClick;
  };
  for (const Case& c : {Case{"day choice", false}, Case{"right click", true}}) {
    SCOPE(c.what);
    Fixture f;
    f.form->LabelSubProgramm = "Delete";
    f.form->SubProgRightClick = "Delete";
    f.form->LabelResult = "v";
    HWND window = f.form->Handle();
    HWND control = f.Control();
    bool aliveInside = false;
    f.host.onRunScript = [&](const std::string&) {
      f.form->Destroy();
      f.form = nullptr;
      aliveInside = IsWindow(window) != FALSE;
    };
    const POINT p = f.DayPoint(2019, 11, 12);
    if (c.rightClick) {
      f.Send(WM_RBUTTONDOWN, p, MK_RBUTTON);
    } else {
      f.Send(WM_LBUTTONDOWN, p, MK_LBUTTON);
      f.Send(WM_LBUTTONUP, p);
    }
    CHECK(aliveInside);
    CHECK(!IsWindow(window));
    CHECK(!IsWindow(control));
    Pump();
  }
}

// Every property change asks for a repaint at once.
TEST_CASE(ChangesInvalidateTheControl) {
  Fixture f;
  auto& calendar = f.form->PlannerCalendar;
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"WeekendColor", [&] { calendar.SetWeekendColor(ColorValue::FromRgb(0, 0, 255)); }},
      {"StartDay", [&] { calendar.SetStartDay(1); }},
      {"InActiveDays", [&] { calendar.SetInActiveDay(3, true); }},
      {"NameOfMonths",
       [&] {
         auto names = calendar.NameOfMonths();
         names[10] = "Listopad";
         calendar.SetNameOfMonths(names);
       }},
      {"DayFont", [&] { calendar.SetDayFont(FontValue{}); }},
      {"MultiSelect", [&] { calendar.SetMultiSelect(false); }},
      {"Month", [&] { CHECK(calendar.SetMonth(12)); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPE(name);
    UpdateWindow(f.Control());
    CHECK(!GetUpdateRect(f.Control(), nullptr, FALSE));
    change();
    CHECK(GetUpdateRect(f.Control(), nullptr, FALSE));
  }
}

TEST_CASE(ParentTakesTheWindowWithItObjectStays) {
  Fixture f;
  DestroyWindow(f.parent);
  CHECK(f.form->Handle() == nullptr);
  CHECK(f.form->Calendar() == nullptr);
  CHECK(f.form->PlannerCalendar.SetMonth(5));  // no window to redraw; nothing breaks
}

BOOL CALLBACK FindTooltip(HWND hwnd, LPARAM found) {
  char name[64];
  GetClassNameA(hwnd, name, sizeof name);
  if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0) *reinterpret_cast<HWND*>(found) = hwnd;
  return TRUE;
}

HWND ThreadTooltip() {
  HWND tooltip = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindTooltip, reinterpret_cast<LPARAM>(&tooltip));
  return tooltip;
}

// Repaints create nothing; changed fonts and colours replace their objects,
// but for a few spares; the window leaves nothing behind.
TEST_CASE(GdiObjectsStayBoundedAndAreFreed) {
  ReleaseSharedPaintObjects();  // left by the cases before: the counter sees all
  GdiCounter gdi;
  std::size_t afterFirst = 0;
  {
    Fixture f;
    auto repaint = [&] { RedrawWindow(f.Control(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
    repaint();
    afterFirst = gdi.Live();
    CHECK(afterFirst > 0u);
    for (int i = 0; i < 200; ++i) repaint();
    CHECK_EQ(gdi.Live(), afterFirst);
    for (int i = 0; i < 100; ++i) {
      FontValue font;
      font.size = 8 + i % 7;
      f.form->PlannerCalendar.SetDayFont(font);
      f.form->PlannerCalendar.SetDateSelectColor(ColorValue::FromRgb(static_cast<std::uint8_t>(i), 0, 0));
      repaint();
    }
    // Up to eight unused fonts and eight brushes stay as spares.
    CHECK(gdi.Live() <= afterFirst + 16);
    CHECK_EQ(gdi.Live(), f.form->Calendar()->GdiObjects());
  }
  // Kept, a few, for the next calendar until the shared objects are released.
  CHECK(gdi.Live() <= afterFirst + 16);
  ReleaseSharedPaintObjects();
  CHECK_EQ(gdi.Live(), 0u);
}

// Browsing to a month without the selection mark and back, or painting a
// second calendar in the same look, makes no GDI object; the two calendars
// share one off-screen buffer, fonts, brushes and pens.
TEST_CASE(BrowsingAndASecondCalendarMakeNoGdiObjects) {
  GdiCounter gdi;
  Fixture f;
  const POINT next = f.PartPoint(CalendarPart::NextMonth), previous = f.PartPoint(CalendarPart::PrevMonth);
  for (POINT p : {next, previous}) {
    f.Click(p);
    UpdateWindow(f.Control());
  }
  const std::size_t created = gdi.Created(), live = gdi.Live();
  for (int i = 0; i < 10; ++i) {
    for (POINT p : {next, previous}) {
      f.Click(p);
      UpdateWindow(f.Control());
    }
  }
  CHECK_EQ(gdi.Created(), created);
  Fixture second;
  RedrawWindow(second.Control(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  CHECK_EQ(gdi.Created(), created);
  CHECK_EQ(gdi.Live(), live);
}

// A repaint that changes nothing copies the calendar's latest picture from
// the shared buffer: never another calendar's picture, nor one drawn in a
// system colour that has changed since (no message tells a child window).
TEST_CASE(RepaintsShowTheCalendarAsItIsNow) {
  auto shot = [](Fixture& f) {
    const std::optional<host::RgbImage> image = host::CapturePrintedClient(f.Control());
    REQUIRE(image.has_value());
    return image->rgb;
  };
  {
    Fixture first, second;
    CHECK(second.form->PlannerCalendar.SetMonth(3));
    const auto firstPicture = shot(first), secondPicture = shot(second);
    CHECK(firstPicture != secondPicture);
    CHECK(shot(first) == firstPicture);
    CHECK(shot(second) == secondPicture);
  }

  // Alone, so that no other calendar paints over its picture meanwhile.
  Fixture first;
  // Day numbers in a system colour no other window of the tests draws in.
  constexpr int kIndex = COLOR_GRADIENTINACTIVECAPTION;
  const COLORREF original = GetSysColor(kIndex);
  first.form->PlannerCalendar.SetTextColor(ColorValue::System(kIndex));
  const auto before = shot(first);
  const INT index = kIndex;
  const COLORREF changed = original ^ RGB(255, 255, 255);
  REQUIRE(SetSysColors(1, &index, &changed));
  const auto after = shot(first);
  SetSysColors(1, &index, &original);
  CHECK(after != before);
  CHECK(shot(first) == before);
}

// The tooltip window comes when the pointer first rests on a browse button,
// not with the calendar, and then shows that button's hint.
TEST_CASE(HoverOnABrowseButtonShowsItsHint) {
  Fixture f;
  CHECK(ThreadTooltip() == nullptr);
  f.Send(WM_MOUSEMOVE, f.DayPoint(2019, 11, 13));
  CHECK(ThreadTooltip() == nullptr);

  const POINT at = f.PartPoint(CalendarPart::NextMonth);
  POINT screen = at;
  ClientToScreen(f.Control(), &screen);
  SetCursorPos(screen.x, screen.y);
  f.Send(WM_MOUSEMOVE, at);
  HWND tooltip = f.form->Calendar()->Tooltip();
  REQUIRE(tooltip != nullptr);
  CHECK(ThreadTooltip() == tooltip);
  CHECK_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 4);
  // The hint shows after the system's hover delay.
  for (int i = 0; i < 500 && !IsWindowVisible(tooltip); ++i) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    Pump();
  }
  CHECK(IsWindowVisible(tooltip));
  char text[80] = {};
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.lpszText = text;
  CHECK(SendMessageA(tooltip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != 0);
  CHECK_EQ(std::string(text), f.form->PlannerCalendar.BrowseHints()[2]);

  // A press hides it; the calendar's window takes it along.
  f.Click(at);
  CHECK(!IsWindowVisible(tooltip));
  f.form->Destroy();
  f.form = nullptr;
  CHECK(!IsWindow(tooltip));
}

// The system may fail a window's creation after its first messages, down
// to WM_NCDESTROY (a WM_CREATE answered -1 somewhere, no memory left in the
// window manager): the control that went with that window must be freed
// once, by the creation that failed. Played here by this program's
// CreateWindowExA, which destroys the control's new window and answers
// null; its malloc and free watch for a block freed twice.
namespace failed_creation {

using CreateWindowFn = HWND(WINAPI*)(DWORD, LPCSTR, LPCSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID);
using MallocFn = void*(__cdecl*)(std::size_t);
using FreeFn = void(__cdecl*)(void*);
CreateWindowFn gCreate = nullptr;
MallocFn gMalloc = nullptr;
FreeFn gFree = nullptr;
void* gFreed[4096];
std::size_t gFreedCount = 0;
int gFreedTwice = 0;

HWND WINAPI CreateAndFail(DWORD exStyle, LPCSTR className, LPCSTR text, DWORD style, int x, int y, int width,
                          int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  HWND made = gCreate(exStyle, className, text, style, x, y, width, height, parent, menu, instance, param);
  if (made == nullptr || reinterpret_cast<ULONG_PTR>(className) <= 0xFFFF ||
      lstrcmpA(className, "OrbidateMonthCalendar") != 0) {
    return made;
  }
  DestroyWindow(made);
  return nullptr;
}

void* __cdecl WatchedMalloc(std::size_t size) {
  void* block = gMalloc(size);
  std::replace(gFreed, gFreed + gFreedCount, block, static_cast<void*>(nullptr));
  return block;
}

void __cdecl WatchedFree(void* block) {
  if (block != nullptr && std::find(gFreed, gFreed + gFreedCount, block) != gFreed + gFreedCount) {
    ++gFreedTwice;  // and not handed to the heap again
    return;
  }
  if (gFreedCount < std::size(gFreed)) gFreed[gFreedCount++] = block;
  gFree(block);
}

}  // namespace failed_creation

TEST_CASE(AControlWhoseWindowFailsAfterItsFirstMessagesIsFreedOnce) {
  using namespace failed_creation;
  const HWND parent = MakeParent(219, 206);
  RecordedHost host;
  {
    const ImportPatch create(GetModuleHandleA(nullptr), "user32.dll", "CreateWindowExA",
                             reinterpret_cast<void*>(&CreateAndFail));
    const ImportPatch malloc(GetModuleHandleA(nullptr), "msvcrt.dll", "malloc",
                             reinterpret_cast<void*>(&WatchedMalloc));
    const ImportPatch free(GetModuleHandleA(nullptr), "msvcrt.dll", "free", reinterpret_cast<void*>(&WatchedFree));
    REQUIRE(create.Active() && malloc.Active() && free.Active());
    gCreate = reinterpret_cast<CreateWindowFn>(create.Original());
    gMalloc = reinterpret_cast<MallocFn>(malloc.Original());
    gFree = reinterpret_cast<FreeFn>(free.Original());
    gFreedCount = 0;
    gFreedTwice = 0;
    // Without its control the calendar form is of no use: none is made.
    CHECK(TImageForm::Create(parent, host, Format()) == nullptr);
  }
  CHECK_EQ(gFreedTwice, 0);
  CHECK(GetWindow(parent, GW_CHILD) == nullptr);
  DestroyWindow(parent);
  Pump();
}

TEST_CASE(Screenshots) {
  {
    Fixture f;
    f.form->PlannerCalendar.SetMultiSelect(true);
    f.form->PlannerCalendar.SelectDays(ToDayNumber(year(2019) / November / day(4)),
                                       ToDayNumber(year(2019) / November / day(6)));
    f.Send(WM_MOUSEMOVE, f.PartPoint(CalendarPart::NextMonth));
    Screenshot(f, "default");
  }
  {
    Fixture f(420, 360);
    auto& calendar = f.form->PlannerCalendar;
    calendar.SetMonthGradientStartColor(ColorValue::FromRgb(200, 30, 30));
    calendar.SetMonthGradientEndColor(ColorValue::FromRgb(30, 30, 200));
    calendar.SetCaptionTextColor(kClWhite);
    FontValue caption;
    caption.face = "Arial";
    caption.size = 12;
    caption.styles = kFontBold;
    calendar.SetFont(caption);
    FontValue dayFont;
    dayFont.face = "Tahoma";
    dayFont.size = 11;
    calendar.SetDayFont(dayFont);
    calendar.SetStartDay(1);
    Screenshot(f, "styled");
  }
  {
    Fixture f(800, 600);
    Screenshot(f, "large", false);
  }
  {
    Fixture f(150, 120);
    f.Send(WM_MOUSEMOVE, f.PartPoint(CalendarPart::MonthName));
    Screenshot(f, "small");
  }
}

}  // namespace

int main(int argc, char** argv) { return RunAll(argc, argv); }
