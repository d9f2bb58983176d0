// Refused allocations inside the real entry points (RefusedAllocation.h).
// Whatever the call answers, the host's process goes on, nothing
// is left half-done (no calendar form without its list entry, no dialog
// left open, no slot written on a false answer), and the next call works.
//
// CTest runs this program twice: as it is, and with libgcc_s_dw2-1.dll loaded
// into the process before the plug-in (as other plug-ins of the host do),
// where a throw inside the plug-in used to end the process.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "host/ScreenCapture_win.h"
#include "support/DialogWatcher.h"
#include "support/HostWindow.h"
#include "support/LoadedPlugin.h"
#include "support/RefusedAllocation.h"
#include "support/TestHarness.h"
#include "support/TestHost.h"

using namespace orbidate;
using namespace orbidate::wintest;

namespace {

BOOL CALLBACK CountVisible(HWND window, LPARAM count) {
  if (IsWindowVisible(window)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

int VisibleThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountVisible, reinterpret_cast<LPARAM>(&count));
  return count;
}

HWND CalendarOf(HWND rectangle) { return GetWindow(rectangle, GW_CHILD); }

// What the calendar's control paints, through its own WM_PRINTCLIENT.
std::vector<std::uint8_t> Pixels(HWND rectangle) {
  const std::optional<host::RgbImage> image = host::CapturePrintedClient(GetWindow(CalendarOf(rectangle), GW_CHILD));
  CHECK(image.has_value());
  return image ? image->rgb : std::vector<std::uint8_t>();
}

// A fresh host with the plug-in loaded, one rectangle and the refusing
// allocator in place.
struct Session {
  Session() : refusal(plugin.Module()) {
    host.RegisterWith(plugin.Entry());
    window.AnswerFor(host);
    rect = window.AddRectangle("Rect", 20, 20, 240, 220);
  }
  ~Session() { plugin.Entry().message(2); }
  bool Exec(std::int32_t id, const std::vector<std::string>& texts) { return ExecAction(plugin.Entry(), id, texts); }
  bool Ready() const { return plugin.Loaded() && refusal.Active(); }

  LoadedPlugin plugin;
  TestHost host;
  HostWindow window;
  RefusedAllocation refusal;
  HWND rect = nullptr;
};

const std::vector<std::string> kCreate = {"Rect", "Create", "Mo|Tu|We|Th|Fr|Sa|Su"};
const std::vector<std::string> kSetYear = {"Rect", "2020"};

}  // namespace

TEST_CASE(ACreateEitherCompletesOrLeavesNoWindow) {
  // Counted in a plug-in loaded afresh, as each refusal below runs in one:
  // the first calendar also loads the locale's names and registers classes.
  int total = 0;
  {
    Session s;
    REQUIRE(s.Ready());
    s.refusal.Arm(INT_MAX);
    REQUIRE(s.Exec(1, kCreate));
    s.refusal.Disarm();
    total = s.refusal.Count();
  }
  std::printf("one create makes %d allocations in a fresh plug-in\n", total);
  REQUIRE(total > 0);
  int refusedCreates = 0;
  for (int k : RefusalPoints(total + 5)) {
    SCOPE("refused allocation", k);
    Session s;
    REQUIRE(s.Ready());
    const int windowsBefore = VisibleThreadWindows();
    s.refusal.Arm(k);
    const bool created = s.Exec(1, kCreate);
    s.refusal.Disarm();
    if (!s.refusal.Refused()) {
      CHECK(created);
      break;
    }
    Pump();
    CHECK_EQ(VisibleThreadWindows(), windowsBefore);
    if (created) {
      CHECK(CalendarOf(s.rect) != nullptr);
      CHECK(s.Exec(12, kSetYear));
    } else {
      ++refusedCreates;
      CHECK(CalendarOf(s.rect) == nullptr);
      CHECK(!s.Exec(12, kSetYear));
    }
    // The next call works.
    CHECK(s.Exec(1, kCreate));
    CHECK(CalendarOf(s.rect) != nullptr);
    CHECK(s.Exec(12, kSetYear));
    CHECK(s.Exec(1, {"Rect", "Delete", ""}));
    CHECK(CalendarOf(s.rect) == nullptr);
  }
  std::printf("%d creates answered false\n", refusedCreates);
  CHECK(refusedCreates > 0);
}

TEST_CASE(AnAppearanceActionEitherCompletesOrChangesNothing) {
  const std::vector<std::string> font = {"Rect", "Arial|clRed|14|fsBold fsItalic|204"};
  std::vector<std::uint8_t> restyled;
  int total = 0;
  {
    Session s;
    REQUIRE(s.Ready());
    REQUIRE(s.Exec(1, kCreate));
    REQUIRE(s.Exec(12, kSetYear));
    s.refusal.Arm(INT_MAX);
    REQUIRE(s.Exec(3, font));
    s.refusal.Disarm();
    total = s.refusal.Count();
    restyled = Pixels(s.rect);
  }
  for (int k : RefusalPoints(total + 5)) {
    SCOPE("refused allocation", k);
    Session s;
    REQUIRE(s.Ready());
    REQUIRE(s.Exec(1, kCreate));
    REQUIRE(s.Exec(12, kSetYear));
    const std::vector<std::uint8_t> before = Pixels(s.rect);
    s.refusal.Arm(k);
    const bool applied = s.Exec(3, font);
    s.refusal.Disarm();
    if (!s.refusal.Refused()) {
      CHECK(applied);
      break;
    }
    CHECK(Pixels(s.rect) == (applied ? restyled : before));
    CHECK(s.Exec(3, font));
    CHECK(Pixels(s.rect) == restyled);
  }
}

namespace {

// Plays the author in an editor: types into its second field and presses OK,
// again on each tick while the dialog is still open (a refusal may have made
// one press fail).
HWND gDialog = nullptr;

BOOL CALLBACK FindEditor(HWND window, LPARAM) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (IsWindowVisible(window) && lstrcmpA(name, "OrbidateFormContainer") == 0) gDialog = window;
  return TRUE;
}

void CALLBACK AnswerEditor(HWND, UINT, UINT_PTR, DWORD) {
  gDialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindEditor, 0);
  if (gDialog == nullptr) return;
  const std::vector<HWND> edits = VisibleControls(gDialog, "Edit");
  if (edits.size() >= 2) SendMessageA(edits[1], WM_SETTEXT, 0, reinterpret_cast<LPARAM>("NewSub"));
  if (HWND ok = ButtonNamed(gDialog, "OK")) PostMessageA(ok, BM_CLICK, 0, 0);
}

struct Slots {
  Slots() {
    AssignSlot(&slot[0], "Rect");
    AssignSlot(&slot[1], "OldSub");
    AssignSlot(&slot[2], "OldVar");
  }
  ~Slots() {
    for (HostSlot& s : slot) ReleaseSlot(&s);
  }
  std::string Text(int i) const { return slot[i] == nullptr ? "(null)" : slot[i]; }
  HostSlot slot[3] = {};
};

}  // namespace

TEST_CASE(AnEditorEitherWritesEverySlotOrNone) {
  const UINT_PTR timer = SetTimer(nullptr, 0, 60, AnswerEditor);
  int total = 0;
  {
    Session s;
    REQUIRE(s.Ready());
    Slots slots;
    s.refusal.Arm(INT_MAX);
    REQUIRE(s.plugin.Entry().editAction(10, slots.slot) != 0);
    s.refusal.Disarm();
    total = s.refusal.Count();
    CHECK_EQ(slots.Text(1), "NewSub");
  }
  std::printf("one editor session makes about %d allocations\n", total);
  for (int k : RefusalPoints(total + 5)) {
    SCOPE("refused allocation", k);
    Session s;
    REQUIRE(s.Ready());
    Slots slots;
    const HostSlot blocks[3] = {slots.slot[0], slots.slot[1], slots.slot[2]};
    const int windowsBefore = VisibleThreadWindows();
    s.refusal.Arm(k);
    const bool confirmed = s.plugin.Entry().editAction(10, slots.slot) != 0;
    s.refusal.Disarm();
    if (!s.refusal.Refused()) break;
    CHECK_EQ(VisibleThreadWindows(), windowsBefore);
    if (confirmed) {
      CHECK_EQ(slots.Text(0), "Rect");
      CHECK_EQ(slots.Text(1), "NewSub");
      CHECK_EQ(slots.Text(2), "OldVar");
    } else {
      for (int i = 0; i < 3; ++i) CHECK(slots.slot[i] == blocks[i]);
      CHECK_EQ(slots.Text(1), "OldSub");
    }
    // The next call works.
    Slots again;
    CHECK(s.plugin.Entry().editAction(10, again.slot) != 0);
    CHECK_EQ(again.Text(1), "NewSub");
  }
  KillTimer(nullptr, timer);
}

namespace {

std::string Describe(const std::vector<AddActionCall>& calls) {
  std::string text;
  for (const AddActionCall& call : calls) {
    text += std::to_string(call.id) + " " + call.name + " " + call.hint + " " + std::to_string(call.count) + " " +
            std::to_string(call.lastKindIndex) + " " + std::string(call.kinds.begin(), call.kinds.end()) + "\n";
  }
  return text;
}

struct Registration {
  std::string announced;  // what the host was given
  bool refused = false;
  int allocations = 0;
  std::string again;  // what the next registration gave
};

// A registration in a fresh plug-in with its |at|-th allocation refused,
// then another one.
Registration RegisterRefusing(int at) {
  LoadedPlugin plugin;
  RefusedAllocation refusal(plugin.Module());
  REQUIRE(refusal.Active());
  TestHost host;
  refusal.Arm(at);
  host.RegisterWith(plugin.Entry());
  refusal.Disarm();
  Registration result{Describe(host.addActions), refusal.Refused(), refusal.Count(), {}};
  host.addActions.clear();
  host.RegisterWith(plugin.Entry());
  result.again = Describe(host.addActions);
  return result;
}

}  // namespace

// The host is given every action or none, never the first few.
TEST_CASE(RegistrationAnnouncesTheWholeCatalogueOrNothing) {
  const Registration whole = RegisterRefusing(INT_MAX);
  std::printf("one registration makes %d allocations in a fresh plug-in\n", whole.allocations);
  REQUIRE(!whole.announced.empty());
  int refused = 0;
  for (int k : RefusalPoints(whole.allocations + 5)) {
    SCOPE("refused allocation", k);
    const Registration run = RegisterRefusing(k);
    if (!run.refused) break;
    ++refused;
    if (!run.announced.empty()) CHECK_EQ(run.announced, whole.announced);
    CHECK_EQ(run.again, whole.announced);
  }
  CHECK(refused > 0);
}

int main(int argc, char** argv) { return RunAll(argc, argv); }
