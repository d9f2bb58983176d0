#include "host/ScriptRunner_win.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <set>

#include "host/CalendarLook_win.h"
#include "host/ScreenCapture_win.h"
#include "plugin/WindowThunk_win.h"

namespace orbidate::host {
namespace {

ScriptRunner* gRunner = nullptr;

constexpr char kWindowClass[] = "OrbidateHostWindow";
constexpr char kRectangleClass[] = "OrbidateHostRectangle";
constexpr int kLogHeight = 180;
constexpr int kMaxGoSubDepth = 64;

ORBIDATE_HOSTCALL void SetVarCallback(const char* name, const char* value) { gRunner->SetVar(name, value); }
ORBIDATE_HOSTCALL void RunScriptCallback(const char* command) { gRunner->RunScript(command); }
ORBIDATE_HOSTCALL HostBool InterfaceAccessCallback(std::int32_t code, HostSlot* slot) {
  return gRunner->InterfaceAccess(code, slot) ? 1 : 0;
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A rectangle object: a plain framed panel with its name, as the authoring
// host shows an empty rectangle.
LRESULT CALLBACK RectangleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    FrameRect(dc, &client, GetSysColorBrush(COLOR_3DSHADOW));
    char name[256] = {};
    GetWindowTextA(window, name, sizeof name);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, name, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClasses() {
  WNDCLASSEXA host{};
  host.cbSize = sizeof host;
  host.lpfnWndProc = HostWindowProc;
  host.hInstance = GetModuleHandleA(nullptr);
  host.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  host.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  host.lpszClassName = kWindowClass;
  RegisterClassExA(&host);
  WNDCLASSEXA rectangle = host;
  rectangle.lpfnWndProc = RectangleProc;
  rectangle.lpszClassName = kRectangleClass;
  RegisterClassExA(&rectangle);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// In headless runs nobody answers the plug-in's modal windows: a thread
// timer finds the first new visible window, lets the runner photograph it,
// and closes it (the close box: Cancel for an editor and for the standard
// dialogs) or presses its OK button.
class ModalAnswerer {
 public:
  ModalAnswerer(bool ok, std::function<void(HWND)> seen) : ok_(ok), seen_(std::move(seen)) {
    current_ = this;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&before_));
    timer_ = SetTimer(nullptr, 0, 200, Tick);
  }
  ~ModalAnswerer() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM set) {
    reinterpret_cast<std::set<HWND>*>(set)->insert(window);
    return TRUE;
  }
  static BOOL CALLBACK Visit(HWND window, LPARAM) {
    if (current_ == nullptr || !IsWindowVisible(window) || current_->before_.count(window) ||
        current_->done_.count(window)) {
      return TRUE;
    }
    current_->done_.insert(window);
    current_->seen_(window);
    if (current_->ok_) {
      PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    } else {
      PostMessageA(window, WM_CLOSE, 0, 0);
    }
    return FALSE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), Visit, 0); }

  static inline ModalAnswerer* current_ = nullptr;
  bool ok_;
  std::function<void(HWND)> seen_;
  std::set<HWND> before_, done_;
  UINT_PTR timer_ = 0;
};

}  // namespace

ScriptRunner::ScriptRunner(PluginModule& plugin, const RunOptions& options) : plugin_(plugin), options_(options) {
  gRunner = this;
  RegisterClasses();
  window_ =
      CreateWindowExA(0, kWindowClass, "Orbidate host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20, 960,
                      options.headless ? 600 : 600 + kLogHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!options.headless) {
    RECT client;
    GetClientRect(window_, &client);
    log_ = CreateWindowExA(
        WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
        0, client.bottom - kLogHeight, client.right, kLogHeight, window_, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  catalogue_ = plugin_.Register(SetVarCallback, RunScriptCallback, InterfaceAccessCallback);
}

ScriptRunner::~ScriptRunner() {
  // The host tells the plug-in to let its calendars go before unloading it.
  plugin_.Message(kMessageDestroyCalendars);
  if (IsWindow(window_)) DestroyWindow(window_);
  gRunner = nullptr;
}

void ScriptRunner::Log(const std::string& text) {
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
  if (log_ != nullptr) {
    const std::string line = text + "\r\n";
    SendMessageA(log_, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SendMessageA(log_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
  }
}

void ScriptRunner::SetVar(const std::string& name, const std::string& value) {
  Log("  HostSetVar(" + Quoted(name) + ", " + Quoted(value) + ")");
  variables_[VariableName(name)] = value;
}

void ScriptRunner::RunScript(const std::string& command) {
  Log("  HostRunScript(" + command + ")");
  constexpr char kGoSub[] = "GoSub \"";
  const std::size_t prefix = std::strlen(kGoSub);
  if (command.compare(0, prefix, kGoSub) != 0 || command.size() <= prefix || command.back() != '"') {
    Log("  host error: only GoSub \"NAME\" commands are understood here: " + command);
    failed_ = true;
    return;
  }
  const std::string name = command.substr(prefix, command.size() - prefix - 1);
  const auto it = script_->subroutines.find(name);
  if (it == script_->subroutines.end()) {
    Log("  host error: no subroutine " + Quoted(name));
    failed_ = true;
    return;
  }
  if (depth_ >= kMaxGoSubDepth) {
    Log("  host error: GoSub nested too deeply");
    failed_ = true;
    return;
  }
  ++depth_;
  RunFrom(it->second, true);
  --depth_;
}

bool ScriptRunner::InterfaceAccess(std::int32_t code, HostSlot* slot) {
  const std::string in = *slot == nullptr ? std::string() : std::string(*slot);
  std::string out;
  bool answer = false;
  if (code == kRequestRectangleWindow) {
    const HWND rectangle = Rectangle(in);
    // Handles are 32-bit values in decimal, also from a 64-bit host.
    out = std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(rectangle)));
    answer = true;
  } else if (code == kRequestObjectName || code == kRequestVariableName) {
    std::vector<std::string> items;
    if (code == kRequestObjectName) {
      for (const auto& [name, window] : rectangles_) items.push_back(name);
    } else {
      for (const auto& [name, value] : variables_) items.push_back("[" + name + "]");
    }
    out = Choose(code == kRequestObjectName ? "object" : "variable", items, in);
    answer = !out.empty();
  }
  // Window handles differ from run to run; the transcript names the window.
  const std::string shown =
      code == kRequestRectangleWindow ? (out == "0" ? "0 (no such rectangle)" : "the window of " + in) : Quoted(out);
  Log("  HostInterfaceAccess(" + std::to_string(code) + ", " + Quoted(in) + ") -> " +
      (answer ? shown : std::string("false")));
  if (answer) AssignSlot(slot, out);
  return answer;
}

namespace {

// The chooser behind requests 8 and 14: a small modal list of the script's
// rectangles or variables. OK (or a double click) takes the selected name.
class Chooser final : public WindowThunk<Chooser> {
 public:
  static constexpr char kClassName[] = "OrbidateHostChooser";

  static bool EnsureClass() {
    WNDCLASSEXA windowClass{};
    windowClass.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
    windowClass.lpszClassName = kClassName;
    return RegisterWindowClass(windowClass);
  }
  HWND Create(const std::string& title, HWND owner) {
    return CreateAttached(WS_EX_DLGMODALFRAME, kClassName, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, 200, 200,
                          260, 260, owner);
  }

  std::string chosen;
  bool done = false;
  HWND list = nullptr;

 private:
  friend class WindowThunk<Chooser>;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || (LOWORD(wParam) == 100 && HIWORD(wParam) == LBN_DBLCLK)) {
          const LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
          if (index != LB_ERR) {
            char text[512] = {};
            SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
            chosen = text;
          }
          done = true;
        } else if (LOWORD(wParam) == IDCANCEL) {
          done = true;
        }
        return 0;
      case WM_CLOSE: done = true; return 0;
      default: return DefaultMessage(message, wParam, lParam);
    }
  }
};

}  // namespace

std::string ScriptRunner::Choose(const char* what, const std::vector<std::string>& items, const std::string& current) {
  if (items.empty()) return {};
  if (options_.headless) {
    Log(std::string("  (headless chooser: the first ") + what + " is taken)");
    return items.front();
  }
  Chooser chooser;
  if (!Chooser::EnsureClass()) return {};
  HWND dialog = chooser.Create(std::string("Choose the ") + what, window_);
  if (dialog == nullptr) return {};
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  chooser.list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 10,
                                 10, 230, 170, dialog, reinterpret_cast<HMENU>(100), instance, nullptr);
  CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 60, 190, 80, 26, dialog,
                  reinterpret_cast<HMENU>(IDOK), instance, nullptr);
  CreateWindowExA(0, "BUTTON", "Cancel", WS_CHILD | WS_VISIBLE, 150, 190, 80, 26, dialog,
                  reinterpret_cast<HMENU>(IDCANCEL), instance, nullptr);
  for (const std::string& item : items) {
    const LRESULT index = SendMessageA(chooser.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    if (item == current) SendMessageA(chooser.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  EnableWindow(window_, FALSE);
  ShowWindow(dialog, SW_SHOW);
  for (MSG message; !chooser.done && GetMessageA(&message, nullptr, 0, 0) > 0;) {
    if (!IsDialogMessageA(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  EnableWindow(window_, TRUE);
  DestroyWindow(dialog);
  SetActiveWindow(window_);
  return chooser.chosen;
}

HWND ScriptRunner::Rectangle(const std::string& name) const {
  const auto it = rectangles_.find(name);
  return it == rectangles_.end() ? nullptr : it->second;
}

HWND ScriptRunner::CalendarIn(const std::string& rectangle) const {
  const HWND parent = Rectangle(rectangle);
  return parent == nullptr ? nullptr : GetWindow(parent, GW_CHILD);
}

POINT ScriptRunner::PointIn(HWND calendar, double fx, double fy) const {
  RECT client;
  GetClientRect(calendar, &client);
  // A point far outside stays a whole number of pixels.
  const auto pixels = [](double value) { return static_cast<LONG>(std::clamp(value, -1e9, 1e9)); };
  return POINT{pixels(fx * client.right), pixels(fy * client.bottom)};
}

void ScriptRunner::Pump() {
  for (int round = 0; round < 3; ++round) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    UpdateWindow(window_);
    Sleep(10);
  }
}

std::vector<std::string> ScriptRunner::ActionParams(const Statement& statement, const ActionInfo& action) const {
  std::vector<std::string> params;
  for (std::size_t i = 0; i < statement.texts.size(); ++i) {
    // Parameters that name a variable or subroutine are passed as written.
    const bool names = i < action.kinds.size() && action.kinds[i] == 6;
    params.push_back(names ? statement.texts[i] : SubstituteVariables(statement.texts[i], variables_));
  }
  return params;
}

bool ScriptRunner::Fail(const Statement& statement, const std::string& message) {
  Log("line " + std::to_string(statement.line) + ": " + message);
  failed_ = true;
  return false;
}

bool ScriptRunner::Screenshot(const std::string& file) {
  Pump();
  RECT client;
  GetClientRect(window_, &client);
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  const RECT area{origin.x, origin.y, origin.x + client.right,
                  origin.y + client.bottom - (log_ != nullptr ? kLogHeight : 0)};
  return SaveScreenPng(area, OutputPath(file));
}

bool ScriptRunner::CaptureWindow(HWND window, const std::string& file) {
  return SaveWindowPng(window, OutputPath(file));
}

std::string ScriptRunner::OutputPath(const std::string& file) const {
  return file.find(':') != std::string::npos || file[0] == '\\' || file[0] == '/' ? file : options_.outputFolder + file;
}

bool ScriptRunner::Execute(const Statement& s) {
  switch (s.kind) {
    case StatementKind::Rect: {
      if (Rectangle(s.name) != nullptr) return Fail(s, "rectangle " + s.name + " exists already");
      const HWND rectangle = CreateWindowExA(
          0, kRectangleClass, s.name.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, static_cast<int>(s.numbers[0]),
          static_cast<int>(s.numbers[1]), static_cast<int>(s.numbers[2]), static_cast<int>(s.numbers[3]), window_,
          nullptr, GetModuleHandleA(nullptr), nullptr);
      rectangles_[s.name] = rectangle;
      return true;
    }
    case StatementKind::Resize: {
      const HWND rectangle = Rectangle(s.name);
      if (rectangle == nullptr) return Fail(s, "no rectangle " + s.name);
      MoveWindow(rectangle, static_cast<int>(s.numbers[0]), static_cast<int>(s.numbers[1]),
                 static_cast<int>(s.numbers[2]), static_cast<int>(s.numbers[3]), TRUE);
      if (HWND calendar = GetWindow(rectangle, GW_CHILD)) {
        Log("  (0x4FA, LParam 4 to the calendar in " + s.name + ")");
        SendMessageA(calendar, kHostReattachMessage, 0, kHostReattachLParam);
      }
      return true;
    }
    case StatementKind::Action:
    case StatementKind::Edit: {
      const ActionInfo* action = nullptr;
      for (const ActionInfo& info : catalogue_) {
        if (info.name == s.name) action = &info;
      }
      if (action == nullptr) return Fail(s, "no action named " + s.name);
      if (s.texts.size() != action->kinds.size()) {
        return Fail(s, s.name + " takes " + std::to_string(action->kinds.size()) + " parameters, not " +
                           std::to_string(s.texts.size()));
      }
      std::vector<std::string> params = ActionParams(s, *action);
      std::string shown;
      for (const std::string& p : params) shown += (shown.empty() ? "" : " ") + Quoted(p);
      if (s.kind == StatementKind::Action) {
        Log(s.name + " " + shown);
        // The picker actions show the standard dialogs.
        std::optional<ModalAnswerer> answerer;
        if (options_.headless) {
          answerer.emplace(answerOk_, [this](HWND dialog) {
            char title[128] = {};
            GetWindowTextA(dialog, title, sizeof title);
            Log(std::string("  (headless: \"") + title + "\" answered with " + (answerOk_ ? "OK" : "its close box") +
                ")");
          });
        }
        const bool result = plugin_.Execute(action->id, params);
        Log("  -> " + std::string(result ? "true" : "false"));
      } else {
        Log("edit " + s.name + " " + shown);
        std::optional<ModalAnswerer> answerer;
        if (options_.headless) {
          const std::string file = "edit-" + s.name + ".png";
          answerer.emplace(answerOk_, [this, file](HWND dialog) {
            Log("  (headless: " + file + " taken, the editor " + (answerOk_ ? "confirmed" : "closed") + ")");
            CaptureWindow(dialog, file);
          });
        }
        const bool accepted = plugin_.Edit(action->id, params);
        std::string slots;
        for (const std::string& p : params) slots += (slots.empty() ? "" : " ") + Quoted(p);
        Log("  -> " + std::string(accepted ? "accepted: " + slots : "refused"));
      }
      return true;
    }
    case StatementKind::Subroutine:
    case StatementKind::Return: return true;  // handled by RunFrom
    case StatementKind::SetVar:
      variables_[VariableName(s.name)] = SubstituteVariables(s.texts[0], variables_);
      return true;
    case StatementKind::Print: Log(SubstituteVariables(s.texts[0], variables_)); return true;
    case StatementKind::Alert: {
      const std::string title = SubstituteVariables(s.texts[0], variables_);
      const std::string text = SubstituteVariables(s.texts[1], variables_);
      Log("AlertBox " + Quoted(title) + " " + Quoted(text));
      if (!options_.headless) MessageBoxA(window_, text.c_str(), title.c_str(), MB_OK);
      return true;
    }
    case StatementKind::Look: {
      const HWND control = CalendarControlIn(Rectangle(s.name));
      if (control == nullptr) return Fail(s, "no calendar in rectangle " + s.name);
      Pump();
      Log("look " + s.name);
      for (const std::string& line : DescribeCalendar(control)) Log(line);
      return true;
    }
    case StatementKind::Answer:
      answerOk_ = s.texts[0] == "ok";
      Log("answer " + s.texts[0]);
      return true;
    case StatementKind::Click:
    case StatementKind::RightClick:
    case StatementKind::Drag: {
      const HWND frame = CalendarIn(s.name);
      if (frame == nullptr) return Fail(s, "no calendar in rectangle " + s.name);
      POINT from{}, to{};
      if (s.numbers.empty()) {
        // Parts named as a screen reader names them.
        const HWND control = CalendarControlIn(Rectangle(s.name));
        POINT points[2]{};
        for (std::size_t i = 0; i < s.texts.size(); ++i) {
          const std::optional<POINT> centre = CalendarPartCentre(control, s.texts[i]);
          if (!centre) return Fail(s, "the calendar in " + s.name + " shows no part " + Quoted(s.texts[i]));
          points[i] = *centre;
          MapWindowPoints(control, frame, &points[i], 1);
        }
        from = points[0];
        to = s.kind == StatementKind::Drag ? points[1] : from;
      } else {
        from = PointIn(frame, s.numbers[0], s.numbers[1]);
        to = s.kind == StatementKind::Drag ? PointIn(frame, s.numbers[2], s.numbers[3]) : from;
      }
      // The mouse goes to the innermost window under the point, as it would
      // for a real click.
      HWND calendar = frame;
      for (HWND child;
           (child = ChildWindowFromPointEx(calendar, from, CWP_SKIPINVISIBLE)) != nullptr && child != calendar;) {
        MapWindowPoints(calendar, child, &from, 1);
        MapWindowPoints(calendar, child, &to, 1);
        calendar = child;
      }
      const bool right = s.kind == StatementKind::RightClick;
      const UINT down = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
      const WPARAM held = right ? MK_RBUTTON : MK_LBUTTON;
      // A named part is logged by its name, which does not move with the
      // layout.
      const std::string where =
          s.numbers.empty()
              ? Quoted(s.texts[0]) + (s.kind == StatementKind::Drag ? " to " + Quoted(s.texts[1]) : "")
              : "at " + std::to_string(from.x) + "," + std::to_string(from.y) +
                    (s.kind == StatementKind::Drag ? " to " + std::to_string(to.x) + "," + std::to_string(to.y) : "");
      Log(std::string(right                           ? "rightclick "
                      : s.kind == StatementKind::Drag ? "drag "
                                                      : "click ") +
          s.name + " " + where);
      PostMessageA(calendar, WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
      PostMessageA(calendar, down, held, MAKELPARAM(from.x, from.y));
      Pump();
      constexpr int kSteps = 8;
      for (int i = 1; s.kind == StatementKind::Drag && i <= kSteps; ++i) {
        const LONG x = from.x + (to.x - from.x) * i / kSteps, y = from.y + (to.y - from.y) * i / kSteps;
        PostMessageA(calendar, WM_MOUSEMOVE, held, MAKELPARAM(x, y));
        Pump();
      }
      PostMessageA(calendar, up, 0, MAKELPARAM(to.x, to.y));
      Pump();
      return true;
    }
    case StatementKind::Screenshot: {
      if (s.name.empty()) {
        if (!Screenshot(s.texts[0])) return Fail(s, "cannot write " + s.texts[0]);
        Log("screenshot " + s.texts[0]);
        return true;
      }
      const HWND rectangle = Rectangle(s.name);
      if (rectangle == nullptr) return Fail(s, "no rectangle " + s.name);
      Pump();
      RECT area;
      GetWindowRect(rectangle, &area);
      if (!SaveScreenPng(area, OutputPath(s.texts[0]))) return Fail(s, "cannot write " + s.texts[0]);
      Log("screenshot " + s.name + " " + s.texts[0]);
      return true;
    }
    case StatementKind::About: {
      Log("about");
      std::optional<ModalAnswerer> answerer;
      if (options_.headless) {
        answerer.emplace(answerOk_, [this](HWND box) {
          Log("  (headless: about.png taken, the box closed)");
          CaptureWindow(box, "about.png");
        });
      }
      plugin_.About();
      return true;
    }
    case StatementKind::Message:
      Log("message " + std::to_string(static_cast<int>(s.numbers[0])));
      plugin_.Message(static_cast<std::int32_t>(s.numbers[0]));
      return true;
    case StatementKind::Wait:
      if (options_.headless) return true;
      Log("(close the window to go on)");
      WaitUntilClosed();
      return true;
  }
  return true;
}

bool ScriptRunner::RunFrom(std::size_t index, bool subroutine) {
  const auto& statements = script_->statements;
  for (std::size_t i = index; i < statements.size(); ++i) {
    const Statement& s = statements[i];
    if (s.kind == StatementKind::Return) {
      if (subroutine) return true;
      continue;
    }
    if (s.kind == StatementKind::Subroutine) {
      if (subroutine) return true;  // a subroutine without return ends at the next one
      // The main flow steps over subroutines.
      while (i + 1 < statements.size() && statements[i + 1].kind != StatementKind::Return) ++i;
      ++i;
      continue;
    }
    Execute(s);
    Pump();
  }
  return true;
}

bool ScriptRunner::Run(const Script& script) {
  script_ = &script;
  failed_ = false;
  RunFrom(0, false);
  // Someone trying the plug-in gets the window and its log to play with
  // after the last line: clicks, lists and editors keep reaching the host.
  if (!options_.headless && IsWindow(window_)) {
    Log(kScriptEndedNote);
    WaitUntilClosed();
  }
  return !failed_;
}

void ScriptRunner::WaitUntilClosed() {
  for (MSG message; IsWindow(window_) && GetMessageA(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace orbidate::host
