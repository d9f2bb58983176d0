// A short soak: the long runs of the benchmark (bench/SoakBench.cpp) cut to a
// few hundred cycles, held to bounds on what may grow. Windows and the
// plug-in's GDI objects return exactly to where they were; private bytes may
// move by what the heap and Wine keep for themselves, far less than a leak
// of a few bytes a cycle would add.
#include <cstdio>

#include "soak/SoakRun.h"
#include "support/TestHarness.h"

using namespace orbidate::wintest;

namespace {

void CheckNoGrowth(const SoakPhase& phase, long long privateBytesBound) {
  std::printf("  %s\n", phase.Describe().c_str());
  SCOPE("phase", phase.what);
  CHECK_EQ(phase.WindowsGrowth(), 0);
  CHECK_EQ(phase.GdiObjectsGrowth(), 0LL);
  CHECK_EQ(phase.HeapBlocksGrowth(), 0LL);
  CHECK(phase.before.privateBytes > 0);
  CHECK(phase.PrivateBytesGrowth() <= privateBytesBound);
}

}  // namespace

TEST_CASE(NothingGrowsOverHundredsOfCycles) {
  SoakHost soak;
  REQUIRE(soak.Ready());
  CheckNoGrowth(soak.CreateDelete(500), 256 * 1024);
  CheckNoGrowth(soak.DayChoices(500), 256 * 1024);
  CheckNoGrowth(soak.EditorCycles(100), 256 * 1024);
  CheckNoGrowth(soak.AppearanceChanges(200), 256 * 1024);
}

int main(int argc, char** argv) { return RunAll(argc, argv); }
