// Double-buffered painting of a window's client area: paint into Dc(), and
// the destructor copies the picture to the target at once and frees the
// off-screen bitmap. Where no bitmap can be had, Dc() is the target itself,
// so the window is painted directly rather than not at all.
#pragma once

#include <windows.h>

#include <algorithm>

namespace orbidate::forms {

class PaintBuffer {
 public:
  PaintBuffer(HDC target, const RECT& client)
      : target_(target), width_(std::max<LONG>(1, client.right)), height_(std::max<LONG>(1, client.bottom)) {
    buffer_ = CreateCompatibleDC(target);
    bitmap_ = buffer_ != nullptr ? CreateCompatibleBitmap(target, width_, height_) : nullptr;
    if (bitmap_ != nullptr) saved_ = SelectObject(buffer_, bitmap_);
  }
  ~PaintBuffer() {
    if (bitmap_ != nullptr) {
      BitBlt(target_, 0, 0, width_, height_, buffer_, 0, 0, SRCCOPY);
      SelectObject(buffer_, saved_);
      DeleteObject(bitmap_);
    }
    if (buffer_ != nullptr) DeleteDC(buffer_);
  }
  PaintBuffer(const PaintBuffer&) = delete;
  PaintBuffer& operator=(const PaintBuffer&) = delete;

  HDC Dc() const { return bitmap_ != nullptr ? buffer_ : target_; }

 private:
  HDC target_;
  int width_, height_;
  HDC buffer_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ saved_ = nullptr;
};

}  // namespace orbidate::forms
