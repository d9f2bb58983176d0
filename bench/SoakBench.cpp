// The soak: the plug-in loaded as the host loads it, 10,000 calendars
// created and deleted in a host rectangle, 10,000 day choices made with real
// mouse messages, 1,000 editors opened and closed (OK and Cancel) and 1,000
// rounds of appearance changes. Prints the time per cycle and the private
// bytes, the plug-in's GDI objects and the windows before and after each
// run, which must stay within a small constant of where they started.
// Figures, not a test; tests/windows/SoakTest.cpp holds a short run to it.
#include <cstdio>

#include "soak/SoakRun.h"

using namespace orbidate::wintest;

int main() {
  SoakHost soak;
  if (!soak.Ready()) {
    std::printf("cannot load %s\n", PluginPath().c_str());
    return 1;
  }
  const Footprint start = soak.Measure();
  for (const SoakPhase& phase :
       {soak.CreateDelete(10000), soak.DayChoices(10000), soak.EditorCycles(1000), soak.AppearanceChanges(1000)}) {
    std::printf("%s\n", phase.Describe().c_str());
  }
  const Footprint end = soak.Measure();
  std::printf("whole soak: private bytes %zu -> %zu (%+lld), GDI objects %zu -> %zu, windows %d -> %d\n",
              start.privateBytes, end.privateBytes,
              static_cast<long long>(end.privateBytes) - static_cast<long long>(start.privateBytes), start.gdiObjects,
              end.gdiObjects, start.windows, end.windows);
  return 0;
}
