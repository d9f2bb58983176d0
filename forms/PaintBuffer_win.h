// Double-buffered painting of a window's client area: paint into Dc(), and
// the destructor copies the picture to the target at once and frees the
// off-screen bitmap. Where no bitmap can be had, Dc() is the target itself,
// so the window is painted directly rather than not at all.
#pragma once

#include <windows.h>

#include <algorithm>

#include "canvas/GdiScopes_win.h"

namespace orbidate::forms {

class PaintBuffer {
 public:
  PaintBuffer(HDC target, const RECT& client)
      : target_(target),
        width_(std::max<LONG>(1, client.right)),
        height_(std::max<LONG>(1, client.bottom)),
        buffer_(MakeMemoryDc(target)),
        bitmap_(buffer_ ? CreateCompatibleBitmap(target, width_, height_) : nullptr),
        selected_(Select(buffer_.get(), bitmap_.get())) {}
  ~PaintBuffer() {
    if (bitmap_) BitBlt(target_, 0, 0, width_, height_, buffer_.get(), 0, 0, SRCCOPY);
  }
  PaintBuffer(const PaintBuffer&) = delete;
  PaintBuffer& operator=(const PaintBuffer&) = delete;

  HDC Dc() const { return bitmap_ ? buffer_.get() : target_; }

 private:
  HDC target_;
  int width_, height_;
  // Given back in the reverse order: the bitmap leaves the DC, then is
  // deleted, then the DC.
  MemoryDc buffer_;
  OwnedBitmap bitmap_;
  SelectedObject selected_;
};

}  // namespace orbidate::forms
