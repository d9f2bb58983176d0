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
    if (!RegisterWindowClass(kClassName)) return nullptr;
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

// A probe whose handler allocates at one message, under a refusing
// allocator.
struct Refusals {
  explicit Refusals(UINT allocatesAt) : probe(Probe::Make(allocatesAt)) { gReleased = 0; }
  bool Ready() const { return refusal.Active() && probe != nullptr; }
  RefusedAllocation refusal{GetModuleHandleA(nullptr)};
  const long windowsBefore = WindowsOfOursAlive();
  Probe* probe;
};

TEST_CASE(AHandlerThatThrowsStillEndsItsMessage) {
  Refusals r(kWork);
  REQUIRE(r.Ready());
  CHECK_EQ(WindowsOfOursAlive(), r.windowsBefore + 1);
  r.refusal.Arm(1);
  CHECK_EQ(SendMessageA(r.probe->Handle(), kWork, 0, 0), 0);  // the boundary's answer to a failure
  r.refusal.Disarm();
  CHECK(r.refusal.Refused());
  CHECK(!r.probe->InMessage());
  CHECK_EQ(SendMessageA(r.probe->Handle(), kWork, 0, 0), 1);
  DestroyWindow(r.probe->Handle());
  CHECK_EQ(gReleased, 1);
  CHECK_EQ(WindowsOfOursAlive(), r.windowsBefore);
}

TEST_CASE(AHandlerThatThrowsAtNcDestroyStillDetachesTheWindow) {
  Refusals r(WM_NCDESTROY);
  REQUIRE(r.Ready());
  const HWND window = r.probe->Handle();
  r.refusal.Arm(1);
  DestroyWindow(window);
  r.refusal.Disarm();
  CHECK(r.refusal.Refused());
  CHECK(!IsWindow(window));
  // Detached, counted gone, and released once its last message returned.
  CHECK_EQ(gReleased, 1);
  CHECK_EQ(WindowsOfOursAlive(), r.windowsBefore);
}

int main(int argc, char** argv) { return RunAll(argc, argv); }
