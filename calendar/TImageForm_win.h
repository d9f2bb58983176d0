// The calendar form: its window, a borderless child window holding the month
// calendar control, which fills it, plus what ImageForm brings (the calendar
// state, the bindings, the handlers).
//
// Lifetime. The object is created by Create (or new and CreateIn) and freed
// only by Destroy(), which also destroys the window; should the parent take
// the window with it first, the object stays, windowless (Handle() null),
// until Destroy(). Destroy() may be called at any time, also
// from inside one of the form's own events (a host subroutine that
// deletes this very calendar runs before HostRunScript returns): the window
// is then hidden at once, reports nothing more, and is destroyed when the
// outermost message of the window or its control returns. After Destroy()
// the caller must not use the pointer again.
#pragma once

#include <windows.h>

#include "calendar/ImageForm.h"
#include "monthcal/MonthCalendarControl_win.h"
#include "plugin/WindowThunk_win.h"

namespace orbidate {

class TImageForm : public ImageForm, public WindowThunk<TImageForm> {
 public:
  // Size of a new window before its rectangle sizes it.
  static constexpr int kInitialWidth = 219;
  static constexpr int kInitialHeight = 206;

  explicit TImageForm(Host& host = CallbackHost(), const ShortDateFormat& format = UserShortDateFormat());

  // Creates the window as a hidden child of `parent` at (0, 0), 219 x 206
  // or the size given; the control inside is made at that size too. On
  // failure (false) the caller deletes the object.
  bool CreateIn(HWND parent, SIZE size = {kInitialWidth, kInitialHeight});
  // new Form(args...) created in `parent`, or null.
  template <class Form = TImageForm, class... Args>
  static Form* Create(HWND parent, Args&&... args) {
    return CreateSized<Form>(parent, {kInitialWidth, kInitialHeight}, static_cast<Args&&>(args)...);
  }
  template <class Form = TImageForm, class... Args>
  static Form* CreateSized(HWND parent, SIZE size, Args&&... args) {
    auto* form = new Form(static_cast<Args&&>(args)...);
    if (form->CreateIn(parent, size)) return form;
    delete form;
    return nullptr;
  }

  using WindowThunk::Handle;
  MonthCalendarControl* Calendar() const { return control_; }
  void Destroy();
  bool DestroyPending() const { return released_; }

 protected:
  // Only Destroy() frees a calendar form.
  ~TImageForm() override;

  // The host's re-attach message (0x4FA) with its LParam; the registered
  // calendar form answers it.
  virtual void OnHostReattach(LPARAM lParam);

 private:
  friend class WindowThunk<TImageForm>;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCreate();
  void OnSize(int width, int height);
  void OnPaint();
  void OnWindowGoing();
  void OutermostMessageReturned() noexcept override;
  // Destroys the window and frees the object.
  void Release() noexcept;

  MonthCalendarControl* control_ = nullptr;
  bool released_ = false;  // Destroy() was called
};

}  // namespace orbidate
