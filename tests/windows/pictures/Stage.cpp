#include "pictures/Stage.h"

#include "monthcal/CalendarDate.h"
#include "monthcal/MonthCalendarControl_win.h"
#include "entry/EntryPoints.h"
#include "support/HostWindow.h"

namespace orbidate::pictures {

using namespace std::chrono;

wintest::EntryPoints LinkedEntryPoints() {
  wintest::EntryPoints entry;
  entry.initPlugIn = &::nbInitPlugIn;
  entry.registerPlugIn = &::nbRegisterPlugIn;
  entry.registerScriptProcessor = &::nbRegisterScriptProcessor;
  entry.registerInterfaceAccess = &::nbRegisterInterfaceAccess;
  entry.editAction = &::nbEditAction;
  entry.execAction = &::nbExecAction;
  entry.message = &::nbMessage;
  entry.about = &::nbAbout;
  return entry;
}

namespace {

void WINAPI FixedLocalTime(SYSTEMTIME* time) {
  *time = {};
  time->wYear = static_cast<WORD>(static_cast<int>(kToday.year()));
  time->wMonth = static_cast<WORD>(static_cast<unsigned>(kToday.month()));
  time->wDay = static_cast<WORD>(static_cast<unsigned>(kToday.day()));
  time->wDayOfWeek = 3;  // a Wednesday
  time->wHour = 12;
}

}  // namespace

FixedClock::FixedClock(HMODULE module)
    : patch_(module, "kernel32.dll", "GetLocalTime", reinterpret_cast<void*>(&FixedLocalTime)) {}

Stage::Stage(std::vector<wintest::EntryPoints> plugins) : plugins_(std::move(plugins)) {
  page_ = wintest::CreateHostPage("Orbidate pictures", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 240, 230);
  host_.answer = [this](std::int32_t code, const std::string& in, std::string& out) {
    if (code != kRequestRectangleWindow) return false;
    out = std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(Rectangle(in))));
    return true;
  };
  for (const wintest::EntryPoints& plugin : plugins_) host_.RegisterWith(plugin);
}

Stage::~Stage() {
  for (const wintest::EntryPoints& plugin : plugins_) plugin.message(2);
  DestroyWindow(page_);
  wintest::Pump();
}

void Stage::Fit(int width, int height) {
  RECT client{};
  GetClientRect(page_, &client);
  if (client.right >= width && client.bottom >= height) return;
  SetWindowPos(page_, nullptr, 0, 0, std::max<int>(client.right, width), std::max<int>(client.bottom, height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND Stage::PlaceRectangle(const std::string& name, int x, int y, int width, int height) {
  Fit(x + width, y + height);
  HWND& rectangle = rectangles_[name];
  if (rectangle == nullptr) {
    rectangle = CreateWindowExA(0, "STATIC", name.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, x, y, width, height,
                                page_, nullptr, GetModuleHandleA(nullptr), nullptr);
  } else {
    SetWindowPos(rectangle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return rectangle;
}

HWND Stage::Rectangle(const std::string& name) const {
  const auto found = rectangles_.find(name);
  return found == rectangles_.end() ? nullptr : found->second;
}

bool Stage::Exec(int id, const std::string& rectangle, const std::vector<std::string>& texts, std::size_t plugin) {
  std::vector<std::string> all{rectangle};
  all.insert(all.end(), texts.begin(), texts.end());
  return wintest::ExecAction(plugins_.at(plugin), id, all);
}

HWND Stage::Control(const std::string& rectangle) const {
  HWND holder = Rectangle(rectangle);
  if (holder == nullptr) return nullptr;
  // The rectangle holds the calendar form's window, which holds the
  // control's window.
  for (HWND form = GetWindow(holder, GW_CHILD); form != nullptr; form = GetWindow(form, GW_HWNDNEXT)) {
    if (HWND control = FindWindowExA(form, nullptr, "OrbidateMonthCalendar", nullptr)) return control;
  }
  return nullptr;
}

bool Stage::Play(const Scene& scene, const std::string& rectangle, int x, int y,
                 const std::function<std::chrono::year_month()>& shown, std::size_t plugin) {
  PlaceRectangle(rectangle, x, y, scene.width, scene.height);
  bool played = true;
  for (const ActionLine& line : scene.actions) Exec(line.id, rectangle, line.texts, plugin);
  for (const Gesture& gesture : scene.gestures) played = Perform(rectangle, gesture, shown()) && played;
  return played;
}

namespace {

std::optional<POINT> CentreOf(HWND control, UINT message, WPARAM which) {
  RECT r{};
  if (SendMessageA(control, message, which, reinterpret_cast<LPARAM>(&r)) == 0) return std::nullopt;
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::optional<POINT> PointOf(HWND control, CalendarPart part, int day, int item, year_month shown) {
  switch (part) {
    case CalendarPart::Day:
      return CentreOf(control, kCalendarGetDayRect,
                      static_cast<WPARAM>(ToDayNumber(shown / std::chrono::day(1)) + day - 1));
    case CalendarPart::ListItem: return CentreOf(control, kCalendarGetListItemRect, static_cast<WPARAM>(item));
    case CalendarPart::None: return POINT{-1, -1};
    default: return CentreOf(control, kCalendarGetPartRect, static_cast<WPARAM>(part));
  }
}

void Mouse(HWND control, UINT message, POINT p, WPARAM keys = 0) {
  SendMessageA(control, message, keys, MAKELPARAM(p.x, p.y));
}

}  // namespace

bool Stage::Perform(const std::string& rectangle, const Gesture& gesture, year_month shown) {
  HWND control = Control(rectangle);
  if (control == nullptr) return false;
  const auto at = PointOf(control, gesture.part, gesture.day, gesture.item, shown);
  if (!at) return false;
  const POINT p = *at;
  switch (gesture.kind) {
    case Gesture::Hover: Mouse(control, WM_MOUSEMOVE, p); break;
    case Gesture::Press:
      Mouse(control, WM_MOUSEMOVE, p);
      Mouse(control, WM_LBUTTONDOWN, p, MK_LBUTTON);
      break;
    case Gesture::Click:
    case Gesture::ShiftClick: {
      const WPARAM shift = gesture.kind == Gesture::ShiftClick ? MK_SHIFT : 0;
      Mouse(control, WM_MOUSEMOVE, p, shift);
      Mouse(control, WM_LBUTTONDOWN, p, shift | MK_LBUTTON);
      // The click may have deleted or replaced the calendar (a host script).
      if (Control(rectangle) == control) Mouse(control, WM_LBUTTONUP, p, shift);
      break;
    }
    case Gesture::Drag: {
      const auto to = PointOf(control, CalendarPart::Day, gesture.toDay, 0, shown);
      if (!to) return false;
      Mouse(control, WM_MOUSEMOVE, p);
      Mouse(control, WM_LBUTTONDOWN, p, MK_LBUTTON);
      Mouse(control, WM_MOUSEMOVE, {(p.x + to->x) / 2, (p.y + to->y) / 2}, MK_LBUTTON);
      Mouse(control, WM_MOUSEMOVE, *to, MK_LBUTTON);
      Mouse(control, WM_LBUTTONUP, *to);
      break;
    }
    case Gesture::RightPress:
      Mouse(control, WM_MOUSEMOVE, p);
      Mouse(control, WM_RBUTTONDOWN, p, MK_RBUTTON);
      Mouse(control, WM_RBUTTONUP, p);
      break;
    case Gesture::Leave: SendMessageA(control, WM_MOUSELEAVE, 0, 0); break;
  }
  return true;
}

}  // namespace orbidate::pictures
