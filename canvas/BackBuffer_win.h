// The off-screen bitmap a window paints into before one copy puts the
// picture on the screen. All windows of the process share one: paints never
// run inside each other, so they take turns in it. It is made at the first
// paint and grows to the largest window painted, so a hundred calendars hold
// one bitmap rather than a hundred. It outlives its last user, for the next
// one, until ReleaseIdle() (SharedPaintObjects.h).
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace orbidate {

class BackBuffer {
 public:
  BackBuffer();
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  // A memory DC holding a bitmap of at least width x height, compatible
  // with the screen; its contents are those of the last paint of any user.
  // Null when the system refuses it (the caller then paints directly).
  HDC Prepare(int width, int height);

  // What the bitmap holds. A user that paints into it marks it with 0
  // before it draws and with a new picture number once the picture is
  // whole; while Holds(number) it may copy the picture out again instead of
  // painting it anew. A drawing given up half-way (a refused allocation)
  // thus leaves a bitmap that holds no picture. A new bitmap holds nothing.
  static std::uint64_t NewPicture();
  bool Holds(std::uint64_t picture) const;
  void Hold(std::uint64_t picture);

  // GDI objects held now for all users (the DC and the bitmap).
  static std::size_t HeldObjects();
  // Frees the bitmap once no user is left.
  static void ReleaseIdle();
};

}  // namespace orbidate
