// The host's side of the boundary, as a test program plays it: callbacks that
// record what the plug-in hands them, and slots filled under the slot rule
// with GlobalAlloc.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/LoadedPlugin.h"
#include "tests/support/CatalogueActions.h"

namespace orbidate::wintest {

using testing::AddActionCall;

struct HostCall {
  std::string kind;  // "SetVar", "RunScript", "InterfaceAccess"
  std::string first;
  std::string second;
};

class TestHost {
 public:
  TestHost();
  ~TestHost();
  static TestHost& Current();

  std::vector<AddActionCall> addActions;
  std::vector<HostCall> calls;
  // HostInterfaceAccess: given the code and the slot's text, what the host
  // writes into the slot (nothing when it returns false).
  std::function<bool(std::int32_t code, const std::string& in, std::string& out)> answer;
  // Runs inside HostAddAction, after the call was recorded.
  std::function<void(const AddActionCall& call)> onAddAction;
  // Runs inside HostRunScript, after the call was recorded.
  std::function<void(const std::string& command)> onRunScript;

  void RegisterWith(const EntryPoints& entry);

  static HostAddActionFn AddActionCallback();
  static HostSetVarFn SetVarCallback();
  static HostRunScriptFn RunScriptCallback();
  static HostInterfaceAccessFn InterfaceAccessCallback();

 private:
  TestHost* previous_;
};

// A slot block as the host makes it.
using host::AssignSlot;
using host::ReleaseSlot;

// nbExecAction as the host calls it: a slot per text, released afterwards.
bool ExecAction(const EntryPoints& entry, std::int32_t id, const std::vector<std::string>& texts);

}  // namespace orbidate::wintest
