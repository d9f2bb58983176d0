#include "host/ScreenCapture_win.h"

#include "host/PngWriter.h"

namespace orbidate::host {
namespace {

// Runs |draw| on a memory DC holding a top-down 32-bit bitmap of the given
// size and returns its pixels.
template <class Draw>
std::optional<RgbImage> CaptureInto(int width, int height, Draw&& draw) {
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

bool Save(const std::optional<RgbImage>& image, const std::string& path) {
  return image && WritePng(path, image->width, image->height, image->rgb);
}

}  // namespace

std::optional<RgbImage> CaptureScreen(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  return CaptureInto(width, height, [&](HDC memory, HDC screen) {
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  });
}

std::optional<RgbImage> CapturePrintedClient(HWND window) {
  RECT client;
  if (!GetClientRect(window, &client)) return std::nullopt;
  return CaptureInto(client.right, client.bottom, [&](HDC memory, HDC) {
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  });
}

bool SaveScreenPng(const RECT& area, const std::string& path) { return Save(CaptureScreen(area), path); }

bool SaveWindowPng(HWND window, const std::string& path) {
  RECT bounds;
  return GetWindowRect(window, &bounds) && SaveScreenPng(bounds, path);
}

}  // namespace orbidate::host
