// Long runs through the plug-in's entry points, as the host drives it: the
// calendar created and deleted, days chosen with real mouse messages,
// editors opened and closed with OK and Cancel, the appearance restyled.
// Each phase reports the process's private bytes, the plug-in's heap blocks
// and GDI objects, and the windows alive before and after, so that the benchmark can print
// them for thousands of cycles and a test can hold a short run to a bound.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>

#include "calendar/GdiCounter.h"
#include "soak/HeapCounter.h"
#include "support/LoadedPlugin.h"
#include "support/TestHost.h"

namespace orbidate::wintest {

struct Footprint {
  std::size_t privateBytes = 0;  // GetProcessMemoryInfo: the private memory committed
  std::size_t heapBlocks = 0;    // allocated by the plug-in and not freed
  std::size_t heapBytes = 0;
  std::size_t gdiObjects = 0;  // created by the plug-in and not deleted
  int windows = 0;             // top-level windows of the thread and the host window's children
};

struct SoakPhase {
  std::string what;
  int cycles = 0;
  double microsecondsPerCycle = 0;
  Footprint before;
  Footprint after;
  // Growth over the phase (negative: shrank).
  long long PrivateBytesGrowth() const;
  long long HeapBlocksGrowth() const;
  long long GdiObjectsGrowth() const;
  int WindowsGrowth() const;
  std::string Describe() const;
};

class SoakHost {
 public:
  SoakHost();
  ~SoakHost();
  SoakHost(const SoakHost&) = delete;
  SoakHost& operator=(const SoakHost&) = delete;

  bool Ready() const;
  Footprint Measure() const;

  // Each phase runs a few cycles first, so that what the system caches on
  // first use (classes, fonts, heap blocks) is not counted as growth.
  SoakPhase CreateDelete(int cycles);
  SoakPhase DayChoices(int cycles);
  SoakPhase CalendarsWithADayChosen(int cycles);  // created, painted, a day chosen, deleted
  SoakPhase EditorCycles(int cycles);             // OK and Cancel in turn, both dialog classes
  SoakPhase AppearanceChanges(int cycles);

 private:
  bool Exec(std::int32_t id, const std::vector<std::string>& texts);
  bool EditAndAnswer(std::int32_t id, const char* button);
  void Pump();
  template <class Cycle>
  SoakPhase Run(const char* what, int cycles, Cycle cycle);

  LoadedPlugin plugin_;
  TestHost host_;
  HWND window_ = nullptr;
  HWND rectangle_ = nullptr;
  std::unique_ptr<GdiCounter> gdi_;
  std::unique_ptr<HeapCounter> heap_;
};

}  // namespace orbidate::wintest
