// The modal loop of a form, and the visual styles it runs under.
//
// Every form runs inside an activation context made from the manifest in our
// own module, so the system controls get visual styles whatever the host's
// own manifest says. The owner (the window active when the form opens) is
// disabled while the form is shown and enabled again before the loop
// returns, so that activation goes back to it when the form's window goes.
#pragma once

#include <windows.h>

#include "plugin/ModuleInstance_win.h"

namespace orbidate::forms {

// Our manifest's activation context, active while the object lives.
class ActivationContext {
 public:
  ActivationContext() {
    ACTCTXA context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.hModule = ModuleInstance();
    context.lpResourceName = MAKEINTRESOURCEA(kManifestResource);
    handle_ = CreateActCtxA(&context);
    if (handle_ != INVALID_HANDLE_VALUE && !ActivateActCtx(handle_, &cookie_)) cookie_ = 0;
  }
  ~ActivationContext() {
    if (cookie_ != 0) DeactivateActCtx(0, cookie_);
    if (handle_ != INVALID_HANDLE_VALUE) ReleaseActCtx(handle_);
  }
  ActivationContext(const ActivationContext&) = delete;
  ActivationContext& operator=(const ActivationContext&) = delete;

 private:
  // The manifest of our module (res/Orbidate.manifest).
  static constexpr int kManifestResource = 2;

  HANDLE handle_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

// What the loop asks of the form it shows.
class ModalLoopClient {
 public:
  // The form's window: null once it is gone.
  virtual HWND ModalWindow() const = 0;
  // Whether the form has ended.
  virtual bool ModalDone() const = 0;
  // Runs after every message the loop handles.
  virtual void AfterMessage() = 0;

 protected:
  ~ModalLoopClient() = default;
};

// Shows the form's window over its disabled owner, focuses its first control
// and runs the thread's messages, the dialog keys first, until the form ends
// or its window goes. A request to quit the thread ends the loop and is
// posted again for the host's own loop.
void RunModalLoop(ModalLoopClient& form, HWND owner);

}  // namespace orbidate::forms
