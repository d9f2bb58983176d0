// Runs the design-time editor of an action: its layout (EditorLayouts.h)
// shown in its dialog class, over the active window.
#pragma once

#include <span>

#include "editors/EditorLayouts.h"
#include "plugin/ActionCatalogue.h"
#include "plugin/HostStringSlot.h"

namespace orbidate {

// True after OK, with every field written into its slot in slot order; false
// after Cancel or the close box, with no slot touched, and false at once when
// a slot the layout edits is missing. The dialog is gone on return.
bool RunActionEditor(const CatalogueEntry& action, const editors::EditorLayout& layout,
                     std::span<HostSlot* const> slots);

}  // namespace orbidate
