// The GDI canvas for real, on bitmaps: the texts it draws together in one
// call land, pixel for pixel, where DrawText puts each of them alone, and
// what is drawn after a text still covers it. (Words of several letters are
// few here: given no advances, Wine moves some of their letters by a pixel,
// which Windows never does.)
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "canvas/GdiCanvas_win.h"
#include "canvas/Geometry_win.h"
#include "canvas/LogFont_win.h"
#include "support/TestHarness.h"

using namespace orbidate;
using namespace orbidate::wintest;

namespace {

// A white 32-bit DIB of its own with a memory DC.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    saved_ = SelectObject(dc_, bitmap_);
    std::memset(bits_, 0xFF, static_cast<std::size_t>(width) * height * 4);
  }
  ~Picture() {
    SelectObject(dc_, saved_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }
  // Pixels that differ from the other picture's.
  int Differences(const Picture& other) const {
    GdiFlush();
    int count = 0;
    for (int i = 0; i < width_ * height_; ++i) {
      if (bits_[i] != other.bits_[i]) ++count;
    }
    return count;
  }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ saved_;
  std::uint32_t* bits_ = nullptr;
};

struct PlacedText {
  Rect rect;
  const char* text;
  int font;  // index into the fonts below
  ColorValue color;
  TextAlign align;
};

FontValue Font(int index) {
  FontValue font;
  if (index == 1) {
    font.face = "Tahoma";
    font.size = 11;
    font.styles = kFontBold;
  }
  return font;
}

TEST_CASE(TextsDrawnTogetherLandWhereDrawTextPutsEachAlone) {
  // Rows and columns of a month's grid in two colours and two fonts, each
  // alignment, an odd spare pixel, a text too wide for its cell (clipped),
  // one too tall, and texts over each other.
  std::vector<PlacedText> texts;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 7; ++column) {
      static const char* const kDays[] = {"1", "12", "23", "30", "7", "19", "5"};
      const Rect cell{10 + column * 29, 40 + row * 21, 10 + column * 29 + 29, 40 + row * 21 + 21};
      texts.push_back({cell, kDays[(row + column) % 7], 0, column % 6 == 0 ? kClRed : kClBlack, TextAlign::Center});
    }
  }
  texts.push_back({{10, 5, 120, 30}, "November", 1, kClBlack, TextAlign::Left});
  texts.push_back({{125, 5, 215, 30}, "2019", 1, kClBlack, TextAlign::Right});
  texts.push_back({{10, 130, 31, 150}, "Wednesday", 0, kClBlack, TextAlign::Center});
  texts.push_back({{40, 130, 90, 136}, "Tall", 1, kClBlack, TextAlign::Center});
  // Texts of two colours over each other: the later one stays on top.
  texts.push_back({{100, 130, 140, 155}, "88", 0, kClBlack, TextAlign::Center});
  texts.push_back({{100, 130, 140, 155}, "18", 0, kClRed, TextAlign::Center});
  texts.push_back({{100, 130, 140, 155}, "31", 0, kClBlack, TextAlign::Center});

  Picture together(230, 160), alone(230, 160);
  {
    GdiCanvas canvas;
    canvas.Begin(together.Dc());
    for (const PlacedText& t : texts) canvas.Text(t.rect, t.text, Font(t.font), t.color, t.align);
    // Drawn after the texts, so above them.
    canvas.FillRect({10, 61, 68, 82}, kClTeal);
    canvas.Text({10, 61, 39, 82}, "8", Font(0), kClWhite, TextAlign::Center);
    canvas.End();
  }
  HFONT fonts[2];
  for (int i = 0; i < 2; ++i) {
    LOGFONTA logFont = LogFontOf(Font(i), MulDiv(Font(i).size, 96, 72));
    logFont.lfQuality = CLEARTYPE_QUALITY;
    fonts[i] = CreateFontIndirectA(&logFont);
  }
  HDC dc = alone.Dc();
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ saved = GetCurrentObject(dc, OBJ_FONT);
  auto draw = [&](const Rect& rect, const char* text, int font, ColorValue color, TextAlign align) {
    SelectObject(dc, fonts[font]);
    SetTextColor(dc, ResolveColor(color));
    RECT r = ToRECT(rect);
    const UINT horizontal = align == TextAlign::Center ? DT_CENTER : align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
    DrawTextA(dc, text, -1, &r, horizontal | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  };
  for (const PlacedText& t : texts) draw(t.rect, t.text, t.font, t.color, t.align);
  HBRUSH teal = CreateSolidBrush(ResolveColor(kClTeal));
  const RECT mark{10, 61, 68, 82};
  FillRect(dc, &mark, teal);
  draw({10, 61, 39, 82}, "8", 0, kClWhite, TextAlign::Center);
  SelectObject(dc, saved);
  DeleteObject(teal);
  for (HFONT font : fonts) DeleteObject(font);

  CHECK_EQ(together.Differences(alone), 0);
}

// Where a text goes, against DrawText itself: one character (which no pair
// kerning can move) in rectangles of every parity of width and height,
// larger and smaller than the text, in each alignment, in fonts of odd and
// even heights. The canvas places texts by its own arithmetic; DrawText's
// halves (the middle of the rectangle less half the text) decide the odd
// pixel, and a text that does not fit is clipped as DrawText clips it.
TEST_CASE(ATextLandsWhereDrawTextPutsItInRectanglesOfEveryParity) {
  struct Case {
    int size;
    const char* text;
  };
  const Case cases[] = {{8, "8"}, {9, "W"}, {10, "1"}, {11, "M"}, {13, "4"}, {18, "0"}, {26, "7"}};
  const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
  for (const Case& c : cases) {
    FontValue font;
    font.face = "Tahoma";
    font.size = c.size;
    SCOPE("size", c.size);
    std::vector<std::pair<Rect, TextAlign>> boxes;
    int x = 4, y = 4;
    for (int height = 3; height <= 44; height += 1) {
      for (int width = 2; width <= 30; width += 3) {
        for (TextAlign align : aligns) {
          if (x + 60 > 900) x = 4, y += 60;
          // Apart enough that no two texts meet, clipped or not.
          boxes.push_back({{x + 15, y + 15, x + 15 + width, y + 15 + height}, align});
          x += 60;
        }
      }
    }
    const int pictureHeight = y + 64;
    Picture together(900, pictureHeight), alone(900, pictureHeight);
    {
      GdiCanvas canvas;
      canvas.Begin(together.Dc());
      for (const auto& [rect, align] : boxes) canvas.Text(rect, c.text, font, kClBlack, align);
      canvas.End();
    }
    LOGFONTA logFont = LogFontOf(font, MulDiv(font.size, 96, 72));
    logFont.lfQuality = CLEARTYPE_QUALITY;
    HFONT made = CreateFontIndirectA(&logFont);
    HDC dc = alone.Dc();
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ saved = SelectObject(dc, made);
    for (const auto& [rect, align] : boxes) {
      RECT r = ToRECT(rect);
      const UINT horizontal = align == TextAlign::Center ? DT_CENTER : align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
      DrawTextA(dc, c.text, -1, &r, horizontal | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    SelectObject(dc, saved);
    DeleteObject(made);
    CHECK_EQ(together.Differences(alone), 0);
  }
}

}  // namespace

int main(int argc, char** argv) { return RunAll(argc, argv); }
