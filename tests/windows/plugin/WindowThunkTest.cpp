// The one window procedure of the plug-in's windows, linked from its library
// directly: a handler that gives up half-way, thrown out by a refused
// allocation (this program's import of malloc patched), still ends its
// message, and at WM_NCDESTROY the window is detached and counted gone, so
// that an object waiting for its last message is released.
#include <windows.h>

#include <climits>
#include <string>

#include "plugin/ModuleHold_win.h"
#include "plugin/WindowThunk_win.h"
#include "support/RefusedAllocation.h"
#include "support/TestHarness.h"

using namespace orbidate;
using namespace orbidate::wintest;

namespace {

constexpr char kClassName[] = "OrbidateThunkProbe";
constexpr UINT kWork = WM_USER + 1;

int gReleased = 0;

// Allocates in its handler of one message; goes when its window has gone
// and no message runs on it any more, as the month calendar does.
class Probe final : public WindowThunk<Probe> {
 public:
  static Probe* Make(UINT allocatesAt) {
    WNDCLASSEXA windowClass{};
    windowClass.lpszClassName = kClassName;
    if (!RegisterWindowClass(windowClass)) return nullptr;
    auto* probe = new Probe(allocatesAt);
    if (probe->CreateAttached(0, kClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr) == nullptr) {
      delete probe;
      return nullptr;
    }
    return probe;
  }
  using MessageDepth::InMessage;

 private:
  friend class WindowThunk<Probe>;
  explicit Probe(UINT allocatesAt) : allocatesAt_(allocatesAt) {}
  ~Probe() override { ++gReleased; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == allocatesAt_) log_.append(200, 'x');
    return message == kWork ? 1 : DefaultMessage(message, wParam, lParam);
  }
  void OutermostMessageReturned() noexcept override {
    if (WindowGone()) delete this;
  }

  UINT allocatesAt_;
  std::string log_;
};

}  // namespace

TEST_CASE(AHandlerThatThrowsStillEndsItsMessage) {
  RefusedAllocation refusal(GetModuleHandleA(nullptr));
  REQUIRE(refusal.Active());
  const long windowsBefore = WindowsOfOursAlive();
  gReleased = 0;
  Probe* probe = Probe::Make(kWork);
  REQUIRE(probe != nullptr);
  CHECK_EQ(WindowsOfOursAlive(), windowsBefore + 1);
  refusal.Arm(1);
  CHECK_EQ(SendMessageA(probe->Handle(), kWork, 0, 0), 0);  // the boundary's answer to a failure
  refusal.Disarm();
  CHECK(refusal.Refused());
  CHECK(!probe->InMessage());
  CHECK_EQ(SendMessageA(probe->Handle(), kWork, 0, 0), 1);
  DestroyWindow(probe->Handle());
  CHECK_EQ(gReleased, 1);
  CHECK_EQ(WindowsOfOursAlive(), windowsBefore);
}

TEST_CASE(AHandlerThatThrowsAtNcDestroyStillDetachesTheWindow) {
  RefusedAllocation refusal(GetModuleHandleA(nullptr));
  REQUIRE(refusal.Active());
  const long windowsBefore = WindowsOfOursAlive();
  gReleased = 0;
  Probe* probe = Probe::Make(WM_NCDESTROY);
  REQUIRE(probe != nullptr);
  const HWND window = probe->Handle();
  refusal.Arm(1);
  DestroyWindow(window);
  refusal.Disarm();
  CHECK(refusal.Refused());
  CHECK(!IsWindow(window));
  // Detached, counted gone, and released once its last message returned.
  CHECK_EQ(gReleased, 1);
  CHECK_EQ(WindowsOfOursAlive(), windowsBefore);
}

int main(int argc, char** argv) { return RunAll(argc, argv); }
