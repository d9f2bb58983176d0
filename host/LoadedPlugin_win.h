// The plug-in loaded the way the authoring host loads it: LoadLibraryA on the
// file, then the eight entry points found by name, typed by their
// declarations in the plug-in's own header.
#pragma once

#include <windows.h>

#include <string>

#include "entry/EntryPoints.h"

namespace orbidate::host {

struct EntryPoints {
  decltype(&::nbInitPlugIn) initPlugIn = nullptr;
  decltype(&::nbRegisterPlugIn) registerPlugIn = nullptr;
  decltype(&::nbRegisterScriptProcessor) registerScriptProcessor = nullptr;
  decltype(&::nbRegisterInterfaceAccess) registerInterfaceAccess = nullptr;
  decltype(&::nbEditAction) editAction = nullptr;
  decltype(&::nbExecAction) execAction = nullptr;
  decltype(&::nbMessage) message = nullptr;
  decltype(&::nbAbout) about = nullptr;
};

class LoadedPlugin {
 public:
  explicit LoadedPlugin(const std::string& path);
  ~LoadedPlugin();
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  // The file was loaded and has all eight entry points.
  bool Loaded() const { return module_ != nullptr && complete_; }
  HMODULE Module() const { return module_; }
  // LoadLibraryA's error, 0 when the file was loaded.
  DWORD LoadError() const { return loadError_; }
  const EntryPoints& Entry() const { return entry_; }
  void Unload();

 private:
  HMODULE module_ = nullptr;
  DWORD loadError_ = 0;
  bool complete_ = false;
  EntryPoints entry_;
};

// Host string slots on the host's side: GlobalAlloc blocks of length + 1.
void AssignSlot(HostSlot* slot, const std::string& text);
void ReleaseSlot(HostSlot* slot);

}  // namespace orbidate::host
