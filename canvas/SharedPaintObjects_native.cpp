#include "canvas/SharedPaintObjects.h"

namespace orbidate {

void ReleaseSharedPaintObjects() {}

}  // namespace orbidate
