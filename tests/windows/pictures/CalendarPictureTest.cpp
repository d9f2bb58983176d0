// What the author sees, checked against the reference renderer: every
// calendar the plug-in paints on the screen must be, pixel for pixel, the
// picture ReferenceCanvas draws from the same calendar's state, each text and
// shape on its own, with no cache, batching or shared buffer.
//
//  - the matrix: every appearance and behaviour action over its table of
//    values, the user's gestures, the rectangle sizes (Scenes.cpp);
//  - random configurations: whole scenes drawn from a seed, every setting
//    combined (ORBIDATE_PICTURE_COUNT and ORBIDATE_PICTURE_SEED choose how
//    many and from which seed; scripts/pictures.sh runs thousands);
//  - the replay: random sequences of actions, clicks, drags, list openings,
//    resizes, re-attachments, a second calendar painting in between, a
//    system colour change and a DPI change, the window compared after
//    every step with a fresh reference picture of the calendar's state;
//  - the real plug-in: the matrix again through Orbidate.nbp loaded from its
//    file, against the reference picture of a twin driven by the same lines.
//
// The product's calendars are linked into this program, so the reference
// reads the very state the window paints; the plug-in's file is the twin
// check that the shipped DLL paints the same. A failure prints the scene (as
// action lines an author can paste) or the seed, and writes the product's
// picture, the reference's and their difference under picture-failures/.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

#include "calendar/CalendarForms.h"
#include "calendar/ImageForm.h"
#include "pictures/PictureCheck.h"
#include "pictures/ReferenceCanvas.h"
#include "pictures/Scenes.h"
#include "pictures/Stage.h"
#include "plugin/HostCallbacks.h"
#include "support/HostWindow.h"
#include "support/LoadedPlugin.h"
#include "support/TestHarness.h"

using namespace orbidate;
using namespace orbidate::pictures;
using namespace orbidate::wintest;
using namespace std::chrono;

namespace {

constexpr UINT kDpiChangedAfterParent = 0x02E3;

// The DPI the linked calendars read through GetDpiForWindow: the display's,
// unless the replay plays a move to a display of another DPI.
int gDpiOverride = 0;

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int CurrentDpi() { return gDpiOverride != 0 ? gDpiOverride : ScreenDpi(); }

UINT WINAPI DpiForWindow(HWND) { return static_cast<UINT>(CurrentDpi()); }

using GetProcAddressFn = FARPROC(WINAPI*)(HMODULE, LPCSTR);
GetProcAddressFn gGetProcAddress = nullptr;  // the system's, before the patch

FARPROC WINAPI GetProcAddressForTest(HMODULE module, LPCSTR name) {
  if (reinterpret_cast<ULONG_PTR>(name) > 0xFFFF && std::strcmp(name, "GetDpiForWindow") == 0) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&DpiForWindow));
  }
  return gGetProcAddress(module, name);
}

const MonthCalendar* LinkedCalendar(const std::string& rectangle) {
  if (!CalendarFormsExist()) return nullptr;
  CalendarForm* form = CalendarForms().FormNamed(rectangle);
  return form == nullptr ? nullptr : &form->Form().PlannerCalendar;
}

std::function<year_month()> ShownMonthOf(const std::string& rectangle) {
  return [rectangle] {
    const MonthCalendar* calendar = LinkedCalendar(rectangle);
    return calendar != nullptr ? calendar->ShownMonth() : kToday.year() / kToday.month();
  };
}

std::string FileName(std::string text) {
  for (char& c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) c = '_';
  }
  return text.substr(0, 80);
}

// What the control shows against the reference picture of the linked
// calendar in `rectangle`.
bool ShowsItsState(Stage& stage, const std::string& rectangle, const std::string& name, const std::string& description,
                   HWND control = nullptr) {
  const MonthCalendar* calendar = LinkedCalendar(rectangle);
  if (control == nullptr) control = stage.Control(rectangle);
  if (calendar == nullptr || control == nullptr) {
    ReportFailure(__FILE__, __LINE__, "no calendar: " + description);
    return false;
  }
  RECT client{};
  GetClientRect(control, &client);
  const RgbImage shown = ShownPixels(control);
  const RgbImage reference = ReferencePicture(*calendar, client.right, client.bottom, CurrentDpi());
  return SamePicture(shown, reference, FileName(name), description);
}

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// The face the system draws for each face of the tables: where a face is not
// installed (Wine has no Arial, Times New Roman or Courier New of its own)
// the font mapper substitutes one (Liberation Sans, Serif and Mono where
// Debian's fonts-liberation is installed), and the pictures are drawn in it.
void PrintSubstitutedFaces() {
  HDC dc = CreateCompatibleDC(nullptr);
  for (const std::string& face : values::kFaces) {
    LOGFONTA logFont = ReferenceLogFont(FontValue{face}, 96);
    HFONT font = CreateFontIndirectA(&logFont);
    HGDIOBJ saved = SelectObject(dc, font);
    char drawn[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof drawn, drawn);
    std::printf("face %s: drawn in %s\n", face.c_str(), drawn);
    SelectObject(dc, saved);
    DeleteObject(font);
  }
  DeleteDC(dc);
}

TEST_CASE(TheMatrixPaintsWhatTheReferenceDraws) {
  PrintSubstitutedFaces();
  const EntryPoints linked = LinkedEntryPoints();
  Stage stage({linked});
  int checked = 0;
  // Every scene, or every n-th (the runs at other DPIs).
  const std::size_t stride = static_cast<std::size_t>(std::max(1, FromEnvironment("ORBIDATE_MATRIX_STRIDE", 1)));
  const std::vector<Scene> scenes = MatrixScenes();
  for (std::size_t i = 0; i < scenes.size(); i += stride) {
    const Scene& scene = scenes[i];
    SCOPE("scene", scene.Describe());
    stage.Play(scene, "Rect1", 0, 0, ShownMonthOf("Rect1"));
    ShowsItsState(stage, "Rect1", "matrix-" + scene.label, scene.Describe());
    // The same picture when the host asks the window to print itself.
    if (HWND control = stage.Control("Rect1")) {
      const std::optional<RgbImage> printed = host::CapturePrintedClient(control);
      RECT client{};
      GetClientRect(control, &client);
      if (printed) {
        SamePicture(*printed, ReferencePicture(*LinkedCalendar("Rect1"), client.right, client.bottom, CurrentDpi()),
                    FileName("printed-" + scene.label), "printed: " + scene.Describe());
      }
    }
    ++checked;
  }
  std::printf("matrix: %d scenes at %d dpi\n", checked, CurrentDpi());
}

TEST_CASE(RandomConfigurationsPaintWhatTheReferenceDraws) {
  const int count = FromEnvironment("ORBIDATE_PICTURE_COUNT", 200);
  const auto first = static_cast<std::uint32_t>(FromEnvironment("ORBIDATE_PICTURE_SEED", 1));
  Stage stage({LinkedEntryPoints()});
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t seed = first + static_cast<std::uint32_t>(i);
    const Scene scene = RandomScene(seed);
    stage.Play(scene, "Rect1", 0, 0, ShownMonthOf("Rect1"));
    if (!ShowsItsState(stage, "Rect1", "random-" + std::to_string(seed),
                       "seed " + std::to_string(seed) + " (ORBIDATE_PICTURE_SEED=" + std::to_string(seed) +
                           " ORBIDATE_PICTURE_COUNT=1): " + scene.Describe())) {
      if (++failed == 5) break;
    }
  }
  std::printf("random: %d configurations from seed %u at %d dpi\n", count, first, CurrentDpi());
}

// One step of the replay beyond the actions and gestures of a scene.
enum class Extra { None, Resize, Reattach, OtherCalendar, SystemColor, Dpi, Uncover };

TEST_CASE(ReplayShowsTheStateAfterEveryStep) {
  const int sequences = FromEnvironment("ORBIDATE_REPLAY_COUNT", 12);
  const int steps = FromEnvironment("ORBIDATE_REPLAY_STEPS", 25);
  const auto first = static_cast<std::uint32_t>(FromEnvironment("ORBIDATE_PICTURE_SEED", 1));
  Stage stage({LinkedEntryPoints()});
  const int face = COLOR_BTNFACE;
  const COLORREF originalFace = GetSysColor(face);
  for (int s = 0; s < sequences; ++s) {
    const std::uint32_t seed = first + static_cast<std::uint32_t>(s);
    std::mt19937 random(seed);
    Scene base = BaseScene(220, 210);
    stage.Play(base, "Rect1", 0, 0, ShownMonthOf("Rect1"));
    // A second calendar of another size shares the paint buffer.
    stage.Play(BaseScene(330, 260), "Rect2", 440, 0, ShownMonthOf("Rect2"));
    std::string trail = "seed " + std::to_string(seed) + " (ORBIDATE_PICTURE_SEED, ORBIDATE_REPLAY_COUNT=1):";
    for (int i = 0; i < steps; ++i) {
      const auto extra = static_cast<Extra>(std::uniform_int_distribution<int>(0, 12)(random));
      std::string what;
      switch (extra) {
        case Extra::Resize: {
          const int w = std::uniform_int_distribution<int>(60, 420)(random);
          const int h = std::uniform_int_distribution<int>(50, 360)(random);
          stage.PlaceRectangle("Rect1", 0, 0, w, h);
          // The host tells its rectangle's calendar to fit again.
          if (HWND control = stage.Control("Rect1")) {
            SendMessageA(GetParent(control), kHostReattachMessage, 0, 4);
          }
          what = "resize to " + std::to_string(w) + "x" + std::to_string(h);
          break;
        }
        case Extra::Reattach:
          if (HWND control = stage.Control("Rect1")) SendMessageA(GetParent(control), kHostReattachMessage, 0, 4);
          what = "re-attach";
          break;
        case Extra::OtherCalendar: {
          const Step step = RandomStep(random);
          if (step.isAction) {
            stage.Exec(step.action.id, "Rect2", step.action.texts);
          } else {
            stage.Perform("Rect2", step.gesture, ShownMonthOf("Rect2")());
          }
          // The other calendar paints into the shared buffer in between.
          if (HWND other = stage.Control("Rect2")) {
            InvalidateRect(other, nullptr, FALSE);
            UpdateWindow(other);
          }
          what = "the other calendar: " +
                 (step.isAction ? std::string(ActionName(step.action.id)) : step.gesture.Describe());
          break;
        }
        case Extra::SystemColor: {
          const COLORREF colors[] = {RGB(212, 208, 200), RGB(236, 233, 216), RGB(192, 220, 192)};
          const int elements[] = {face};
          const COLORREF chosen = colors[std::uniform_int_distribution<int>(0, 2)(random)];
          SetSysColors(1, elements, &chosen);
          what = "system button face colour";
          break;
        }
        case Extra::Dpi: {
          static const int kDpis[] = {96, 120, 144, 192};
          gDpiOverride = kDpis[std::uniform_int_distribution<int>(0, 3)(random)];
          for (const char* name : {"Rect1", "Rect2"}) {
            if (HWND control = stage.Control(name)) SendMessageA(control, kDpiChangedAfterParent, 0, 0);
          }
          what = "DPI " + std::to_string(gDpiOverride);
          break;
        }
        case Extra::Uncover:
          // The window uncovered: a paint with nothing changed.
          if (HWND control = stage.Control("Rect1")) InvalidateRect(control, nullptr, FALSE);
          what = "uncovered";
          break;
        default: {
          const Step step = RandomStep(random);
          if (step.isAction) {
            stage.Exec(step.action.id, "Rect1", step.action.texts);
            what = ActionName(step.action.id);
            for (const std::string& text : step.action.texts) what += " \"" + text + "\"";
          } else {
            stage.Perform("Rect1", step.gesture, ShownMonthOf("Rect1")());
            what = step.gesture.Describe();
          }
          break;
        }
      }
      Pump();
      trail += "\n    " + what;
      if (!ShowsItsState(stage, "Rect1", "replay-" + std::to_string(seed) + "-" + std::to_string(i), trail)) break;
    }
    gDpiOverride = 0;
  }
  const int elements[] = {face};
  SetSysColors(1, elements, &originalFace);
}

// The plug-in's file, as the host loads it: its calendars driven by the same
// lines and gestures as a linked twin of the same size, against the
// reference picture of the twin's state.
TEST_CASE(ThePlugInsFilePaintsWhatTheReferenceDraws) {
  LoadedPlugin plugin;
  REQUIRE(plugin.Loaded());
  const FixedClock clock(plugin.Module());
  Stage stage({LinkedEntryPoints(), plugin.Entry()});
  int checked = 0;
  std::vector<Scene> scenes = MatrixScenes();
  // The look an author reported drawn wrong first.
  Scene reported = BaseScene();
  reported.label = "reported underline";
  reported.actions.push_back({kDayFont, {"Arial|clBlack|10|fsUnderline |1"}});
  scenes.insert(scenes.begin(), reported);
  for (const Scene& scene : scenes) {
    if (scene.width > 800) continue;  // the two side by side must fit the screen
    SCOPE("scene", scene.Describe());
    stage.PlaceRectangle("Twin", 0, 0, scene.width, scene.height);
    stage.PlaceRectangle("Plugin", scene.width + 10, 0, scene.width, scene.height);
    for (const ActionLine& line : scene.actions) {
      stage.Exec(line.id, "Twin", line.texts, 0);
      stage.Exec(line.id, "Plugin", line.texts, 1);
    }
    for (const Gesture& gesture : scene.gestures) {
      const year_month shown = ShownMonthOf("Twin")();
      stage.Perform("Twin", gesture, shown);
      stage.Perform("Plugin", gesture, shown);
    }
    const MonthCalendar* twin = LinkedCalendar("Twin");
    HWND control = stage.Control("Plugin");
    if (twin == nullptr || control == nullptr) {
      ReportFailure(__FILE__, __LINE__, "no calendar: " + scene.Describe());
      continue;
    }
    SamePicture(ShownPixels(control), ReferencePicture(*twin, scene.width, scene.height, CurrentDpi()),
                FileName("plugin-" + scene.label), "Orbidate.nbp: " + scene.Describe());
    ++checked;
  }
  std::printf("the plug-in's file: %d scenes\n", checked);
}

}  // namespace

int main(int argc, char** argv) {
  // The test plays a DPI-aware host, which sees the display as it is; the
  // linked calendars ask it for their windows' DPI, and read a fixed clock.
  SetProcessDPIAware();
  const ImportPatch dpi(GetModuleHandleA(nullptr), "kernel32.dll", "GetProcAddress",
                        reinterpret_cast<void*>(&GetProcAddressForTest));
  gGetProcAddress = reinterpret_cast<GetProcAddressFn>(dpi.Original());
  const FixedClock clock(GetModuleHandleA(nullptr));
  return RunAll(argc, argv);
}
