#include "forms/ModalLoop_win.h"

namespace orbidate::forms {

void RunModalLoop(ModalLoopClient& form, HWND owner) {
  const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  ShowWindow(form.ModalWindow(), SW_SHOW);
  if (HWND first = GetNextDlgTabItem(form.ModalWindow(), nullptr, FALSE)) SetFocus(first);
  MSG message;
  while (!form.ModalDone() && form.ModalWindow() != nullptr) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) {
      // Someone asked the thread to quit: close, and leave the request for
      // the host's own loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got < 0) break;
    if (!IsDialogMessageA(form.ModalWindow(), &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    form.AfterMessage();
  }
  if (disableOwner) EnableWindow(owner, TRUE);
}

}  // namespace orbidate::forms
