// What the fuzz targets share: a check that stops the run with the input kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace orbidate::fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace orbidate::fuzz
