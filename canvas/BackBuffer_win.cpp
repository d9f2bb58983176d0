#include "canvas/BackBuffer_win.h"

#include <algorithm>
#include <utility>

#include "canvas/GdiScopes_win.h"

namespace orbidate {
namespace {

struct SharedBuffer {
  int users = 0;
  // Given back in the reverse order: the bitmap leaves the DC, then is
  // deleted, then the DC.
  MemoryDc dc;
  OwnedBitmap bitmap;
  SelectedObject selected;  // the bitmap in the DC
  int width = 0, height = 0;
  std::uint64_t picture = 0;  // what the bitmap holds (Hold)

  void Free() {
    selected.reset();
    bitmap.reset();
    dc.reset();
    width = height = 0;
    picture = 0;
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
  if (!gBuffer.dc) {
    gBuffer.dc = MakeMemoryDc();
    if (!gBuffer.dc) return nullptr;
  }
  if (gBuffer.bitmap && gBuffer.width >= width && gBuffer.height >= height) return gBuffer.dc.get();
  // Grows only; a smaller window paints into part of the bitmap.
  const int w = std::max(width, gBuffer.width), h = std::max(height, gBuffer.height);
  OwnedBitmap bitmap;
  if (const WindowDc screen; screen.Get() != nullptr) {
    bitmap.reset(CreateCompatibleBitmap(screen.Get(), w, h));
  }
  if (!bitmap) return nullptr;
  gBuffer.selected.reset();
  gBuffer.selected = Select(gBuffer.dc.get(), bitmap.get());
  gBuffer.bitmap = std::move(bitmap);  // the smaller one, out of the DC now, goes
  gBuffer.width = w;
  gBuffer.height = h;
  gBuffer.picture = 0;
  return gBuffer.dc.get();
}

std::uint64_t BackBuffer::NewPicture() { return ++gLastPicture; }

bool BackBuffer::Holds(std::uint64_t picture) const {
  return picture != 0 && gBuffer.bitmap && gBuffer.picture == picture;
}

void BackBuffer::Hold(std::uint64_t picture) { gBuffer.picture = picture; }

std::size_t BackBuffer::HeldObjects() { return (gBuffer.dc ? 1 : 0) + (gBuffer.bitmap ? 1 : 0); }

}  // namespace orbidate
