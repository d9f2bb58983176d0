// The two values every client of IAccessible needs: the object's texts as
// ANSI strings (the BSTR freed), and the VARIANT that names a child.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <algorithm>
#include <string>

namespace orbidate::host {

// The text in the system's ANSI code page; frees the BSTR.
inline std::string Narrow(BSTR text) {
  if (text == nullptr) return {};
  const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(std::max(0, length - 1)), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, result.data(), length, nullptr, nullptr);
  SysFreeString(text);
  return result;
}

// The child `id` (CHILDID_SELF for the object itself).
inline VARIANT ChildId(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

}  // namespace orbidate::host
