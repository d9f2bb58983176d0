// One C++ object behind each window of ours, and the one window procedure
// that reaches it.
//
// WindowThunk<T> attaches the object passed to CreateWindowExA to its window
// at WM_NCCREATE (GWLP_USERDATA) and hands every later message to
// T::HandleMessage under AtBoundary; after WM_NCDESTROY the window points
// nowhere and Handle() is null. T decides who owns whom: a window object may
// delete itself, or outlive its window. The thunk's own bookkeeping (the
// message's end, the detaching at WM_NCDESTROY, the count of windows) runs
// however the handler ends, also when an exception (a refused allocation)
// passes through it: else the object would stay "in a message" for good and
// never be released, its window never destroyed.
//
// MessageDepth counts the messages running on an object. Whatever must not
// happen under a running handler (freeing the object, destroying its
// window) waits for OutermostMessageReturned, which runs when the outermost
// message has returned and may delete the object. A window nested in
// another (the month-calendar control's in its calendar form's) counts its messages
// as the outer object's too, so that the outer object is not released under
// a handler of the inner window either.
//
// The thunk counts the windows of ours alive (ModuleHold_win.h).
//
// Window classes are registered under our own module (EnsureWindowClass:
// one left behind by an earlier load of the library is replaced, ours are
// unregistered when the library is unloaded).
#pragma once

#include <windows.h>

#include "plugin/Boundary.h"
#include "plugin/ModuleHold_win.h"
#include "plugin/ModuleInstance_win.h"
#include "plugin/ScopeExit.h"

namespace orbidate {

class MessageDepth {
 public:
  MessageDepth(const MessageDepth&) = delete;
  MessageDepth& operator=(const MessageDepth&) = delete;

  bool InMessage() const { return depth_ > 0; }

  // A message (or another call that must finish before the object may go)
  // begins and ends. Leave may delete the object (and the outer one): the
  // caller touches neither afterwards.
  void Enter() noexcept {
    if (outer_ != nullptr) outer_->Enter();
    ++depth_;
  }
  void Leave() noexcept {
    MessageDepth* outer = outer_;
    if (--depth_ == 0) OutermostMessageReturned();
    if (outer != nullptr) outer->Leave();
  }

 protected:
  explicit MessageDepth(MessageDepth* outer = nullptr) : outer_(outer) {}
  virtual ~MessageDepth() = default;

  // The outermost message has returned: the object may now release what
  // waited for it, itself included. Runs also while an exception unwinds.
  virtual void OutermostMessageReturned() noexcept {}

  // Destroys a window of this object now. Its last messages run as nested
  // ones, so OutermostMessageReturned does not fire while it goes.
  void DestroyWindowNow(HWND window) {
    if (window == nullptr) return;
    ++depth_;
    DestroyWindow(window);
    --depth_;
  }

 private:
  MessageDepth* outer_;
  int depth_ = 0;
};

template <class T>
class WindowThunk : public MessageDepth {
 public:
  HWND Handle() const { return hwnd_; }

 protected:
  explicit WindowThunk(MessageDepth* outer = nullptr) : MessageDepth(outer) {}
  ~WindowThunk() override = default;

  // Registers a class whose windows are T's: the class's window procedure
  // is this thunk's. False on failure.
  static bool RegisterWindowClass(WNDCLASSEXA windowClass) {
    windowClass.lpfnWndProc = &WindowProc;
    return EnsureWindowClass(windowClass);
  }
  // The same for a class of that name and style, with nothing else set.
  static bool RegisterWindowClass(const char* className, UINT style = 0) {
    WNDCLASSEXA windowClass{};
    windowClass.style = style;
    windowClass.lpszClassName = className;
    return RegisterWindowClass(windowClass);
  }

  // Creates a window of a class registered above, attached to this object
  // from its first message on. Null on failure (the object is then still
  // the caller's).
  HWND CreateAttached(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y, int width,
                      int height, HWND parent, HMENU menuOrId = nullptr) {
    return CreateWindowExA(exStyle, className, text, style, x, y, width, height, parent, menuOrId, ModuleInstance(),
                           static_cast<T*>(this));
  }

  // The window's default handling.
  LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd_, message, wParam, lParam);
  }

  // Whether the window has had its last message (WM_NCDESTROY), however
  // the handler of that message ended.
  bool WindowGone() const { return windowGone_; }

  // The window: set at WM_NCCREATE, null again after WM_NCDESTROY.
  HWND hwnd_ = nullptr;

 private:
  bool windowGone_ = false;

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return AtBoundary<LRESULT>(0, [&]() -> LRESULT {
      if (message == WM_NCCREATE) {
        T* created = static_cast<T*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        if (created != nullptr) {
          created->hwnd_ = hwnd;
          SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
          WindowOfOursMade();
        }
      }
      T* self = reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
      if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
      self->Enter();
      const ScopeExit bookkeeping([hwnd, message, self]() noexcept {
        const bool gone = message == WM_NCDESTROY;
        if (gone) {
          SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
          self->hwnd_ = nullptr;
          self->windowGone_ = true;
        }
        self->Leave();  // may delete self
        if (gone) WindowOfOursGone();
      });
      return self->HandleMessage(message, wParam, lParam);
    });
  }
};

}  // namespace orbidate
