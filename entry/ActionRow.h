// One row of the action table and how a row is made: Group("Dialogs") for a
// group entry, Action<ExecuteFoo>(id, name, kinds, hint code, editor layout)
// for an action. Action() runs when the table is compiled and refuses a row
// that does not hold together: an executor that reads another number of
// texts than the kinds list has, an editor that edits a slot the action
// lacks, a rectangle row over a slot that is no text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "editors/EditorLayouts.h"
#include "plugin/ActionArgs.h"
#include "plugin/ActionCatalogue.h"

namespace orbidate {

struct ActionRow {
  CatalogueEntry entry;
  ActionExecutor execute;               // null for a group entry
  const editors::EditorLayout* editor;  // null for a group entry
};

template <class Executor>
struct ExecutorArity;
template <std::size_t Count>
struct ExecutorArity<bool (*)(ActionArgsOf<Count>)> {
  static constexpr std::size_t value = Count;
};

// The dispatch hands an executor exactly the action's count of texts.
template <std::size_t Count, bool (*Execute)(ActionArgsOf<Count>)>
bool ExecuteWithCount(ActionArgs args) {
  return Execute(args.first<Count>());
}

constexpr ActionRow Group(std::string_view name) { return {{0, name, {}, 0, {}}, nullptr, nullptr}; }

template <auto Execute, std::size_t Count>
consteval ActionRow Action(std::int32_t id, std::string_view name, const ParamKind (&kinds)[Count],
                           std::string_view hintCode, const editors::EditorLayout& editor) {
  static_assert(Count <= kMaxActionParams);
  static_assert(ExecutorArity<decltype(Execute)>::value == Count,
                "the executor reads another number of parameters than the action has");
  for (const editors::Field& field : editor.fields) {
    if (field.slot >= Count) throw "the editor edits a slot the action does not have";
  }
  if (editor.rectangleRow && kinds[0] != kKindText) throw "the editor's rectangle row edits a slot that is no text";
  ActionRow row{{id, name, {}, static_cast<std::uint8_t>(Count), hintCode}, &ExecuteWithCount<Count, Execute>, &editor};
  for (std::size_t i = 0; i < Count; ++i) row.entry.kinds[i] = kinds[i];
  return row;
}

// The host knows an action by its id: the ids run 1, 2, 3... in
// registration order, so a new action goes at the end of its group.
consteval bool IdsRunFromOne(std::span<const ActionRow> rows) {
  std::int32_t next = 1;
  for (const ActionRow& row : rows) {
    if (!row.entry.IsGroup() && row.entry.id != next++) return false;
  }
  return true;
}

}  // namespace orbidate
