// Our exceptions must unwind with our own unwinder, whoever loaded first.
//
// The 32-bit MinGW runtime unwinds C++ exceptions with DWARF-2 tables. At
// load, the runtime start-up code registers the DLL's tables with whichever
// unwinder it finds: the shared libgcc_s_dw2-1.dll when another module of the
// process (another plug-in of the host) has loaded it before us, else the
// static one linked into this DLL. Our throws always run the static one, so
// in the first case it found no tables and every throw, even one caught
// inside the plug-in (a refused allocation), ended the host's process.
// RegisterUnwindTables gives the static unwinder our tables when it has none;
// UnregisterUnwindTables takes them back at unload.
//
// 64-bit code unwinds through the system's own tables; there both do nothing.
#pragma once

#include <windows.h>

namespace orbidate {

void RegisterUnwindTables(HINSTANCE module);
void UnregisterUnwindTables();

// Whether our own unwinder can find the tables of our code (for tests).
bool OwnUnwinderKnowsOurCode();

}  // namespace orbidate
