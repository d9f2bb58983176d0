#include "host/ScreenCapture_win.h"

#include "host/PngWriter.h"

namespace orbidate::host {
namespace {

bool Save(const std::optional<RgbImage>& image, const std::string& path) {
  return image && WritePng(path, image->width, image->height, image->rgb);
}

}  // namespace

std::optional<RgbImage> CaptureScreen(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  return DrawImage(width, height, [&](HDC memory, HDC screen) {
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  });
}

std::optional<RgbImage> CapturePrintedClient(HWND window) {
  RECT client;
  if (!GetClientRect(window, &client)) return std::nullopt;
  return DrawImage(client.right, client.bottom, [&](HDC memory, HDC) {
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  });
}

bool SaveScreenPng(const RECT& area, const std::string& path) { return Save(CaptureScreen(area), path); }

bool SaveWindowPng(HWND window, const std::string& path) {
  RECT bounds;
  return GetWindowRect(window, &bounds) && SaveScreenPng(bounds, path);
}

}  // namespace orbidate::host
