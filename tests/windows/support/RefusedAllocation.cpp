#include "support/RefusedAllocation.h"

#include <algorithm>
#include <cstddef>

namespace orbidate::wintest {
namespace {

using MallocFn = void*(__cdecl*)(std::size_t);

MallocFn gMalloc = nullptr;
bool gArmed = false;
bool gPaused = false;
int gCount = 0;
int gRefuseAt = 0;
bool gRefused = false;

void* __cdecl RefusingMalloc(std::size_t size) {
  if (gArmed && !gPaused && ++gCount == gRefuseAt) {
    gRefused = true;
    return nullptr;
  }
  return gMalloc(size);
}

}  // namespace

RefusedAllocation::RefusedAllocation(HMODULE plugin)
    : patch_(plugin, "msvcrt.dll", "malloc", reinterpret_cast<void*>(&RefusingMalloc)) {
  gMalloc = reinterpret_cast<MallocFn>(patch_.Original());
}

void RefusedAllocation::Arm(int at) {
  gCount = 0;
  gRefuseAt = at;
  gRefused = false;
  gPaused = false;
  gArmed = true;
}

void RefusedAllocation::Disarm() { gArmed = false; }
void RefusedAllocation::Pause() { gPaused = true; }
void RefusedAllocation::Resume() { gPaused = false; }
bool RefusedAllocation::Refused() const { return gRefused; }
int RefusedAllocation::Count() const { return gCount; }

std::vector<int> RefusalPoints(int total, int first, int spread) {
  std::vector<int> points;
  for (int k = 1; k <= total && k <= first; ++k) points.push_back(k);
  if (total > first) {
    for (int i = 1; i <= spread; ++i) points.push_back(first + (total - first) * i / spread);
  }
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

}  // namespace orbidate::wintest
