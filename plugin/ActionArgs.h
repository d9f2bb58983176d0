// What an action's executor receives: copies of its slots' texts (a null
// slot is empty text), never the slots themselves. An executor declares how
// many it reads (ActionArgsOf<3>); the action table checks that number
// against the action's parameter kinds when it is compiled, so no executor
// reads a slot beyond the action's parameter count.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace orbidate {

using ActionArgs = std::span<const std::string>;
template <std::size_t Count>
using ActionArgsOf = std::span<const std::string, Count>;
using ActionExecutor = bool (*)(ActionArgs args);

}  // namespace orbidate
