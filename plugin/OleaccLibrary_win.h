// The system's accessibility library and the few OLE functions its objects
// need, loaded from the system folder only and only when the first client
// asks, so that a host that never meets assistive technology pays nothing
// and no file beside the host's program is ever loaded in their place.
#pragma once

#include <oleacc.h>
#include <windows.h>

namespace orbidate {

// IID_IAccessible, spelled out so that the plug-in links no import library
// of the accessibility DLL.
inline constexpr GUID kAccessibleInterfaceId = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

struct OleaccLibrary {
  LRESULT(WINAPI* lresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
  HRESULT(WINAPI* createStdAccessibleObject)(HWND, LONG, REFIID, void**) = nullptr;
  BSTR(WINAPI* sysAllocStringLen)(const OLECHAR*, UINT) = nullptr;
  HRESULT(WINAPI* coInitializeEx)(LPVOID, DWORD) = nullptr;
  HRESULT(WINAPI* coDisconnectObject)(LPUNKNOWN, DWORD) = nullptr;
};

// Null when the libraries cannot be loaded; loaded once, kept for the life
// of the process (objects handed out may be in use until then).
const OleaccLibrary* LoadOleacc();

}  // namespace orbidate
