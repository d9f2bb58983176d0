// Host callbacks that record what the plug-in hands them. The callbacks are
// plain functions (the host's calling convention leaves no room for a
// context), so the recording lives in one object per test run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entry/EntryPoints.h"
#include "tests/support/CatalogueActions.h"

namespace orbidate::testing {

struct RecordingHost {
  std::vector<AddActionCall> addActions;
  std::vector<std::pair<std::string, std::string>> setVars;
  std::vector<std::string> scripts;
  std::vector<std::pair<std::int32_t, std::string>> accessRequests;
  // What HostInterfaceAccess writes into the slot, and its answer.
  std::string accessAnswer;
  bool accessResult = true;

  static RecordingHost& Current();
  void Reset() { *this = RecordingHost(); }
  // Hands all four callbacks to the plug-in.
  void Register();
};

}  // namespace orbidate::testing
