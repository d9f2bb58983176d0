// What an action's executor and editor receive.
//
// An executor receives copies of its slots' texts (a null slot is empty text)
// and never sees the slots; an editor receives the addresses of exactly its
// slots, to rewrite them with AssignHostString. No slot beyond the action's
// parameter count is ever read.
#pragma once

#include <span>
#include <string>

#include "plugin/HostStringSlot.h"

namespace orbidate {

using ActionArgs = std::span<const std::string>;
using ActionExecutor = bool (*)(ActionArgs args);
using ActionEditor = bool (*)(std::span<HostSlot* const> slots);

}  // namespace orbidate
