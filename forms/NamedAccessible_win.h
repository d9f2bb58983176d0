// A name for a system control whose label is painted by its container (and
// so is no window a screen reader could find): the control answers
// WM_GETOBJECT with the system's own object for it, wrapped so that only
// the name of the control itself is ours.
#pragma once

#include <windows.h>

#include <string>

namespace orbidate::forms {

// Installs the answer on an edit or a drop-down list; the name is kept with
// the window until it is destroyed. False when it could not be installed.
bool NameSystemControl(HWND control, const std::string& name);

}  // namespace orbidate::forms
