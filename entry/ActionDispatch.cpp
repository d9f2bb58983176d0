#include "entry/ActionDispatch.h"

#include <array>
#include <span>
#include <string>

#include "editors/ActionEditors.h"
#include "entry/ActionTable.h"

namespace orbidate {

bool ExecuteAction(std::int32_t id, HostSlot* params) {
  const ActionRow* action = FindActionRow(id);
  if (action == nullptr) return false;
  std::array<std::string, kMaxActionParams> texts;
  for (std::size_t i = 0; i < action->entry.count; ++i) texts[i] = SlotText(params[i]);
  return action->execute(ActionArgs(texts.data(), action->entry.count));
}

bool EditAction(std::int32_t id, HostSlot* params) {
  const ActionRow* action = FindActionRow(id);
  if (action == nullptr) return false;
  std::array<HostSlot*, kMaxActionParams> slots{};
  for (std::size_t i = 0; i < action->entry.count; ++i) slots[i] = &params[i];
  return RunActionEditor(action->entry, *action->editor, std::span<HostSlot* const>(slots.data(), action->entry.count));
}

}  // namespace orbidate
