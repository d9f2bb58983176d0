#include "canvas/SharedPaintObjects.h"

#include "canvas/BackBuffer_win.h"
#include "canvas/GdiObjectCache_win.h"

namespace orbidate {

void ReleaseSharedPaintObjects() {
  GdiObjectCache::ReleaseIdle();
  BackBuffer::ReleaseIdle();
}

}  // namespace orbidate
