// Screenshots compared with checked-in reference images, within a
// tolerance that survives font rendering differences between machines.
//
// Both sides are first reduced to one pixel per 4 x 4 block (the mean of
// the block), which blurs the exact placement of antialiased glyph edges but
// keeps every area of colour, line and piece of text. A reduced pixel
// differs when one of its channels is off by more than kChannelTolerance;
// the images match when at most kDifferingShare of the reduced pixels
// differ. References are small: reduced images, written by the host's PNG
// writer and read back by ReadPng, which reads exactly what it writes.
#pragma once

#include <optional>
#include <string>

#include "host/ScreenCapture_win.h"

namespace orbidate::wintest {

using host::RgbImage;

inline constexpr int kReduction = 4;
inline constexpr int kChannelTolerance = 40;
inline constexpr double kDifferingShare = 0.01;

// One pixel per kReduction x kReduction block (partial blocks at the right
// and bottom edges are dropped).
RgbImage Reduce(const RgbImage& image);

// A PNG as WritePng writes it (8-bit RGB, stored deflate blocks); nothing
// for anything else.
std::optional<RgbImage> ReadPng(const std::string& path);

// How many pixels differ by more than the tolerance; every pixel when the
// sizes differ.
int DifferingPixels(const RgbImage& a, const RgbImage& b);

// Compares `shot` (full size) with the reduced reference at `referencePath`.
// With ORBIDATE_UPDATE_REFERENCES set in the environment, or when there is
// no reference yet, writes the reference instead and reports a mismatch
// only in the latter case. Prints what it found.
bool MatchesReference(const RgbImage& shot, const std::string& referencePath);

}  // namespace orbidate::wintest
