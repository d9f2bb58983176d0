// The plug-in under test, loaded by the host program's loader.
#pragma once

#include <string>

#include "host/LoadedPlugin_win.h"

namespace orbidate::wintest {

using host::EntryPoints;

// The path of the plug-in under test: ORBIDATE_PLUGIN if set, else
// Orbidate.nbp beside the test program.
std::string PluginPath();

class LoadedPlugin : public host::LoadedPlugin {
 public:
  explicit LoadedPlugin(const std::string& path = PluginPath()) : host::LoadedPlugin(path) {}
};

}  // namespace orbidate::wintest
