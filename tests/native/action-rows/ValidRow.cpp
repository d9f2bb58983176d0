// A row that holds together compiles: the rows beside this file fail for the
// fault they show, not for want of anything else.
#include "entry/ActionRow.h"

namespace orbidate {

bool ExecuteOne(ActionArgsOf<1>) { return true; }
constexpr ActionRow kRow = Action<ExecuteOne>(1, "OrbiOne", {kKindHostName}, "000*", editors::kOrbiColorBoxEditor);

}  // namespace orbidate
