#include "canvas/BackBuffer_win.h"

#include <algorithm>

namespace orbidate {
namespace {

struct SharedBuffer {
  int users = 0;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ savedBitmap = nullptr;
  int width = 0, height = 0;
  std::uint64_t picture = 0;  // what the bitmap holds (Hold)

  void Free() {
    if (dc != nullptr) {
      SelectObject(dc, savedBitmap);
      DeleteDC(dc);
    }
    if (bitmap != nullptr) DeleteObject(bitmap);
    *this = SharedBuffer{users};
  }
};

SharedBuffer gBuffer;
std::uint64_t gLastPicture = 0;

}  // namespace

BackBuffer::BackBuffer() { ++gBuffer.users; }

BackBuffer::~BackBuffer() { --gBuffer.users; }

void BackBuffer::ReleaseIdle() {
  if (gBuffer.users == 0) gBuffer.Free();
}

HDC BackBuffer::Prepare(int width, int height) {
  if (gBuffer.dc == nullptr) {
    gBuffer.dc = CreateCompatibleDC(nullptr);
    if (gBuffer.dc == nullptr) return nullptr;
    gBuffer.savedBitmap = GetCurrentObject(gBuffer.dc, OBJ_BITMAP);
  }
  if (gBuffer.bitmap != nullptr && gBuffer.width >= width && gBuffer.height >= height) return gBuffer.dc;
  // Grows only; a smaller window paints into part of the bitmap.
  const int w = std::max(width, gBuffer.width), h = std::max(height, gBuffer.height);
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = screen != nullptr ? CreateCompatibleBitmap(screen, w, h) : nullptr;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  if (bitmap == nullptr) return nullptr;
  SelectObject(gBuffer.dc, bitmap);
  if (gBuffer.bitmap != nullptr) DeleteObject(gBuffer.bitmap);
  gBuffer.bitmap = bitmap;
  gBuffer.width = w;
  gBuffer.height = h;
  gBuffer.picture = 0;
  return gBuffer.dc;
}

std::uint64_t BackBuffer::NewPicture() { return ++gLastPicture; }

bool BackBuffer::Holds(std::uint64_t picture) const {
  return picture != 0 && gBuffer.bitmap != nullptr && gBuffer.picture == picture;
}

void BackBuffer::Hold(std::uint64_t picture) { gBuffer.picture = picture; }

std::size_t BackBuffer::HeldObjects() { return (gBuffer.dc != nullptr ? 1 : 0) + (gBuffer.bitmap != nullptr ? 1 : 0); }

}  // namespace orbidate
