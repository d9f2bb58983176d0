// Device contexts, GDI objects of our own and what is selected into a DC,
// held for the length of a scope (or of the object holding them): each gives
// back what it took when it ends, however it ends (an exception from a
// refused allocation included), and several nested ones give back in the
// reverse order of taking. A paint that gives up half-way thus still ends
// its WM_PAINT, selects the DC's own objects back and deletes what it made.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace orbidate {

// A window's DC, the screen's for a null window: GetDC and ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND window = nullptr) noexcept : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The DC of a WM_PAINT: BeginPaint and EndPaint. Without EndPaint the DC
// would stay taken and the caret hidden.
class PaintDc {
 public:
  explicit PaintDc(HWND window) noexcept : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintDc() { EndPaint(window_, &paint_); }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// GDI objects of our own, deleted with their holder; null when making them
// failed.
struct DcDeleter {
  void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};
struct ObjectDeleter {
  void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, ObjectDeleter>;

// A memory DC compatible with `like` (the screen's when null).
inline MemoryDc MakeMemoryDc(HDC like = nullptr) { return MemoryDc(CreateCompatibleDC(like)); }

// An object selected into a DC, holding the one it replaced, which goes back
// into the DC when the holder lets go. Nothing is selected for a null DC or
// object. A holder that selects anew lets go of the old selection first.
struct Reselect {
  HDC dc = nullptr;
  void operator()(HGDIOBJ before) const noexcept { SelectObject(dc, before); }
};
using SelectedObject = std::unique_ptr<void, Reselect>;

inline SelectedObject Select(HDC dc, HGDIOBJ object) {
  return SelectedObject(dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr, Reselect{dc});
}

}  // namespace orbidate
