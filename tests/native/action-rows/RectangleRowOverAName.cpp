// The editor's rectangle row edits slot 0, which names a host variable.
#include "entry/ActionRow.h"

namespace orbidate {

bool ExecuteTwo(ActionArgsOf<2>) { return true; }
constexpr ActionRow kRow =
    Action<ExecuteTwo>(1, "OrbiTwo", {kKindHostName, kKindText}, "000*", editors::kOrbidateSetYearEditor);

}  // namespace orbidate
