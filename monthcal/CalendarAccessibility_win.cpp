#include "monthcal/CalendarAccessibility_win.h"

#include <new>

#include "monthcal/MonthCalendarControl_win.h"
#include "monthcal/ShortDateFormat.h"

namespace orbidate {
namespace {

constexpr int kMonthItems = 12;

// The full date as the user's regional settings write it; the system's
// date functions know no year before 1601, where the long date picture is
// spelled out by our own formatter.
std::string LongDate(DayNumber day) {
  const auto date = ToDate(day);
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(static_cast<int>(date.year()));
  time.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
  time.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
  time.wDayOfWeek = static_cast<WORD>(IsoWeekday(day) % 7);
  char buffer[128];
  const int length = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &time, nullptr, buffer, sizeof buffer);
  if (length > 1) return std::string(buffer, static_cast<std::size_t>(length - 1));
  static const ShortDateFormat picture = [] {
    char text[80];
    const int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLONGDATE, text, sizeof text);
    return ShortDateFormat(n > 1 ? std::string_view(text, static_cast<std::size_t>(n - 1)) : "dddd, d MMMM yyyy",
                           UserLocaleNames());
  }();
  return picture.Format(date);
}

}  // namespace

CalendarAccessibility::CalendarAccessibility(MonthCalendarControl& control, MonthCalendar& calendar)
    : control_(control), calendar_(calendar), announced_(TakeAccessibleSnapshot(calendar)), namer_(LongDate) {}

CalendarAccessibility::~CalendarAccessibility() { OnWindowGone(); }

HWND CalendarAccessibility::AccessibleWindow() { return control_.Handle(); }

const CalendarLayout& CalendarAccessibility::AccessibleLayout() { return control_.Layout(); }

LRESULT CalendarAccessibility::OnGetObject(WPARAM wParam, LPARAM lParam) {
  if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) {
    return DefWindowProcA(control_.Handle(), WM_GETOBJECT, wParam, lParam);
  }
  const OleaccLibrary* library = LoadOleacc();
  if (library == nullptr) return 0;
  if (!object_) {
    object_.reset(new (std::nothrow) AccessibleCalendar(*this, *library));
    if (!object_) return 0;
  }
  LRESULT result = library->lresultFromObject(kAccessibleInterfaceId, wParam, object_.get());
  if (FAILED(static_cast<HRESULT>(result)) && library->coInitializeEx(nullptr, COINIT_APARTMENTTHREADED) == S_OK) {
    // The host's thread had not started COM, which handing out an object
    // needs; it stays started, since clients hold the object from now on.
    result = library->lresultFromObject(kAccessibleInterfaceId, wParam, object_.get());
  }
  return FAILED(static_cast<HRESULT>(result)) ? 0 : result;
}

void CalendarAccessibility::OnWindowGone() {
  if (!object_) return;
  // Clients in other processes reach the object through stubs that hold it;
  // they are cut now, so the object (and our module with it) need not wait
  // for a client that may never let go.
  if (const OleaccLibrary* library = LoadOleacc()) library->coDisconnectObject(object_.get(), 0);
  object_->Disconnect();
  object_.reset();
}

void CalendarAccessibility::Announce(DWORD event, LONG child) {
  if (HWND hwnd = control_.Handle()) NotifyWinEvent(event, hwnd, OBJID_CLIENT, child);
}

void CalendarAccessibility::OnCalendarChanged() {
  // Allocates nothing and raises nothing: announcing never fails the change
  // it follows.
  const AccessibleSnapshot now = TakeAccessibleSnapshot(calendar_);
  const AccessibleChanges changes = CompareAccessibleSnapshots(announced_, now);
  const AccessibleSnapshot before = announced_;
  announced_ = now;
  if (changes == AccessibleChanges{}) return;
  auto opener = [](CalendarList list) { return list == CalendarList::Months ? kAccessibleMonthName : kAccessibleYear; };
  auto items = [](CalendarList list) { return list == CalendarList::Months ? kMonthItems : kYearListCount; };
  if (changes.listClosed) {
    for (int i = 0; i < items(before.list); ++i) Announce(EVENT_OBJECT_HIDE, kAccessibleListItemFirst + i);
    Announce(EVENT_OBJECT_STATECHANGE, opener(before.list));
  }
  if (changes.name) {
    Announce(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF);
    Announce(EVENT_OBJECT_NAMECHANGE, kAccessibleMonthName);
    Announce(EVENT_OBJECT_NAMECHANGE, kAccessibleYear);
  }
  if (changes.listOpened) {
    for (int i = 0; i < items(now.list); ++i) Announce(EVENT_OBJECT_SHOW, kAccessibleListItemFirst + i);
    Announce(EVENT_OBJECT_STATECHANGE, opener(now.list));
    if (const auto current = CurrentListItemChild(calendar_)) Announce(EVENT_OBJECT_FOCUS, *current);
  }
  if (changes.selection) {
    if (const auto day = SingleSelectedDayChild(calendar_)) {
      Announce(EVENT_OBJECT_SELECTION, *day);
    } else {
      Announce(EVENT_OBJECT_SELECTIONWITHIN, CHILDID_SELF);
    }
    Announce(EVENT_OBJECT_VALUECHANGE, CHILDID_SELF);
  }
}

void CalendarAccessibility::RequestDefaultAction(const CalendarHit& target) {
  const LPARAM which = target.part == CalendarPart::Day ? target.day : target.item;
  PostMessageA(control_.Handle(), kCalendarDefaultAction, static_cast<WPARAM>(target.part), which);
}

void CalendarAccessibility::OnDefaultAction(WPARAM part, LPARAM dayOrItem) {
  CalendarHit target;
  target.part = static_cast<CalendarPart>(part);
  if (target.part == CalendarPart::Day) target.day = static_cast<DayNumber>(dayOrItem);
  if (target.part == CalendarPart::ListItem) target.item = static_cast<int>(dayOrItem);
  const CalendarAccessibleTree tree(calendar_, control_.Layout(), namer_);
  const auto id = tree.ChildOf(target);
  if (!id) return;  // no longer shown
  const auto child = tree.Child(*id);
  if (!child || child->defaultAction.empty()) return;
  // A press and a release at the middle of the part, as a click gives them.
  const Point at = child->target.rect.Center();
  calendar_.MouseDown(control_.Layout(), MouseButton::Left, at, false);
  calendar_.MouseUp(control_.Layout(), MouseButton::Left, at, false);
}

}  // namespace orbidate
