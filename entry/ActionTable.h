// The twenty actions, one row each: what the host sees (id, name, parameter
// kinds, hint code), the executor that runs the action and the layout of its
// editor. Adding or changing an action is one row of ActionTable.cpp; the
// row is checked when it is compiled (the executor reads as many parameters
// as the kinds list, the editor edits only slots the action has, a rectangle
// row edits a text slot 0).
#pragma once

#include <cstdint>
#include <span>

#include "plugin/ActionCatalogue.h"
#include "entry/ActionRow.h"

namespace orbidate {

// All 22 entries in registration order, the two group entries included.
std::span<const CatalogueEntry> ActionCatalogue();

// The entry of action |id|, or null outside 1..20.
const CatalogueEntry* FindAction(std::int32_t id);

// The row of action |id|, or null outside 1..20.
const ActionRow* FindActionRow(std::int32_t id);

}  // namespace orbidate
