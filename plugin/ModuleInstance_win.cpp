#include "plugin/ModuleInstance_win.h"

#include <string>
#include <vector>

namespace orbidate {
namespace {

std::vector<std::string>& RegisteredClasses() {
  static std::vector<std::string> classes;
  return classes;
}

}  // namespace

HINSTANCE ModuleInstance() {
  // The library's handle does not change while it is loaded.
  static const HINSTANCE instance = [] {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ModuleInstance), &module);
    return module;
  }();
  return instance;
}

bool EnsureWindowClass(WNDCLASSEXA windowClass) {
  // Every calendar makes two windows: asking the system for a class already
  // registered would cost each of them a lookup.
  for (const std::string& name : RegisteredClasses()) {
    if (name == windowClass.lpszClassName) return true;
  }
  windowClass.cbSize = sizeof windowClass;
  windowClass.hInstance = ModuleInstance();
  if (windowClass.hCursor == nullptr) windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(windowClass.hInstance, windowClass.lpszClassName, &existing)) {
    if (existing.lpfnWndProc == windowClass.lpfnWndProc) return true;
    UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
  }
  if (RegisterClassExA(&windowClass) == 0) return false;
  RegisteredClasses().emplace_back(windowClass.lpszClassName);
  return true;
}

void UnregisterWindowClasses() {
  for (const std::string& name : RegisteredClasses()) UnregisterClassA(name.c_str(), ModuleInstance());
  RegisteredClasses().clear();
}

}  // namespace orbidate
