// The calendar as a screen reader sees it, through the system's own
// accessibility client calls: the tree's names, roles, states and places
// against the layout the control reports, default actions reaching the host
// like clicks, the events, and the object outliving its window. Run also on
// displays of 144 and 192 dpi, where the test plays a DPI-aware host and the
// calendar is sized for the display.
#include "calendar/CalendarFixture.h"
#include "host/AccessibleValues_win.h"
#include "plugin/OleaccLibrary_win.h"

#include <oleacc.h>

#include <utility>

using namespace orbidate;
using namespace orbidate::calendartest;
using namespace orbidate::wintest;
using orbidate::host::Narrow;
using namespace std::chrono;

namespace {

int Scaled(int pixels) { return MulDiv(pixels, ScreenDpi(), 96); }

VARIANT Child(LONG id) { return host::ChildId(id); }

struct AccessibleFixture : Fixture {
  AccessibleFixture() : Fixture(Scaled(219), Scaled(206)) {
    IAccessible* object = nullptr;
    REQUIRE(AccessibleObjectFromWindow(Control(), static_cast<DWORD>(OBJID_CLIENT), kAccessibleInterfaceId,
                                       reinterpret_cast<void**>(&object)) == S_OK);
    accessible = object;
  }
  ~AccessibleFixture() {
    if (accessible != nullptr) accessible->Release();
  }
  std::string Name(LONG id) {
    BSTR text = nullptr;
    accessible->get_accName(Child(id), &text);
    return Narrow(text);
  }
  std::string Description(LONG id) {
    BSTR text = nullptr;
    accessible->get_accDescription(Child(id), &text);
    return Narrow(text);
  }
  LONG Role(LONG id) {
    VARIANT v;
    VariantInit(&v);
    CHECK(accessible->get_accRole(Child(id), &v) == S_OK);
    return v.vt == VT_I4 ? v.lVal : -1;
  }
  LONG State(LONG id) {
    VARIANT v;
    VariantInit(&v);
    CHECK(accessible->get_accState(Child(id), &v) == S_OK);
    return v.vt == VT_I4 ? v.lVal : -1;
  }
  RECT Location(LONG id) {
    LONG left = 0, top = 0, width = 0, height = 0;
    CHECK(accessible->accLocation(&left, &top, &width, &height, Child(id)) == S_OK);
    return {left, top, left + width, top + height};
  }
  // A rectangle the control reports, on the screen.
  RECT OnScreen(UINT message, WPARAM what) {
    RECT r{};
    CHECK(SendMessageA(Control(), message, what, reinterpret_cast<LPARAM>(&r)) != 0);
    MapWindowPoints(Control(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  LONG HitTest(const RECT& r) {
    VARIANT v;
    VariantInit(&v);
    accessible->accHitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2, &v);
    return v.vt == VT_I4 ? v.lVal : -1;
  }
  // The child of a day the grid shows, found by navigating the children.
  LONG DayChild(int y, unsigned m, unsigned d) {
    const RECT cell = OnScreen(kCalendarGetDayRect, static_cast<WPARAM>(ToDayNumber(year(y) / month(m) / day(d))));
    return HitTest(cell);
  }
  HRESULT DoDefault(LONG id) {
    const HRESULT result = accessible->accDoDefaultAction(Child(id));
    Pump();
    return result;
  }
  IAccessible* accessible = nullptr;
};

std::string Joined(const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& call : calls) text += (text.empty() ? "" : "; ") + call;
  return text;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string LongDate(int y, unsigned m, unsigned d) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(y);
  time.wMonth = static_cast<WORD>(m);
  time.wDay = static_cast<WORD>(d);
  char text[128] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &time, nullptr, text, sizeof text);
  return text;
}

TEST_CASE(TreeFollowsTheLayout) {
  AccessibleFixture f;
  auto* a = f.accessible;
  CHECK_EQ(f.Name(CHILDID_SELF), f.form->PlannerCalendar.Caption());
  CHECK_EQ(f.Role(CHILDID_SELF), ROLE_SYSTEM_CLIENT);
  BSTR value = nullptr;
  CHECK(a->get_accValue(Child(CHILDID_SELF), &value) == S_OK);
  CHECK_EQ(Narrow(value), "30.11.2019");
  LONG count = 0;
  CHECK(a->get_accChildCount(&count) == S_OK);
  CHECK_EQ(count, 55);
  RECT client;
  GetClientRect(f.Control(), &client);
  MapWindowPoints(f.Control(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  CHECK(SameRect(f.Location(CHILDID_SELF), client));

  // The browse buttons: named by their hints, pressed by their default action.
  const std::pair<CalendarPart, const char*> buttons[] = {{CalendarPart::PrevYear, "Previous Year"},
                                                          {CalendarPart::PrevMonth, "Previous Month"},
                                                          {CalendarPart::NextMonth, "Next Month"},
                                                          {CalendarPart::NextYear, "Next Year"}};
  for (LONG i = 0; i < 4; ++i) {
    SCOPE("button", buttons[i].second);
    CHECK_EQ(f.Name(i + 1), buttons[i].second);
    CHECK_EQ(f.Role(i + 1), ROLE_SYSTEM_PUSHBUTTON);
    const RECT r = f.OnScreen(kCalendarGetPartRect, static_cast<WPARAM>(buttons[i].first));
    CHECK(SameRect(f.Location(i + 1), r));
    CHECK_EQ(f.HitTest(r), i + 1);
  }
  // Month and year of the caption open their lists.
  CHECK_EQ(f.Name(5), f.form->PlannerCalendar.MonthName(11));
  CHECK_EQ(f.Name(6), "2019");
  CHECK_EQ(f.State(5), STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_COLLAPSED);
  CHECK(SameRect(f.Location(5), f.OnScreen(kCalendarGetPartRect, static_cast<WPARAM>(CalendarPart::MonthName))));
  BSTR action = nullptr;
  CHECK(a->get_accDefaultAction(Child(5), &action) == S_OK);
  CHECK_EQ(Narrow(action), "Open");
  // The weekday names, Sunday first.
  CHECK_EQ(f.Role(7), ROLE_SYSTEM_COLUMNHEADER);
  CHECK_EQ(f.Name(7), f.form->PlannerCalendar.DayName(7));
  CHECK_EQ(f.Name(8), f.form->PlannerCalendar.DayName(1));

  // Days: every cell of the grid is a child at its cell, named by its date.
  const DayNumber first = ToDayNumber(year(2019) / October / day(27));
  for (int i = 0; i < kGridCells; ++i) {
    const auto date = ToDate(first + i);
    const int y = static_cast<int>(date.year());
    const unsigned m = static_cast<unsigned>(date.month()), d = static_cast<unsigned>(date.day());
    SCOPE("day", LongDate(y, m, d));
    const LONG id = 14 + i;
    const RECT cell = f.OnScreen(kCalendarGetDayRect, static_cast<WPARAM>(first + i));
    CHECK(SameRect(f.Location(id), cell));
    CHECK_EQ(f.HitTest(cell), id);
    CHECK_EQ(f.Role(id), ROLE_SYSTEM_CELL);
    CHECK_EQ(f.Name(id), LongDate(y, m, d));
    CHECK(f.Name(id).find(std::to_string(y)) != std::string::npos);
    const bool selected = y == 2019 && m == 11 && d == 30;
    CHECK_EQ(f.State(id), STATE_SYSTEM_SELECTABLE | (selected ? STATE_SYSTEM_SELECTED : 0));
  }
  CHECK_EQ(f.Description(f.DayChild(2019, 10, 27)), "Previous Month");
  CHECK_EQ(f.Description(f.DayChild(2019, 11, 9)), "Day off");
  CHECK_EQ(f.Description(f.DayChild(2019, 11, 12)), "");
  CHECK_EQ(f.Description(f.DayChild(2019, 12, 2)), "Next Month");

  // Navigation and selection.
  VARIANT to;
  VariantInit(&to);
  CHECK(a->accNavigate(NAVDIR_FIRSTCHILD, Child(CHILDID_SELF), &to) == S_OK);
  CHECK_EQ(to.lVal, 1);
  CHECK(a->accNavigate(NAVDIR_NEXT, Child(6), &to) == S_OK);
  CHECK_EQ(to.lVal, 7);
  CHECK(a->accNavigate(NAVDIR_DOWN, Child(14), &to) == S_OK);
  CHECK_EQ(to.lVal, 21);
  CHECK(a->accNavigate(NAVDIR_LASTCHILD, Child(CHILDID_SELF), &to) == S_OK);
  CHECK_EQ(to.lVal, 55);
  CHECK(a->get_accSelection(&to) == S_OK);
  CHECK_EQ(to.vt, VT_I4);
  CHECK_EQ(to.lVal, f.DayChild(2019, 11, 30));
  CHECK(a->get_accFocus(&to) == S_FALSE);
  CHECK(a->get_accName(Child(56), &action) == E_INVALIDARG);
}

TEST_CASE(SelectedRangeIsEnumerated) {
  AccessibleFixture f;
  f.form->PlannerCalendar.SetMultiSelect(true);
  f.form->PlannerCalendar.SelectDays(ToDayNumber(year(2019) / November / day(4)),
                                     ToDayNumber(year(2019) / November / day(6)));
  VARIANT selection;
  VariantInit(&selection);
  REQUIRE(f.accessible->get_accSelection(&selection) == S_OK);
  REQUIRE(selection.vt == VT_UNKNOWN);
  IEnumVARIANT* items = nullptr;
  REQUIRE(selection.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&items)) == S_OK);
  VariantClear(&selection);
  VARIANT got[4];
  ULONG fetched = 0;
  CHECK(items->Next(4, got, &fetched) == S_FALSE);
  CHECK_EQ(fetched, 3ul);
  const LONG first = f.DayChild(2019, 11, 4);
  for (ULONG i = 0; i < fetched; ++i) CHECK_EQ(got[i].lVal, first + static_cast<LONG>(i));
  items->Release();
}

TEST_CASE(DefaultActionsDoWhatClicksDo) {
  AccessibleFixture f;
  f.form->LabelResult = "[Dates]";
  f.form->LabelSubProgramm = "Chosen";
  f.form->SubProgMonthSelect = "MonthChosen";
  // A browse button browses and reports nothing.
  CHECK(f.DoDefault(3) == S_OK);
  CHECK_EQ(f.Name(CHILDID_SELF), f.form->PlannerCalendar.MonthName(12) + " 2019");
  CHECK(f.host.calls.empty());
  // A day: selection, variable, subroutine, as a click.
  CHECK(f.DoDefault(f.DayChild(2019, 12, 4)) == S_OK);
  CHECK_EQ(Joined(f.host.calls), "SetVar [Dates]=04.12.2019; RunScript GoSub \"Chosen\"");
  CHECK_EQ(f.State(f.DayChild(2019, 12, 4)), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED);
  // The month opens its list; an item chooses like a click on it.
  f.host.calls.clear();
  CHECK(f.DoDefault(5) == S_OK);
  LONG count = 0;
  f.accessible->get_accChildCount(&count);
  CHECK_EQ(count, 55 + 12);
  VARIANT focus;
  VariantInit(&focus);
  CHECK(f.accessible->get_accFocus(&focus) == S_OK);
  CHECK_EQ(focus.lVal, 56 + 11);
  CHECK_EQ(f.Role(56), ROLE_SYSTEM_LISTITEM);
  CHECK(SameRect(f.Location(56 + 2), f.OnScreen(kCalendarGetListItemRect, 2)));
  CHECK(f.State(20) & STATE_SYSTEM_INVISIBLE);
  CHECK(f.DoDefault(20) == DISP_E_MEMBERNOTFOUND);  // under the list
  CHECK(f.DoDefault(56 + 2) == S_OK);
  CHECK_EQ(f.Name(CHILDID_SELF), f.form->PlannerCalendar.MonthName(3) + " 2019");
  CHECK_EQ(Joined(f.host.calls), "RunScript GoSub \"MonthChosen\"");
  // The weekday names and the client have no default action.
  CHECK(f.DoDefault(7) == DISP_E_MEMBERNOTFOUND);
  CHECK(f.DoDefault(CHILDID_SELF) == DISP_E_MEMBERNOTFOUND);
}

struct WinEvent {
  DWORD event;
  LONG child;
};

HWND gWatched = nullptr;
std::vector<WinEvent> gEvents;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  if (hwnd == gWatched && hwnd != nullptr && object == OBJID_CLIENT) gEvents.push_back({event, child});
}

bool Saw(DWORD event, LONG child) {
  for (const WinEvent& e : gEvents) {
    if (e.event == event && e.child == child) return true;
  }
  return false;
}

TEST_CASE(ChangesAreAnnounced) {
  AccessibleFixture f;
  gWatched = f.Control();
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnWinEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  REQUIRE(hook != nullptr);
  auto settle = [] {
    for (int i = 0; i < 5; ++i) {
      Pump();
      Sleep(10);
    }
  };
  gEvents.clear();
  f.DoDefault(3);  // next month
  settle();
  CHECK(Saw(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF));
  gEvents.clear();
  const LONG day = f.DayChild(2019, 12, 10);
  f.DoDefault(day);
  settle();
  CHECK(Saw(EVENT_OBJECT_SELECTION, day));
  CHECK(Saw(EVENT_OBJECT_VALUECHANGE, CHILDID_SELF));
  CHECK(!Saw(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF));
  gEvents.clear();
  f.Click(f.PartPoint(CalendarPart::Year));  // the mouse announces as well
  settle();
  CHECK(Saw(EVENT_OBJECT_SHOW, 56));
  CHECK(Saw(EVENT_OBJECT_FOCUS, 56 + 4));
  gEvents.clear();
  f.DoDefault(56 + 5);  // 2020
  settle();
  CHECK(Saw(EVENT_OBJECT_HIDE, 56));
  CHECK(Saw(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF));
  CHECK_EQ(f.Name(CHILDID_SELF), f.form->PlannerCalendar.MonthName(12) + " 2020");
  UnhookWinEvent(hook);
  gWatched = nullptr;
}

TEST_CASE(ObjectOutlivesItsWindow) {
  IAccessible* kept = nullptr;
  {
    AccessibleFixture f;
    kept = f.accessible;
    kept->AddRef();
    f.form->Destroy();
    f.form = nullptr;
    Pump();
  }
  BSTR name = nullptr;
  CHECK(kept->get_accName(Child(CHILDID_SELF), &name) == CO_E_OBJNOTCONNECTED);
  CHECK(name == nullptr);
  LONG count = -1;
  CHECK(kept->get_accChildCount(&count) == CO_E_OBJNOTCONNECTED);
  CHECK(kept->accDoDefaultAction(Child(1)) == CO_E_OBJNOTCONNECTED);
  kept->Release();
}

// At every DPI: the control is laid out for the display, clicks at the
// points it reports choose those days, and the screenshot shows it.
TEST_CASE(LaidOutForTheDisplayDpi) {
  AccessibleFixture f;
  const int dpi = ScreenDpi();
  SCOPE("dpi", dpi);
  char expected[16] = {};
  if (GetEnvironmentVariableA("ORBIDATE_WINE_DPI", expected, sizeof expected) > 0) CHECK_EQ(dpi, atoi(expected));
  CHECK_EQ(f.form->Calendar()->Dpi(), dpi);
  f.form->LabelResult = "v";
  for (unsigned d : {1u, 13u, 30u}) {
    f.host.calls.clear();
    f.Click(f.DayPoint(2019, 11, d));
    CHECK_EQ(f.host.calls.size(), 1u);
    if (!f.host.calls.empty())
      CHECK_EQ(f.host.calls[0], "SetVar v=" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ".11.2019");
  }
  // The caption's text scales with the display: the year is at least as
  // high as the caption font's 8 points at this DPI, and the browse buttons
  // grow with it.
  const RECT yearRect = f.OnScreen(kCalendarGetPartRect, static_cast<WPARAM>(CalendarPart::Year));
  const RECT button = f.OnScreen(kCalendarGetPartRect, static_cast<WPARAM>(CalendarPart::NextMonth));
  CHECK(yearRect.bottom - yearRect.top >= MulDiv(8, dpi, 72));
  CHECK(button.right - button.left >= MulDiv(16, dpi, 96));
  // Nothing overlaps: the caption's parts lie apart and the cells inside
  // the control.
  RECT overlap;
  CHECK(!IntersectRect(&overlap, &yearRect, &button));
  // What is drawn is where the control says: along the middle line of the
  // clicked day's cell, the selection's teal lies inside that cell only.
  f.Click(f.DayPoint(2019, 11, 13));
  RECT cell{};
  SendMessageA(f.Control(), kCalendarGetDayRect, static_cast<WPARAM>(ToDayNumber(year(2019) / November / day(13))),
               reinterpret_cast<LPARAM>(&cell));
  RECT client;
  GetClientRect(f.Control(), &client);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageA(f.Control(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  const int y = (cell.top + cell.bottom) / 2;
  int inside = 0, outside = 0;
  for (int x = 0; x < client.right; ++x) {
    if (GetPixel(dc, x, y) != RGB(0, 128, 128)) continue;
    (x >= cell.left && x < cell.right ? inside : outside) += 1;
  }
  CHECK(inside > MulDiv(10, dpi, 96));
  CHECK_EQ(outside, 0);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  Screenshot(f, "dpi" + std::to_string(dpi), false);
}

}  // namespace

int main(int argc, char** argv) {
  // The test plays a DPI-aware host, which sees the display as it is.
  SetProcessDPIAware();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int result = RunAll(argc, argv);
  CoUninitialize();
  return result;
}
