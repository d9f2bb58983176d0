// The text of a window as a string (ANSI).
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

namespace orbidate::forms {

inline std::string WindowTextOf(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(std::max(0, length)) + 1, '\0');
  const int copied = GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(0, copied)));
  return text;
}

}  // namespace orbidate::forms
