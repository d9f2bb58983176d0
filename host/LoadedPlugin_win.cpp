#include "host/LoadedPlugin_win.h"

#include <cstring>

namespace orbidate::host {
namespace {

template <class Fn>
bool Find(HMODULE module, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return fn != nullptr;
}

}  // namespace

LoadedPlugin::LoadedPlugin(const std::string& path) {
  module_ = LoadLibraryA(path.c_str());
  if (module_ == nullptr) {
    loadError_ = GetLastError();
    return;
  }
  complete_ = Find(module_, "nbInitPlugIn", entry_.initPlugIn) &&
              Find(module_, "nbRegisterPlugIn", entry_.registerPlugIn) &&
              Find(module_, "nbRegisterScriptProcessor", entry_.registerScriptProcessor) &&
              Find(module_, "nbRegisterInterfaceAccess", entry_.registerInterfaceAccess) &&
              Find(module_, "nbEditAction", entry_.editAction) && Find(module_, "nbExecAction", entry_.execAction) &&
              Find(module_, "nbMessage", entry_.message) && Find(module_, "nbAbout", entry_.about);
}

LoadedPlugin::~LoadedPlugin() { Unload(); }

void LoadedPlugin::Unload() {
  if (module_ != nullptr) FreeLibrary(module_);
  module_ = nullptr;
  entry_ = {};
}

void AssignSlot(HostSlot* slot, const std::string& text) {
  if (*slot != nullptr) GlobalFree(*slot);
  *slot = static_cast<char*>(GlobalAlloc(0, text.size() + 1));
  if (*slot != nullptr) std::memcpy(*slot, text.c_str(), text.size() + 1);
}

void ReleaseSlot(HostSlot* slot) {
  if (*slot != nullptr) GlobalFree(*slot);
  *slot = nullptr;
}

}  // namespace orbidate::host
