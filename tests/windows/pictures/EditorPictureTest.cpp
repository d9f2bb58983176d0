// What the author sees of the editors and the about box, against the
// reference renderer: every window of ours in them (the form, its panels with
// their gradient strips, labels and rotated caption, the string grid, the
// owner-drawn glyph buttons) must show, pixel for pixel, what ReferenceCanvas
// draws of the same control, each text and shape on its own. The system's own
// controls (edits, lists, push buttons) lie over the panels and are left out
// of the comparison. Run at 96, 144 and 192 dpi (the editors keep their pixel
// layout at every DPI; only the system's parts grow).
//
// The editors are linked into this program and opened through nbEditAction
// as the host opens them; a window of ours tells which control of which form
// it paints (kFormGetPaintedControl).
#include <windows.h>

#include <algorithm>
#include <vector>

#include "canvas/LogFont_win.h"
#include "forms/FormPainter.h"
#include "forms/PaintedControl_win.h"
#include "pictures/PictureCheck.h"
#include "pictures/ReferenceCanvas.h"
#include "pictures/Scenes.h"
#include "pictures/Stage.h"
#include "entry/ActionTable.h"
#include "support/DialogWatcher.h"
#include "support/HostWindow.h"
#include "support/TestHarness.h"
#include "support/TestHost.h"

using namespace orbidate;
using namespace orbidate::forms;
using namespace orbidate::pictures;
using namespace orbidate::wintest;

namespace {

// The forms' canvas: fonts of pixel heights in grey antialiasing, a plain
// face for a decorative one the system lacks.
ReferenceCanvas FormCanvas(HDC dc) { return ReferenceCanvas(dc, 96, ANTIALIASED_QUALITY, true); }

std::optional<PaintedControl> PaintedBy(HWND window) {
  PaintedControl painted;
  if (SendMessageA(window, kFormGetPaintedControl, 0, reinterpret_cast<LPARAM>(&painted)) == 0) return std::nullopt;
  return painted;
}

// Paints over what other windows cover of `window`'s client area in
// `image`: its visible children, and the visible siblings in front of it or
// of any of its parents.
void MaskCovered(HWND window, RgbImage& image) {
  auto mask = [&](HWND other) {
    if (!IsWindowVisible(other)) return;
    RECT r;
    GetWindowRect(other, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    for (int y = std::max<LONG>(0, r.top); y < std::min<LONG>(image.height, r.bottom); ++y) {
      for (int x = std::max<LONG>(0, r.left); x < std::min<LONG>(image.width, r.right); ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
        image.rgb[i] = 255, image.rgb[i + 1] = 0, image.rgb[i + 2] = 255;
      }
    }
  };
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) mask(child);
  // What lies outside a parent's client area is not shown at all.
  RECT shown{0, 0, image.width, image.height};
  for (HWND parent = GetParent(window); parent != nullptr && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0;
       parent = (GetWindowLongA(parent, GWL_STYLE) & WS_CHILD) != 0 ? GetParent(parent) : nullptr) {
    RECT client;
    GetClientRect(parent, &client);
    MapWindowPoints(parent, window, reinterpret_cast<POINT*>(&client), 2);
    IntersectRect(&shown, &shown, &client);
  }
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (x >= shown.left && x < shown.right && y >= shown.top && y < shown.bottom) continue;
      const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
      image.rgb[i] = 255, image.rgb[i + 1] = 0, image.rgb[i + 2] = 255;
    }
  }
  for (HWND level = window; (GetWindowLongA(level, GWL_STYLE) & WS_CHILD) != 0; level = GetParent(level)) {
    for (HWND above = GetWindow(level, GW_HWNDPREV); above != nullptr; above = GetWindow(above, GW_HWNDPREV)) {
      mask(above);
    }
  }
}

struct Checked {
  int containers = 0;
  int grids = 0;
  int glyphs = 0;
};

// Compares every window of ours under `window` with the reference.
void CheckWindows(HWND window, const std::string& name, Checked& checked) {
  RECT client{};
  GetClientRect(window, &client);
  const std::optional<PaintedControl> painted = PaintedBy(window);
  char title[64] = {};
  GetWindowTextA(window, title, sizeof title);
  if (painted && client.right > 0 && client.bottom > 0) {
    const Control* control = painted->index >= 0 ? &painted->form->Controls()[painted->index] : nullptr;
    const std::string which = name + "-" + (control != nullptr ? std::string(control->desc->name) : "form");
    RgbImage shown = ShownPixels(window);
    RgbImage reference = DrawPicture(client.right, client.bottom, [&](HDC dc) {
      ReferenceCanvas canvas = FormCanvas(dc);
      const Rect box{0, 0, client.right, client.bottom};
      if (control != nullptr && control->kind() == Kind::StringGrid) {
        PaintGrid(canvas, *painted->form, painted->index, painted->grid, box);
      } else {
        PaintContainer(canvas, *painted->form, painted->index, box);
      }
    });
    const bool grid = control != nullptr && control->kind() == Kind::StringGrid;
    MaskCovered(window, shown);
    MaskCovered(window, reference);
    SamePicture(shown, reference, which, which);
    ++(grid ? checked.grids : checked.containers);
  }
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    if (painted && ClassName(child) == "Button" && (GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW) {
      // A glyph button at rest: the button face, then the glyph.
      const int index = GetDlgCtrlID(child) - kFirstControlId;
      const Control& control = painted->form->Controls()[static_cast<std::size_t>(index)];
      RECT box{};
      GetClientRect(child, &box);
      const RgbImage reference = DrawPicture(box.right, box.bottom, [&](HDC dc) {
        FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
        ReferenceCanvas canvas = FormCanvas(dc);
        PaintGlyph(canvas, Rect{0, 0, box.right, box.bottom}, static_cast<Glyph>(control.desc->extra));
      });
      const std::string which = name + "-" + std::string(control.desc->name);
      SamePicture(ShownPixels(child), reference, which, which);
      ++checked.glyphs;
    }
    CheckWindows(child, name, checked);
  }
}

// Opens the editor of every action with an author's texts in its slots, and
// compares each while it is shown; then cancels it.
TEST_CASE(TheEditorsPaintWhatTheReferenceDraws) {
  const EntryPoints linked = LinkedEntryPoints();
  TestHost host;
  host.RegisterWith(linked);
  Checked checked;
  int editors = 0;
  for (const CatalogueEntry& action : ActionCatalogue()) {
    if (action.IsGroup()) continue;
    SCOPE("editor", action.name);
    std::vector<std::string> texts = EditorExample(action.id);
    texts.resize(action.count);
    std::vector<HostSlot> slots(action.count, nullptr);
    for (std::size_t i = 0; i < slots.size(); ++i) AssignSlot(&slots[i], texts[i]);
    bool seen = false;
    DialogWatcher watcher([&](HWND dialog) {
      seen = true;
      CheckWindows(dialog, "editor-" + std::string(action.name), checked);
      PostMessageA(dialog, WM_CLOSE, 0, 0);
    });
    CHECK_EQ(linked.editAction(action.id, slots.data()) & 0xFF, 0);
    CHECK(seen);
    for (HostSlot& slot : slots) ReleaseSlot(&slot);
    ++editors;
  }
  CHECK(checked.containers > editors);
  CHECK(checked.grids > 0);
  CHECK(checked.glyphs > 0);
  std::printf("editors: %d, %d form and panel windows, %d grids, %d glyph buttons\n", editors, checked.containers,
              checked.grids, checked.glyphs);
}

TEST_CASE(TheAboutBoxPaintsWhatTheReferenceDraws) {
  const EntryPoints linked = LinkedEntryPoints();
  Checked checked;
  DialogWatcher watcher([&](HWND box) {
    CheckWindows(box, "about", checked);
    PostMessageA(box, WM_CLOSE, 0, 0);
  });
  linked.about();
  CHECK_EQ(checked.containers, 1);
}

}  // namespace

int main(int argc, char** argv) {
  SetProcessDPIAware();
  return RunAll(argc, argv);
}
