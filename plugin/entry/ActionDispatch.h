// Routes the host's edit and execute requests by action id to the action's
// executor and editor, handing over exactly the action's slots.
#pragma once

#include <cstdint>

#include "plugin/ActionArgs.h"

namespace orbidate {

// The executor and the editor of action |id| (1..20), null where there is
// none; an action without one answers false.
ActionExecutor ExecutorOf(std::int32_t id);
ActionEditor EditorOf(std::int32_t id);

bool ExecuteAction(std::int32_t id, HostSlot* params);
bool EditAction(std::int32_t id, HostSlot* params);

}  // namespace orbidate
