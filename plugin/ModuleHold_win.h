// Keeps the plug-in's code mapped while something of ours that a client may
// still call is alive beyond the host's hold on the library: the COM objects
// handed to screen readers. The host may send message 2 and unload the
// library while a client still holds such an object; the client's next call
// (even its Release) must find our code there.
//
// Each ModuleHold takes a reference on our module (GetModuleHandleEx). When
// it goes, the reference is handed back from a short thread of our own
// (FreeLibraryAndExitThread), never from our own code, which would then
// return into an unloaded module. The thread first waits a moment, so that
// the call that let go of the hold (a Release) has returned to its caller.
// While windows of ours are alive (WindowThunk counts them) the reference
// waits for the last of them instead: unloading from another thread could
// not destroy them, and they would be left with no window procedure. When
// no thread can be started, the module stays loaded: a small leak, never a
// crash.
#pragma once

#include <windows.h>

namespace orbidate {

class ModuleHold {
 public:
  ModuleHold() noexcept;
  ~ModuleHold();
  ModuleHold(const ModuleHold&) = delete;
  ModuleHold& operator=(const ModuleHold&) = delete;

 private:
  HMODULE module_;
};

// WindowThunk tells of every window of ours made and gone.
void WindowOfOursMade() noexcept;
void WindowOfOursGone() noexcept;
// The windows of ours alive now.
long WindowsOfOursAlive() noexcept;

}  // namespace orbidate
