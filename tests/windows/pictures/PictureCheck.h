// Pictures side by side: what a window shows on the screen, what the
// reference renderer draws for the same calendar, and how they differ. A
// disagreement writes both pictures and their difference as PNG files into
// `picture-failures/` beside the test program, named after the case.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "host/ScreenCapture_win.h"
#include "monthcal/MonthCalendar.h"

namespace orbidate::pictures {

using host::RgbImage;

// The pixels the window's client area shows now (read from its DC, as the
// screen has them), after any paint it has waiting.
RgbImage ShownPixels(HWND window);

// Runs `draw` on a DC holding a white 32-bit bitmap of the given size and
// returns the picture.
template <class Draw>
RgbImage DrawPicture(int width, int height, Draw&& draw) {
  std::optional<RgbImage> image = host::DrawImage(width, height, [&](HDC dc, HDC) {
    PatBlt(dc, 0, 0, width, height, WHITENESS);
    draw(dc);
  });
  return image ? *std::move(image) : RgbImage{width, height, {}};
}

// The calendar as the reference renderer draws it from the calendar's state
// alone, at that size and DPI: a layout of its own, measured with its own
// fonts, every shape and text on its own.
RgbImage ReferencePicture(const MonthCalendar& calendar, int width, int height, int dpi);

struct Comparison {
  int differing = 0;  // pixels off by more than the tolerance
  int largest = 0;    // the largest difference of a channel
  RECT where{};       // around the differing pixels
};

// Channels may differ by `tolerance` (0: the pictures are the same).
Comparison Compare(const RgbImage& a, const RgbImage& b, int tolerance = 0);

// Checks that the product's picture is the reference's; on a difference
// reports it with `description` and writes <name>-product.png,
// <name>-reference.png and <name>-difference.png (the differing pixels red
// over a faint copy of the product's picture).
bool SamePicture(const RgbImage& product, const RgbImage& reference, const std::string& name,
                 const std::string& description, int tolerance = 0);

// Where failures are written.
std::string FailureFolder();

}  // namespace orbidate::pictures
