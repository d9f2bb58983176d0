// One reference to a COM object, given back (Release) when its holder lets
// go, on every path. It adopts a reference the holder already has: one that
// `new` made (a count of 1) or one a call handed out.
#pragma once

#include <memory>

namespace orbidate {

struct ComRelease {
  template <class T>
  void operator()(T* object) const noexcept {
    object->Release();
  }
};

template <class T>
using ComReference = std::unique_ptr<T, ComRelease>;

}  // namespace orbidate
