// The editor edits slots 1 and 2; the action has one parameter.
#include "entry/ActionRow.h"

namespace orbidate {

bool ExecuteOne(ActionArgsOf<1>) { return true; }
constexpr ActionRow kRow = Action<ExecuteOne>(1, "OrbiOne", {kKindText}, "000*", editors::kOrbidateGetDateEditor);

}  // namespace orbidate
