// The gallery: one contact sheet of what an author can make the plug-in
// show, to be looked at. Labelled calendars, one per interesting
// configuration (fonts and styles, colours and gradients, names in Russian,
// selections, the caption's lists, the smallest and a large rectangle), then
// the editors and the about box with the English translation beside the
// program. Writes contact-sheet.png into the working folder and each picture
// on its own beside it.
//
// Usage: orbidate_gallery.exe   (cmake --build --preset win32 --target gallery)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/PngWriter.h"
#include "host/ScreenCapture_win.h"
#include "pictures/PictureCheck.h"
#include "pictures/Scenes.h"
#include "pictures/Stage.h"
#include "entry/ActionTable.h"
#include "support/DialogWatcher.h"
#include "support/HostWindow.h"

using namespace orbidate;
using namespace orbidate::pictures;

namespace {

struct Shot {
  std::string label;
  RgbImage image;
};

std::vector<Scene> GalleryScenes() {
  std::vector<Scene> scenes;
  auto add = [&](std::string label, std::vector<ActionLine> actions, std::vector<Gesture> gestures = {},
                 int width = 220, int height = 210) {
    scenes.push_back(MakeScene(std::move(label), std::move(actions), std::move(gestures), width, height));
  };
  add("A new calendar", {});
  add("Days underlined (Arial 10)", {Line(kDayFont, {"Arial|clBlack|10|fsUnderline |1"})});
  add("Struck out, Russian names",
      {Line(kCreate, {"Create", values::kDayNames[2]}), Line(kNameMonths, {values::kMonthNames[3]}),
       Line(kDayFont, {"Tahoma|clNavy|10|fsStrikeOut |204"}), Line(kFont, {"Tahoma|clMaroon|10|fsBold |204"})});
  add("Both gradients, bold caption",
      {Line(kHeaderColor, {"19,83,118", "80,150,190", "Horizontal"}),
       Line(kFieldColor, {"255,255,255", "220,235,255", "Vertical"}), Line(kFont, {"Arial|clWhite|11|fsBold |1"}),
       Line(kDateSelColor, {"19,83,118"})});
  add("Dark",
      {Line(kHeaderColor, {"0,0,0", "40,40,40", "Vertical"}), Line(kFieldColor, {"40,40,40", "0,0,0", "Vertical"}),
       Line(kFont, {"Tahoma|clWhite|10|fsBold |1"}), Line(kDayFont, {"Tahoma|clSilver|10||1"}),
       Line(kWeekEndColor, {"255,140,0"}), Line(kFontSelColor, {"0,0,0"}), Line(kDateSelColor, {"255,140,0"})});
  add("Weeks from Monday, Saturday worked",
      {Line(kStartDay, {"1"}), Line(kInActiveDay, {"Saturday", "False"}), Line(kWeekEndColor, {"0,128,0"})});
  add("A dragged range", {Line(kMultiSelect, {"True"})}, {OnDay(Gesture::Drag, 5, 19)});
  add("Range and Shift-click", {Line(kMultiSelect, {"True"})},
      {OnDay(Gesture::Drag, 4, 6), OnDay(Gesture::ShiftClick, 26)});
  add("The month list, pointed at", {}, {On(Gesture::Click, CalendarPart::MonthName), OnItem(Gesture::Hover, 4)});
  add("The year list", {Line(kDayFont, {"Arial|clBlack|10|fsUnderline |1"})}, {On(Gesture::Click, CalendarPart::Year)});
  add("Next month under the pointer", {}, {On(Gesture::Hover, CalendarPart::NextMonth)});
  add("Times New Roman, bold italic", {Line(kFont, {"Times New Roman|clMaroon|14|fsBold fsItalic |1"}),
                                       Line(kDayFont, {"Times New Roman|clBlack|12|fsItalic |1"})});
  add("Courier New, underlined and struck", {Line(kDayFont, {"Courier New|clBlue|11|fsUnderline fsStrikeOut |1"})});
  add("Wingdings days", {Line(kDayFont, {"Wingdings|clPurple|12||2"})});
  add("System colours: clHighlight days",
      {Line(kDayFont, {"Tahoma|clHighlight|10||1"}), Line(kFont, {"Tahoma|clGrayText|10||1"})});
  add("60 x 50", {}, {}, 60, 50);
  add("100 x 80", {}, {}, 100, 80);
  add("36-point days in 420 x 320",
      {Line(kDayFont, {"Arial|clBlack|36|fsUnderline |1"}), Line(kFont, {"Arial|clNavy|24|fsBold |1"})}, {}, 420, 320);
  return scenes;
}

std::vector<Shot> CalendarShots() {
  std::vector<Shot> shots;
  Stage stage({LinkedEntryPoints()});
  for (const Scene& scene : GalleryScenes()) {
    stage.Play(scene, "Rect1", 0, 0, [] { return kToday.year() / kToday.month(); });
    wintest::Pump();
    if (HWND control = stage.Control("Rect1")) shots.push_back({scene.label, ShownPixels(control)});
  }
  return shots;
}

// The whole window as the screen shows it, frame and all.
RgbImage WindowPixels(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  std::optional<RgbImage> image = host::CaptureScreen(r);
  return image ? *image : RgbImage{};
}

std::vector<Shot> EditorShots() {
  std::vector<Shot> shots;
  const wintest::EntryPoints linked = LinkedEntryPoints();
  wintest::TestHost host;
  host.RegisterWith(linked);
  for (int id : {kCreate, kFieldColor, kDayFont, kInActiveDay}) {
    const CatalogueEntry* action = FindAction(id);
    if (action == nullptr) continue;
    std::vector<std::string> texts = EditorExample(id);
    texts.resize(action->count);
    std::vector<HostSlot> slots(action->count, nullptr);
    for (std::size_t i = 0; i < slots.size(); ++i) wintest::AssignSlot(&slots[i], texts[i]);
    wintest::DialogWatcher watcher([&](HWND dialog) {
      shots.push_back({std::string("The editor of ") + std::string(action->name), WindowPixels(dialog)});
      PostMessageA(dialog, WM_CLOSE, 0, 0);
    });
    linked.editAction(id, slots.data());
    for (HostSlot& slot : slots) wintest::ReleaseSlot(&slot);
  }
  wintest::DialogWatcher watcher([&](HWND box) {
    shots.push_back({"The about box", WindowPixels(box)});
    PostMessageA(box, WM_CLOSE, 0, 0);
  });
  linked.about();
  return shots;
}

// Lays the shots out in rows, each with its label below, on white.
RgbImage ContactSheet(const std::vector<Shot>& shots, int sheetWidth) {
  constexpr int kGap = 16, kLabel = 34;
  struct Placed {
    int x, y;
  };
  std::vector<Placed> places;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Shot& shot : shots) {
    const int width = std::max(shot.image.width, 150);
    if (x + width + kGap > sheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += width + kGap;
    rowHeight = std::max(rowHeight, shot.image.height);
  }
  const int sheetHeight = y + rowHeight + kLabel + kGap;
  return DrawPicture(sheetWidth, sheetHeight, [&](HDC dc) {
    LOGFONTA logFont{};
    logFont.lfHeight = -12;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfQuality = ANTIALIASED_QUALITY;
    lstrcpyA(logFont.lfFaceName, "Tahoma");
    HFONT font = CreateFontIndirectA(&logFont);
    HGDIOBJ saved = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(40, 40, 40));
    HBRUSH frame = CreateSolidBrush(RGB(200, 200, 200));
    for (std::size_t i = 0; i < shots.size(); ++i) {
      const Shot& shot = shots[i];
      const Placed p = places[i];
      BITMAPINFO info{};
      info.bmiHeader = {sizeof(BITMAPINFOHEADER), shot.image.width, -shot.image.height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
      // Rows of a 24-bit DIB are blue, green, red and padded to four bytes.
      const int stride = (shot.image.width * 3 + 3) & ~3;
      std::vector<std::uint8_t> bgr(static_cast<std::size_t>(stride) * shot.image.height);
      for (int row = 0; row < shot.image.height; ++row) {
        for (int col = 0; col < shot.image.width; ++col) {
          const std::size_t from = (static_cast<std::size_t>(row) * shot.image.width + col) * 3;
          const std::size_t to = static_cast<std::size_t>(row) * stride + col * 3;
          bgr[to] = shot.image.rgb[from + 2], bgr[to + 1] = shot.image.rgb[from + 1],
          bgr[to + 2] = shot.image.rgb[from];
        }
      }
      SetDIBitsToDevice(dc, p.x, p.y, shot.image.width, shot.image.height, 0, 0, 0, shot.image.height, bgr.data(),
                        &info, DIB_RGB_COLORS);
      const RECT edge{p.x - 1, p.y - 1, p.x + shot.image.width + 1, p.y + shot.image.height + 1};
      FrameRect(dc, &edge, frame);
      RECT label{p.x, p.y + shot.image.height + 4, p.x + std::max(shot.image.width, 150),
                 p.y + shot.image.height + kLabel};
      DrawTextA(dc, shot.label.c_str(), -1, &label, DT_WORDBREAK | DT_NOPREFIX);
    }
    DeleteObject(frame);
    SelectObject(dc, saved);
    DeleteObject(font);
  });
}

std::string FileName(const std::string& label) {
  std::string name;
  for (char c : label) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

}  // namespace

int main() {
  SetProcessDPIAware();
  const FixedClock clock(GetModuleHandleA(nullptr));
  std::vector<Shot> shots = CalendarShots();
  const std::vector<Shot> editors = EditorShots();
  shots.insert(shots.end(), editors.begin(), editors.end());
  bool written = true;
  for (const Shot& shot : shots) {
    written =
        host::WritePng(FileName(shot.label) + ".png", shot.image.width, shot.image.height, shot.image.rgb) && written;
  }
  const RgbImage sheet = ContactSheet(shots, 1440);
  written = host::WritePng("contact-sheet.png", sheet.width, sheet.height, sheet.rgb) && written;
  std::printf("gallery: %zu pictures, contact-sheet.png (%dx%d)\n", shots.size(), sheet.width, sheet.height);
  return written ? 0 : 1;
}
