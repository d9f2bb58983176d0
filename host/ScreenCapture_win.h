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

// Runs draw(dc, screen) on a memory DC holding a top-down 32-bit bitmap of
// the given size (all black at first), with the screen's DC beside it, and
// returns the bitmap's pixels; nothing for an empty size or when the system
// refuses the bitmap.
template <class Draw>
std::optional<RgbImage> DrawImage(int width, int height, Draw&& draw) {
  if (width <= 0 || height <= 0) return std::nullopt;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::optional<RgbImage> image;
  if (memory != nullptr && bitmap != nullptr) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    draw(memory, screen);
    GdiFlush();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    image = RgbImage{width, height, std::vector<std::uint8_t>(count * 3)};
    const auto* pixels = static_cast<const std::uint8_t*>(bits);
    for (std::size_t i = 0; i < count; ++i) {
      image->rgb[i * 3] = pixels[i * 4 + 2];
      image->rgb[i * 3 + 1] = pixels[i * 4 + 1];
      image->rgb[i * 3 + 2] = pixels[i * 4];
    }
    SelectObject(memory, old);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  if (memory != nullptr) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

// |area| in screen coordinates.
std::optional<RgbImage> CaptureScreen(const RECT& area);
std::optional<RgbImage> CapturePrintedClient(HWND window);

bool SaveScreenPng(const RECT& area, const std::string& path);
bool SaveWindowPng(HWND window, const std::string& path);

}  // namespace orbidate::host
