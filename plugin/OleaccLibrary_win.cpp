#include "plugin/OleaccLibrary_win.h"

namespace orbidate {
namespace {

// Not in every SDK's headers; understood since Windows 8 and by Windows 7
// with its loader update.
constexpr DWORD kSearchSystem32 = 0x00000800;

template <class Fn>
bool Resolve(HMODULE module, const char* name, Fn& fn) {
  fn = module != nullptr ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
  return fn != nullptr;
}

OleaccLibrary Load() {
  OleaccLibrary library;
  HMODULE oleacc = LoadLibraryExA("oleacc.dll", nullptr, kSearchSystem32);
  HMODULE oleaut = LoadLibraryExA("oleaut32.dll", nullptr, kSearchSystem32);
  HMODULE ole = LoadLibraryExA("ole32.dll", nullptr, kSearchSystem32);
  const bool complete = Resolve(oleacc, "LresultFromObject", library.lresultFromObject) &&
                        Resolve(oleacc, "CreateStdAccessibleObject", library.createStdAccessibleObject) &&
                        Resolve(oleaut, "SysAllocStringLen", library.sysAllocStringLen) &&
                        Resolve(ole, "CoInitializeEx", library.coInitializeEx) &&
                        Resolve(ole, "CoDisconnectObject", library.coDisconnectObject);
  if (!complete) return {};
  return library;
}

}  // namespace

const OleaccLibrary* LoadOleacc() {
  static const OleaccLibrary library = Load();
  return library.lresultFromObject != nullptr ? &library : nullptr;
}

}  // namespace orbidate
