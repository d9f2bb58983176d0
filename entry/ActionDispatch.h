// Routes the host's edit and execute requests by action id to the action's
// executor and editor (ActionTable.h). An executor receives copies of exactly
// its slots' texts; an editor receives the addresses of exactly its slots, to
// rewrite them with AssignHostString. No slot beyond the action's parameter
// count is ever read; an unknown id answers false.
#pragma once

#include <cstdint>

#include "plugin/HostStringSlot.h"

namespace orbidate {

bool ExecuteAction(std::int32_t id, HostSlot* params);
bool EditAction(std::int32_t id, HostSlot* params);

}  // namespace orbidate
