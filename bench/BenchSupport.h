// What the benchmark programs share: a clock, interleaved rounds and their
// medians, letting the thread go idle, the host's frames and rectangles, the
// plug-in loaded and embedded as the host does it, and the process's memory
// and window counts.
//
// Every figure is compared with something timed in the same run: the rounds
// of all contenders of one comparison alternate (ours, SysMonthCal32, a blank
// window, ours again...), so that the load of the machine, which changes by
// the second on a shared VM, weighs on all of them alike. A ratio is the
// median of the ratios of the rounds.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calendar/GdiCounter.h"
#include "support/LoadedPlugin.h"
#include "support/TestHost.h"

namespace orbidate::bench {

double Seconds();

// Empties the thread's message queue and lets the thread go idle once.
// Under Wine the pixels painted into a window reach the X server when the
// thread goes idle (or on any paint once it has not been idle for 50 ms, a
// rule that makes a tight loop of repaints cost more the longer it runs), so
// every timed step ends here: each figure includes that copy, for every
// window alike.
void Idle();

struct Contender {
  std::string name;
  std::function<void()> step;  // one timed operation
  // Runs before each batch of steps, untimed (shows the contender's frame).
  std::function<void()> prepare = {};
};

struct RoundPlan {
  int warmupSteps = 5;  // per contender, untimed, before the first round
  int rounds = 9;
  int stepsPerRound = 10;
};

struct Rounds {
  std::vector<std::string> names;
  std::vector<std::vector<double>> micros;  // [contender][round]: microseconds per step

  double Median(std::size_t contender) const;
  // Median over the rounds of contender a's time over contender b's.
  double Ratio(std::size_t a, std::size_t b) const;
};

// Times the contenders in interleaved rounds after a warm-up.
Rounds TimeRounds(const std::vector<Contender>& contenders, const RoundPlan& plan);

double MedianOf(std::vector<double> values);

// A top-level window at the top left of the screen holding one host
// rectangle that fills it, as the authoring host shows its rectangles.
// Frames start hidden; Show() shows one and hides every other, so that the
// window measured is always the one on top, whole and uncovered.
class HostFrame {
 public:
  HostFrame(int width, int height);
  ~HostFrame();
  HostFrame(const HostFrame&) = delete;
  HostFrame& operator=(const HostFrame&) = delete;

  HWND Window() const { return window_; }
  HWND Rectangle() const { return rectangle_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Show();

 private:
  HWND window_ = nullptr;
  HWND rectangle_ = nullptr;
  int width_, height_;
};

// A child window that paints nothing but its background (the window
// colour) through the system's default handling: the floor of what a paint
// of that size costs.
HWND CreateBlankWindow(HWND parent, int width, int height);
HWND CreateSystemMonthCalendar(HWND parent, int width, int height);

// The plug-in loaded, registered and told of the host's callbacks as the
// authoring host does it, with rectangles known by name.
class EmbeddedPlugin {
 public:
  EmbeddedPlugin();
  bool Loaded() const { return plugin_.Loaded(); }
  const wintest::LoadedPlugin& Plugin() const { return plugin_; }
  wintest::TestHost& Host() { return host_; }

  void NameRectangle(const std::string& name, HWND rectangle) { rectangles_[name] = rectangle; }
  // nbExecAction; what the host was handed is forgotten again, so that long
  // runs do not grow the host's record.
  bool Exec(std::int32_t id, const std::vector<std::string>& texts);
  bool Create(const std::string& rectangleName);
  bool Delete(const std::string& rectangleName);
  void ForgetHostCalls() { host_.calls.clear(); }

 private:
  wintest::LoadedPlugin plugin_;
  wintest::TestHost host_;
  std::map<std::string, HWND> rectangles_;
};

// The calendar form's window a rectangle holds, and the month-calendar control
// inside it (null when there is none).
HWND CalendarWindowIn(HWND rectangle);
HWND CalendarControlIn(HWND rectangle);

// The process's private bytes (GetProcessMemoryInfo).
std::size_t PrivateBytes();
// Every window of this thread, children included.
int ThreadWindows();

// What the process holds at one moment: private bytes, the GDI objects a
// counter sees alive, the windows of the thread.
struct Census {
  std::size_t privateBytes;
  std::size_t gdi;
  int windows;
};
Census TakeCensus(const wintest::GdiCounter& gdi);

// "1.23x"-style text of a ratio.
std::string Times(double ratio);

}  // namespace orbidate::bench
