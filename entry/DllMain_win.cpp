// Loading creates nothing of the plug-in's own; it only makes sure that our
// exceptions unwind with our own unwinder (UnwindTables_win.h), whichever
// runtime DLLs the host's process loaded before us. When the host unloads
// the library (FreeLibrary), calendar forms still alive would keep window
// procedures that point into the unloaded code, and the host's next repaint
// of their rectangles would crash: they are destroyed here, and our window
// classes unregistered, so that a host that loads the library again gets
// working windows.
#include <windows.h>

#include "calendar/CalendarForms.h"
#include "canvas/SharedPaintObjects.h"
#include "plugin/Boundary.h"
#include "plugin/ModuleInstance_win.h"
#include "entry/UnwindTables_win.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) orbidate::RegisterUnwindTables(instance);
  // At process exit (reserved not null) the windows go with the process.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    orbidate::AtBoundary([] {
      orbidate::DestroyAllCalendars();
      orbidate::ReleaseSharedPaintObjects();
      orbidate::UnregisterWindowClasses();
    });
    orbidate::UnregisterUnwindTables();
  }
  return TRUE;
}
