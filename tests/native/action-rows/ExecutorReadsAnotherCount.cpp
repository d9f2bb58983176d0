// The executor reads two texts; the action has one parameter.
#include "entry/ActionRow.h"

namespace orbidate {

bool ExecuteTwo(ActionArgsOf<2>) { return true; }
constexpr ActionRow kRow = Action<ExecuteTwo>(1, "OrbiTwo", {kKindHostName}, "000*", editors::kOrbiColorBoxEditor);

}  // namespace orbidate
