// Pictures of windows as PNG files: what the screen shows in an area or a
// window, or what a window paints into a memory bitmap when asked to print
// its client area (WM_PRINTCLIENT, independent of what covers it).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbidate::host {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // top row first, three bytes a pixel
};

// |area| in screen coordinates.
std::optional<RgbImage> CaptureScreen(const RECT& area);
std::optional<RgbImage> CapturePrintedClient(HWND window);

bool SaveScreenPng(const RECT& area, const std::string& path);
bool SaveWindowPng(HWND window, const std::string& path);

}  // namespace orbidate::host
