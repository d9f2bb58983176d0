// A short soak: the long runs of the benchmark (bench/SoakBench.cpp) cut to a
// few hundred cycles, held to bounds on what may grow. Windows, the
// plug-in's GDI objects and its heap blocks return exactly to where they
// were; private bytes may move by what Wine caches for itself while the first
// hundred editors open (some 200 KB in 32 bits, 650 KB in 64, the same after
// a thousand), far less than a leak of kilobytes a cycle would add.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "soak/SoakRun.h"
#include "support/TestHarness.h"

using namespace orbidate::wintest;

namespace {

constexpr long long kPrivateBytesLimit = 1024 * 1024;

void CheckNoGrowth(const SoakPhase& phase, long long privateBytesBound) {
  std::printf("  %s\n", phase.Describe().c_str());
  SCOPE("phase", phase.what);
  CHECK_EQ(phase.WindowsGrowth(), 0);
  CHECK_EQ(phase.GdiObjectsGrowth(), 0LL);
  CHECK_EQ(phase.HeapBlocksGrowth(), 0LL);
  CHECK(phase.before.privateBytes > 0);
  if (privateBytesBound >= 0) CHECK(phase.PrivateBytesGrowth() <= privateBytesBound);
}

}  // namespace

// Under QEMU's user-mode emulation the process's private bytes hold the
// emulator's own code cache, which grows as it translates: there only the
// plug-in's own counts (heap blocks, GDI objects, windows) are held to bounds.
long long PrivateBytesBound() {
  char mode[16] = {};
  if (GetEnvironmentVariableA("ORBIDATE_WINE32", mode, sizeof mode) > 0 && std::strcmp(mode, "qemu") == 0) {
    std::printf("note: under QEMU the private bytes include the emulator's code cache; not bounded here\n");
    return -1;
  }
  return kPrivateBytesLimit;
}

TEST_CASE(NothingGrowsOverHundredsOfCycles) {
  const long long privateBytesBound = PrivateBytesBound();
  SoakHost soak;
  REQUIRE(soak.Ready());
  CheckNoGrowth(soak.CreateDelete(500), privateBytesBound);
  CheckNoGrowth(soak.DayChoices(500), privateBytesBound);
  CheckNoGrowth(soak.CalendarsWithADayChosen(200), privateBytesBound);
  CheckNoGrowth(soak.EditorCycles(100), privateBytesBound);
  CheckNoGrowth(soak.AppearanceChanges(200), privateBytesBound);
}

int main(int argc, char** argv) { return RunAll(argc, argv); }
