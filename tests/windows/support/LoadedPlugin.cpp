#include "support/LoadedPlugin.h"

#include <windows.h>

namespace orbidate::wintest {

std::string PluginPath() {
  char buffer[MAX_PATH];
  const DWORD n = GetEnvironmentVariableA("ORBIDATE_PLUGIN", buffer, MAX_PATH);
  if (n > 0 && n < MAX_PATH) return buffer;
  GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  std::string path(buffer);
  path.resize(path.find_last_of("\\/") + 1);
  return path + "Orbidate.nbp";
}

}  // namespace orbidate::wintest
