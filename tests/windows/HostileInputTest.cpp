// Hostile input through the real plug-in: every action executed and edited
// with texts of a megabyte, of every byte value, of separators only, empty
// and null; the host answering request 7 with numbers that are no window;
// translation files that are huge, without line ends, of random bytes, or
// replaced while the plug-in reads them. The plug-in must answer with its
// documented values, leave no window or slot half-done, and live on.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/DialogWatcher.h"
#include "support/LoadedPlugin.h"
#include "support/LocalizationFileBesideHost.h"
#include "support/TestHarness.h"
#include "support/TestHost.h"

using namespace orbidate;
using namespace orbidate::wintest;

namespace {

constexpr char kFormClass[] = "OrbidateFormContainer";
constexpr char kSystemDialogClass[] = "#32770";
constexpr std::int32_t kCreate = 1;  // OrbidateCreate

// A slot text, or nothing for a null slot.
using SlotText = std::optional<std::string>;

struct Hostile {
  const char* what;
  SlotText text;
};

std::string EveryByteValue() {
  std::string text;
  for (int byte = 1; byte <= 255; ++byte) text += static_cast<char>(byte);
  return text;
}

const std::vector<Hostile>& HostileTexts() {
  static const std::vector<Hostile> texts = {
      {"1 MiB", std::string(1 << 20, 'W')},
      {"bytes 1 to 255", EveryByteValue()},
      {"lone |", "|"},
      {"1,000 |", std::string(1000, '|')},
      {"empty", ""},
      {"null", std::nullopt},
  };
  return texts;
}

// The slots the host hands over: four, whatever the action's count.
struct Slots {
  explicit Slots(const std::vector<SlotText>& texts) {
    for (std::size_t i = 0; i < texts.size() && i < 4; ++i) {
      if (texts[i]) AssignSlot(&slot[i], *texts[i]);
    }
  }
  Slots(const SlotText& text, std::size_t count) : Slots(std::vector<SlotText>(count, text)) {}
  ~Slots() {
    for (HostSlot& s : slot) ReleaseSlot(&s);
  }
  Slots(const Slots&) = delete;
  Slots& operator=(const Slots&) = delete;
  HostSlot slot[4] = {};
};

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// Top-level windows of this thread (editors, dialogs, message boxes).
int ThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// The windows placed directly in |parent| (a calendar is one, whatever it
// holds itself).
int ChildWindows(HWND parent) {
  int count = 0;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) ++count;
  return count;
}

std::string Decimal(HWND window) {
  return std::to_string(static_cast<long long>(reinterpret_cast<std::intptr_t>(window)));
}

std::string Hexadecimal(const char* prefix, HWND window) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%lX", prefix,
                static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(window) & 0xFFFFFFFFu));
  return text;
}

// The plug-in, the host, a host window with one rectangle object, and the
// host's answer to request 7 (the rectangle's handle unless a case says
// otherwise).
struct Session {
  Session() {
    REQUIRE(plugin.Loaded());
    host.answer = [this](std::int32_t code, const std::string&, std::string& out) {
      if (code != kRequestRectangleWindow) return false;
      out = windowAnswer;
      return true;
    };
    host.RegisterWith(plugin.Entry());
    frame = CreateWindowExA(0, "STATIC", "hostile host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 400,
                            300, nullptr, nullptr, nullptr, nullptr);
    rectangle = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 240, 220, frame,
                                nullptr, nullptr, nullptr);
    windowAnswer = Decimal(rectangle);
    SetActiveWindow(frame);
  }
  ~Session() {
    plugin.Entry().message(kMessageDestroyCalendars);
    DestroyWindow(frame);
  }
  bool Exec(std::int32_t id, Slots& slots) { return (plugin.Entry().execAction(id, slots.slot) & 0xFF) != 0; }
  bool Edit(std::int32_t id, Slots& slots) { return (plugin.Entry().editAction(id, slots.slot) & 0xFF) != 0; }
  std::vector<HostCall> SetVars() const {
    std::vector<HostCall> found;
    for (const HostCall& call : host.calls) {
      if (call.kind == "SetVar") found.push_back(call);
    }
    return found;
  }

  LoadedPlugin plugin;
  TestHost host;
  HWND frame = nullptr;
  HWND rectangle = nullptr;
  std::string windowAnswer;
};

// Answers every window the plug-in opens: its editors with the button of
// that caption, the standard dialogs and message boxes with that command.
class Answerer {
 public:
  Answerer(const char* editorButton, int systemCommand)
      : watcher_([this, editorButton, systemCommand](HWND window) {
          const std::string className = ClassName(window);
          if (className == kFormClass) {
            ++editors_;
            if (HWND button = ButtonNamed(window, editorButton)) PostMessageA(button, BM_CLICK, 0, 0);
          } else if (className == kSystemDialogClass) {
            ++dialogs_;
            PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(systemCommand), 0);
          }
        }) {}
  int Editors() const { return editors_; }
  int Dialogs() const { return dialogs_; }

 private:
  int editors_ = 0;
  int dialogs_ = 0;
  DialogWatcher watcher_;
};

std::string Text(const SlotText& text) { return text.value_or(""); }

}  // namespace

// Each hostile text as the rectangle name and in every other slot: the
// calendar is created, every action finds it (none does for an empty name,
// which names no calendar), the pickers write their choice under that name,
// and the delete leaves nothing behind.
TEST_CASE(EveryActionExecutesWithHostileTextsInEverySlot) {
  Session session;
  const int windowsBefore = ThreadWindows();
  for (const Hostile& hostile : HostileTexts()) {
    SCOPE("text", hostile.what);
    const bool named = !Text(hostile.text).empty();
    {
      Slots create({hostile.text, std::string("Create"), hostile.text});
      CHECK(session.Exec(kCreate, create));
      CHECK_EQ(ChildWindows(session.rectangle), 1);
    }
    for (const AddActionCall& action : testing::CalendarActions(session.host.addActions)) {
      if (action.id == kCreate) continue;
      SCOPE("action", action.id);
      Slots slots(hostile.text, 4);
      CHECK_EQ(session.Exec(action.id, slots), named);
    }
    {
      // The operation word itself hostile: the calendar of that name goes,
      // nothing is created.
      Slots recreate(hostile.text, 3);
      CHECK(session.Exec(kCreate, recreate));
      CHECK_EQ(ChildWindows(session.rectangle), 0);
      CHECK_EQ(session.Exec(2, recreate), false);
    }
    for (int command : {IDCANCEL, IDOK}) {
      for (const AddActionCall& picker : testing::DialogActions(session.host.addActions)) {
        const std::int32_t id = picker.id;
        SCOPE("picker", id);
        session.host.calls.clear();
        Answerer answerer("OK", command);
        Slots slots(hostile.text, 4);
        CHECK(session.Exec(id, slots));
        CHECK_EQ(answerer.Dialogs(), 1);
        const auto setVars = session.SetVars();
        REQUIRE_EQ(setVars.size(), command == IDOK ? 1u : 0u);
        if (!setVars.empty()) CHECK(setVars[0].first == Text(hostile.text));
      }
    }
    {
      Slots create({hostile.text, std::string("Create"), hostile.text});
      CHECK(session.Exec(kCreate, create));
      Slots remove({hostile.text, std::string("Delete"), hostile.text});
      CHECK(session.Exec(kCreate, remove));
      CHECK_EQ(ChildWindows(session.rectangle), 0);
    }
    CHECK_EQ(ThreadWindows(), windowsBefore);
  }
}

// Every editor opened on hostile slots: Cancel answers false and leaves every
// slot block where it was; OK answers true and leaves a text in every slot of
// the action and nothing in the others; no dialog window stays.
TEST_CASE(EveryEditorOpensOnHostileTextsCancelAndOk) {
  Session session;
  const int windowsBefore = ThreadWindows();
  for (const Hostile& hostile : HostileTexts()) {
    SCOPE("text", hostile.what);
    for (const AddActionCall& action : testing::AllActions(session.host.addActions)) {
      const std::int32_t id = action.id;
      const int count = action.count;
      SCOPE("action", id);
      {
        Answerer answerer("Cancel", IDCANCEL);
        Slots slots(hostile.text, 4);
        HostSlot given[4];
        std::memcpy(given, slots.slot, sizeof given);
        CHECK(!session.Edit(id, slots));
        CHECK_EQ(answerer.Editors(), 1);
        for (int i = 0; i < 4; ++i) CHECK(slots.slot[i] == given[i]);
        if (hostile.text) CHECK(slots.slot[0] != nullptr && std::string(slots.slot[0]) == *hostile.text);
      }
      {
        Answerer answerer("OK", IDOK);
        Slots slots(hostile.text, 4);
        const HostSlot beyond = slots.slot[3];
        CHECK(session.Edit(id, slots));
        CHECK_EQ(answerer.Editors(), 1);
        for (int i = 0; i < count; ++i) {
          SCOPE("slot", i);
          REQUIRE(slots.slot[i] != nullptr);
          CHECK_EQ(GlobalSize(slots.slot[i]) >= std::strlen(slots.slot[i]) + 1, true);
        }
        if (count < 4) CHECK(slots.slot[3] == beyond);
        // The rectangle (or variable) field gives back what it was given.
        CHECK(std::string(slots.slot[0]) == Text(hostile.text));
      }
      CHECK_EQ(ThreadWindows(), windowsBefore);
    }
  }
}

// The host's answer to request 7: only an integer text naming a live window
// creates a calendar; a number that is no window, or a text that is no
// number, answers false, and the calendar the name had is gone in any case.
TEST_CASE(RequestSevenAnswersThatAreNoWindow) {
  Session session;
  HWND destroyed = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, session.frame, nullptr, nullptr, nullptr);
  DestroyWindow(destroyed);
  struct Case {
    const char* what;
    std::string answer;
    bool result;
    int calendars;
  };
  const Case cases[] = {
      {"decimal", Decimal(session.rectangle), true, 1},
      {"$ hexadecimal", Hexadecimal("$", session.rectangle), true, 1},
      {"0x hexadecimal", Hexadecimal("0x", session.rectangle), true, 1},
      {"zero", "0", true, 0},
      {"huge", "99999999999999999999", false, 0},
      {"nine hexadecimal digits", "$100000000", false, 0},
      {"negative", "-1", false, 0},
      {"smallest", "-2147483648", false, 0},
      {"just destroyed", Decimal(destroyed), false, 0},
      {"empty", "", false, 0},
      {"followed by a blank", Decimal(session.rectangle) + " ", false, 0},
      {"1 MiB of digits", std::string(1 << 20, '7'), false, 0},
  };
  for (const Case& c : cases) {
    SCOPE("answer", c.what);
    session.windowAnswer = Decimal(session.rectangle);
    Slots first({std::string("Rect"), std::string("Create"), std::string("")});
    REQUIRE(session.Exec(kCreate, first));
    REQUIRE_EQ(ChildWindows(session.rectangle), 1);
    session.windowAnswer = c.answer;
    Slots again({std::string("Rect"), std::string("Create"), std::string("")});
    CHECK_EQ(session.Exec(kCreate, again), c.result);
    CHECK_EQ(ChildWindows(session.rectangle), c.calendars);
    Slots probe({std::string("Rect"), std::string("True")});
    CHECK_EQ(session.Exec(9, probe), c.calendars == 1);
  }
  // A calendar told to re-attach while the host answers nonsense stays in
  // its rectangle.
  session.windowAnswer = Decimal(session.rectangle);
  Slots create({std::string("Rect"), std::string("Create"), std::string("")});
  REQUIRE(session.Exec(kCreate, create));
  HWND calendar = GetWindow(session.rectangle, GW_CHILD);
  REQUIRE(calendar != nullptr);
  for (const std::string& answer : {Decimal(destroyed), std::string("-1"), std::string("nonsense"), std::string("")}) {
    SCOPE("re-attach answer", answer);
    session.windowAnswer = answer;
    SendMessageA(calendar, kHostReattachMessage, 0, kHostReattachLParam);
    CHECK(IsWindow(calendar));
    CHECK(GetParent(calendar) == session.rectangle);
  }
}

namespace {

// Registers and answers the warning boxes; their count.
int RegisterCountingBoxes(Session& session) {
  int boxes = 0;
  DialogWatcher watcher([&](HWND window) {
    if (ClassName(window) != kSystemDialogClass) return;
    ++boxes;
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  });
  session.host.addActions.clear();
  session.host.RegisterWith(session.plugin.Entry());
  return boxes;
}

std::string HintOf(const Session& session, std::int32_t id) {
  for (const AddActionCall& call : session.host.addActions) {
    if (call.id == id) return call.hint;
  }
  return "(none)";
}

// An editor opened and cancelled: the lookups of its texts ran.
bool EditorOpensAndCancels(Session& session, std::int32_t id) {
  Answerer answerer("Cancel", IDCANCEL);
  Slots slots(std::string("R"), 4);
  return !session.Edit(id, slots) && answerer.Editors() == 1;
}

// A file of |size| bytes: |start|, then zeros the file system need not store.
void WriteSparse(const std::string& path, const std::string& start, LONGLONG size) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  REQUIRE(file != INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, start.data(), static_cast<DWORD>(start.size()), &written, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = size;
  CHECK(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) != 0);
  CHECK(SetEndOfFile(file) != 0);
  CloseHandle(file);
}

}  // namespace

TEST_CASE(HugeAndHostileTranslationFiles) {
  Session session;
  const std::size_t entries = session.host.addActions.size();
  LocalizationFileBesideHost file;
  const std::string defaultHint3 = HintOf(session, 3);
  const std::string defaultHint4 = HintOf(session, 4);

  {
    SCOPE("file", "100 MiB");
    // The translations first, then 100 MiB of zero bytes without a line end:
    // the codes found stop the reading early, the one missing (action 4's
    // hint) reads it all.
    std::string translations = LocalizationHeaderText();
    for (int code = 55; code <= 78; ++code) {
      if (code != 62) translations += "0" + std::to_string(code) + "*from a huge file\r\n";
    }
    WriteSparse(file.Path(), translations, 100LL << 20);
    const DWORD start = GetTickCount();
    CHECK_EQ(RegisterCountingBoxes(session), 0);
    CHECK_EQ(HintOf(session, 3), "from a huge file");
    CHECK_EQ(HintOf(session, 4), defaultHint4);
    CHECK(EditorOpensAndCancels(session, 19));
    std::printf("  100 MiB file: registration and one editor in %lu ms\n", GetTickCount() - start);
  }
  {
    SCOPE("file", "no line end at all");
    file.Write("061*" + std::string(1 << 20, 'x'));
    CHECK_EQ(RegisterCountingBoxes(session), 1);
    CHECK_EQ(HintOf(session, 3), std::string(255, 'x'));
    CHECK(EditorOpensAndCancels(session, 1));
  }
  {
    SCOPE("file", "random bytes");
    std::mt19937 random(16);
    std::string bytes(1 << 20, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    file.Write(bytes);
    CHECK_EQ(RegisterCountingBoxes(session), 1);
    CHECK_EQ(session.host.addActions.size(), entries);
    for (std::int32_t id : {1, 7, 20}) CHECK(EditorOpensAndCancels(session, id));
  }
  {
    SCOPE("file", "replaced between two lookups");
    // Each hint is looked up as its action registers: the file replaced
    // after action 3 gives actions 1 to 3 the first file's hints and the
    // rest the second's; removed after action 5, the defaults.
    file.Write(LocalizationHeaderText() + "059*first 1\r\n061*first 3\r\n062*first 4\r\n064*first 6\r\n");
    session.host.onAddAction = [&](const AddActionCall& call) {
      if (call.id == 3) file.Write(LocalizationHeaderText() + "062*second 4\r\n059*second 1\r\n");
      if (call.id == 5) DeleteFileA(file.Path().c_str());
    };
    CHECK_EQ(RegisterCountingBoxes(session), 0);
    session.host.onAddAction = nullptr;
    CHECK_EQ(HintOf(session, 1), "first 1");
    CHECK_EQ(HintOf(session, 3), "first 3");
    CHECK_EQ(HintOf(session, 4), "second 4");
    CHECK(HintOf(session, 6) != "first 6");
    CHECK(EditorOpensAndCancels(session, 3));
  }
  file.Write("");
  DeleteFileA(file.Path().c_str());
  CHECK_EQ(RegisterCountingBoxes(session), 0);
  CHECK_EQ(HintOf(session, 3), defaultHint3);
}

int main(int argc, char** argv) { return RunAll(argc, argv); }
