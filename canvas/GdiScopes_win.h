// Device contexts and what is selected into them, held for the length of a
// scope: each gives back what it took when the scope ends, however it ends
// (an exception from a refused allocation included), and several nested
// ones give back in the reverse order of taking. A paint that gives up
// half-way thus still ends its WM_PAINT, puts the DC's own objects back and
// deletes what it made.
#pragma once

#include <windows.h>

#include <utility>

#include "canvas/GdiCanvas_win.h"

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

// A GDI object of our own (a bitmap, a DC made with CreateCompatibleDC),
// deleted with it; null when making it failed. Moves, so that a long-lived
// holder can keep one.
template <class Handle, class Deleter>
class OwnedGdi {
 public:
  OwnedGdi() = default;
  explicit OwnedGdi(Handle handle) noexcept : handle_(handle) {}
  ~OwnedGdi() { Reset(); }
  OwnedGdi(OwnedGdi&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OwnedGdi& operator=(OwnedGdi&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset() noexcept {
    if (handle_ != nullptr) Deleter{}(handle_);
    handle_ = nullptr;
  }

 private:
  Handle handle_ = nullptr;
};

struct DcDeleter {
  void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};
struct ObjectDeleter {
  void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};

using MemoryDc = OwnedGdi<HDC, DcDeleter>;
using OwnedBitmap = OwnedGdi<HBITMAP, ObjectDeleter>;

// A memory DC compatible with `like` (the screen's when null).
inline MemoryDc MakeMemoryDc(HDC like = nullptr) { return MemoryDc(CreateCompatibleDC(like)); }

// An object selected into a DC; the one it replaced is selected back.
// Nothing happens for a null DC or object.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) noexcept
      : dc_(dc), before_(dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (before_ != nullptr) SelectObject(dc_, before_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ before_;
};

// Drawing through a canvas on a DC: Begin, and End (which draws what waits
// and selects the DC's own objects back) when the scope ends.
class CanvasDrawing {
 public:
  CanvasDrawing(GdiCanvas& canvas, HDC dc) : canvas_(canvas) { canvas_.Begin(dc); }
  ~CanvasDrawing() { canvas_.End(); }
  CanvasDrawing(const CanvasDrawing&) = delete;
  CanvasDrawing& operator=(const CanvasDrawing&) = delete;

 private:
  GdiCanvas& canvas_;
};

}  // namespace orbidate
