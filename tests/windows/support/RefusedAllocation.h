// Refused allocations inside the real plug-in: its import of malloc is
// patched so that one chosen allocation fails. Inside the plug-in operator
// new then throws std::bad_alloc, a real exception thrown and caught in the
// DLL. Made after a HeapCounter of the same module, the refusal sits in
// front of it, and what it lets through is counted.
#pragma once

#include <windows.h>

#include <vector>

#include "support/ImportPatch.h"

namespace orbidate::wintest {

class RefusedAllocation {
 public:
  explicit RefusedAllocation(HMODULE plugin);

  bool Active() const { return patch_.Active(); }
  // Refuses the |at|-th allocation the plug-in makes from now on (never,
  // with INT_MAX: then Count() tells how many there were).
  void Arm(int at);
  void Disarm();
  // Counts and refuses only between Resume and Pause (inside one message,
  // say); Arm leaves it counting.
  void Pause();
  void Resume();
  bool Refused() const;
  int Count() const;

 private:
  ImportPatch patch_;
};

// The allocations to refuse out of |total|: each of the first |first| (where
// set-up happens), then |spread| more evenly over the rest.
std::vector<int> RefusalPoints(int total, int first = 40, int spread = 40);

}  // namespace orbidate::wintest
