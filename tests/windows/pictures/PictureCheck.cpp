#include "pictures/PictureCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/PngWriter.h"
#include "monthcal/CalendarPainter.h"
#include "pictures/ReferenceCanvas.h"
#include "support/TestHarness.h"

namespace orbidate::pictures {

RgbImage ShownPixels(HWND window) {
  UpdateWindow(window);
  RECT client{};
  GetClientRect(window, &client);
  return DrawPicture(client.right, client.bottom, [&](HDC dc) {
    HDC shown = GetDC(window);
    BitBlt(dc, 0, 0, client.right, client.bottom, shown, 0, 0, SRCCOPY);
    ReleaseDC(window, shown);
  });
}

RgbImage ReferencePicture(const MonthCalendar& calendar, int width, int height, int dpi) {
  return DrawPicture(width, height, [&](HDC dc) {
    ReferenceCanvas canvas(dc, dpi);
    const CalendarLayout layout = ComputeLayout(calendar, {width, height}, canvas);
    PaintCalendar(calendar, layout, canvas);
  });
}

Comparison Compare(const RgbImage& a, const RgbImage& b, int tolerance) {
  Comparison result;
  if (a.width != b.width || a.height != b.height) {
    result.differing = std::max(a.width * a.height, b.width * b.height);
    result.largest = 255;
    return result;
  }
  result.where = {a.width, a.height, 0, 0};
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + x) * 3;
      int largest = 0;
      for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.rgb[i + c] - b.rgb[i + c]));
      result.largest = std::max(result.largest, largest);
      if (largest > tolerance) {
        ++result.differing;
        result.where = {std::min<LONG>(result.where.left, x), std::min<LONG>(result.where.top, y),
                        std::max<LONG>(result.where.right, x + 1), std::max<LONG>(result.where.bottom, y + 1)};
      }
    }
  }
  if (result.differing == 0) result.where = {};
  return result;
}

std::string FailureFolder() { return "picture-failures"; }

bool SamePicture(const RgbImage& product, const RgbImage& reference, const std::string& name,
                 const std::string& description, int tolerance) {
  const Comparison comparison = Compare(product, reference, tolerance);
  if (comparison.differing == 0) return true;
  CreateDirectoryA(FailureFolder().c_str(), nullptr);
  const std::string stem = FailureFolder() + "/" + name;
  host::WritePng(stem + "-product.png", product.width, product.height, product.rgb);
  host::WritePng(stem + "-reference.png", reference.width, reference.height, reference.rgb);
  if (product.width == reference.width && product.height == reference.height) {
    RgbImage difference = product;
    for (std::size_t i = 0; i + 2 < difference.rgb.size(); i += 3) {
      int largest = 0;
      for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(product.rgb[i + c] - reference.rgb[i + c]));
      if (largest > tolerance) {
        difference.rgb[i] = 255, difference.rgb[i + 1] = 0, difference.rgb[i + 2] = 0;
      } else {
        for (int c = 0; c < 3; ++c) difference.rgb[i + c] = static_cast<std::uint8_t>(192 + product.rgb[i + c] / 4);
      }
    }
    host::WritePng(stem + "-difference.png", difference.width, difference.height, difference.rgb);
  }
  char where[96];
  std::snprintf(where, sizeof where, "%d pixels differ (largest by %d) in [%ld,%ld)-[%ld,%ld)", comparison.differing,
                comparison.largest, comparison.where.left, comparison.where.top, comparison.where.right,
                comparison.where.bottom);
  wintest::ReportFailure(__FILE__, __LINE__,
                         "pictures differ: " + description + "\n    " + where + "\n    written: " + stem + "-*.png");
  return false;
}

}  // namespace orbidate::pictures
