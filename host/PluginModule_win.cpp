#include "host/PluginModule_win.h"

namespace orbidate::host {
namespace {

std::vector<ActionInfo>* gCatalogue = nullptr;
std::string gGroup;

ORBIDATE_HOSTCALL void AddAction(std::int32_t id, const char* name, const char* hint, std::int32_t,
                                 std::int32_t lastKindIndex, const std::uint8_t* kinds) {
  if (id == 0) {
    gGroup = name;
    return;
  }
  ActionInfo info{id, name, hint, {}, gGroup};
  for (std::int32_t i = 0; i <= lastKindIndex; ++i) info.kinds.push_back(kinds[i]);
  gCatalogue->push_back(std::move(info));
}

// The parameters as the host passes them: one slot per parameter.
struct SlotArray {
  explicit SlotArray(const std::vector<std::string>& texts) : slots(texts.size() + 1, nullptr) {
    for (std::size_t i = 0; i < texts.size(); ++i) AssignSlot(&slots[i], texts[i]);
  }
  ~SlotArray() {
    for (HostSlot& slot : slots) ReleaseSlot(&slot);
  }
  void CopyBack(std::vector<std::string>& texts) const {
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = slots[i] == nullptr ? "" : slots[i];
  }
  std::vector<HostSlot> slots;
};

}  // namespace

bool PluginModule::Load(const std::string& path, std::string& error) {
  plugin_.emplace(path);
  if (plugin_->Module() == nullptr) {
    error = "cannot load " + path + " (error " + std::to_string(plugin_->LoadError()) + ")";
    return false;
  }
  if (!plugin_->Loaded()) {
    error = path + " lacks one of the eight entry points";
    return false;
  }
  return true;
}

PluginModule::Identity PluginModule::Init() {
  HostSlot title = nullptr, publisher = nullptr, hint = nullptr;
  Entry().initPlugIn(0, &title, &publisher, &hint);
  Identity identity{title ? title : "", publisher ? publisher : "", hint ? hint : ""};
  ReleaseSlot(&title);
  ReleaseSlot(&publisher);
  ReleaseSlot(&hint);
  return identity;
}

std::vector<ActionInfo> PluginModule::Register(HostSetVarFn setVar, HostRunScriptFn runScript,
                                               HostInterfaceAccessFn interfaceAccess) {
  std::vector<ActionInfo> catalogue;
  gCatalogue = &catalogue;
  gGroup.clear();
  Entry().registerPlugIn(AddAction, 0, 0, setVar);
  gCatalogue = nullptr;
  Entry().registerScriptProcessor(runScript);
  Entry().registerInterfaceAccess(interfaceAccess);
  return catalogue;
}

bool PluginModule::Execute(std::int32_t id, std::vector<std::string>& params) {
  SlotArray slots(params);
  return (Entry().execAction(id, slots.slots.data()) & 0xFF) != 0;
}

bool PluginModule::Edit(std::int32_t id, std::vector<std::string>& params) {
  SlotArray slots(params);
  const bool accepted = (Entry().editAction(id, slots.slots.data()) & 0xFF) != 0;
  slots.CopyBack(params);
  return accepted;
}

void PluginModule::Message(std::int32_t code) { Entry().message(code); }
void PluginModule::About() { Entry().about(); }

}  // namespace orbidate::host
