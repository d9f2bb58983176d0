// Orbidate.nbp loaded by path, its entry points found by name, and the
// catalogue learnt from its HostAddAction calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/LoadedPlugin_win.h"
#include "plugin/HostCallbacks.h"

namespace orbidate::host {

struct ActionInfo {
  std::int32_t id;
  std::string name;
  std::string hint;
  std::vector<std::uint8_t> kinds;
  std::string group;
};

class PluginModule {
 public:
  // The title, publisher and hint the plug-in reported.
  struct Identity {
    std::string title, publisher, hint;
  };

  bool Load(const std::string& path, std::string& error);

  Identity Init();
  // Registers the plug-in with this host's callbacks; returns the catalogue.
  std::vector<ActionInfo> Register(HostSetVarFn setVar, HostRunScriptFn runScript,
                                   HostInterfaceAccessFn interfaceAccess);
  bool Execute(std::int32_t id, std::vector<std::string>& params);
  bool Edit(std::int32_t id, std::vector<std::string>& params);
  void Message(std::int32_t code);
  void About();

 private:
  const EntryPoints& Entry() const { return plugin_->Entry(); }

  std::optional<LoadedPlugin> plugin_;
};

}  // namespace orbidate::host
