#include "plugin/ModuleHold_win.h"

namespace orbidate {
namespace {

// How long the freeing thread lets the call that started it return.
constexpr DWORD kSettleMilliseconds = 200;

// Guards the two counts below. Taken for a few instructions only, from any
// thread a client calls on; needs no initialization (the library must load
// on systems older than slim reader/writer locks).
class SpinLock {
 public:
  SpinLock() noexcept {
    while (InterlockedExchange(&locked_, 1) != 0) Sleep(1);  // lets a holder of lower priority run
  }
  ~SpinLock() { InterlockedExchange(&locked_, 0); }
  SpinLock(const SpinLock&) = delete;
  SpinLock& operator=(const SpinLock&) = delete;

 private:
  static inline LONG locked_ = 0;
};

long gWindowsOfOurs = 0;
// One reference waiting for the last window of ours; further ones are given
// back at once, which cannot unload the module while this one is held.
HMODULE gWaitingReference = nullptr;

DWORD WINAPI HandBackReference(LPVOID module) {
  Sleep(kSettleMilliseconds);
  FreeLibraryAndExitThread(static_cast<HMODULE>(module), 0);
}

void HandBackLater(HMODULE module) noexcept {
  HANDLE thread = CreateThread(nullptr, 0, HandBackReference, module, 0, nullptr);
  if (thread != nullptr) CloseHandle(thread);
  // Otherwise the reference is kept: the module stays loaded.
}

void LetGo(HMODULE module) noexcept {
  if (module == nullptr) return;
  {
    SpinLock lock;
    if (gWindowsOfOurs > 0) {
      if (gWaitingReference == nullptr) {
        gWaitingReference = module;
      } else {
        FreeLibrary(module);  // the waiting reference keeps the module loaded
      }
      return;
    }
  }
  HandBackLater(module);
}

}  // namespace

ModuleHold::ModuleHold() noexcept : module_(nullptr) {
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&HandBackReference),
                          &module_)) {
    module_ = nullptr;
  }
}

ModuleHold::~ModuleHold() { LetGo(module_); }

void WindowOfOursMade() noexcept {
  SpinLock lock;
  ++gWindowsOfOurs;
}

void WindowOfOursGone() noexcept {
  HMODULE waiting = nullptr;
  {
    SpinLock lock;
    if (--gWindowsOfOurs == 0) {
      waiting = gWaitingReference;
      gWaitingReference = nullptr;
    }
  }
  if (waiting != nullptr) HandBackLater(waiting);
}

long WindowsOfOursAlive() noexcept {
  SpinLock lock;
  return gWindowsOfOurs;
}

}  // namespace orbidate
