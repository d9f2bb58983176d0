// The GDI objects the calendars of the process share (fonts, brushes, pens,
// the measuring DC and the off-screen buffer) outlive the last calendar: a
// script that deletes a calendar and creates the next one, or re-creates the
// calendar of a rectangle (which deletes the old one first), finds them made.
// The host's message 2 and the unloading of the library free them; they are
// few and never grow (GdiObjectCache_win.h, BackBuffer_win.h).
#pragma once

namespace orbidate {

// Frees the shared objects no calendar uses any more: all of them once the
// last calendar is gone. Does nothing on platforms without GDI.
void ReleaseSharedPaintObjects();

}  // namespace orbidate
