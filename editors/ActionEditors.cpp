#include "editors/ActionEditors.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editors/EditorLayouts.h"
#include "editors/TFormDATA.h"
#include "editors/TFormFree.h"
#include "plugin/DefaultTexts.h"
#include "plugin/Localization.h"
#include "plugin/SplitText.h"

namespace orbidate {
namespace {

using editors::Dialog;
using editors::EditorLayout;
using editors::Field;
using editors::FieldKind;

constexpr int kPixelsPerCommandCharacter = 15;

std::string Localized(std::string_view code, std::string_view fallback) { return Localize(code, fallback); }

std::span<const std::string_view> NameCodes(FieldKind kind) {
  return kind == FieldKind::DayGrid ? std::span<const std::string_view>(editors::kDayNameCodes)
                                    : std::span<const std::string_view>(editors::kMonthNameCodes);
}

void FillGrid(forms::Form& dialog, const Field& field, HostSlot slot) {
  const std::span<const std::string_view> codes = NameCodes(field.kind);
  for (std::size_t row = 0; row < codes.size(); ++row) {
    dialog.SetCell(field.control, 0, static_cast<int>(row), Localized(codes[row], DefaultText(codes[row])));
  }
  if (slot == nullptr) return;
  // A list that cannot be cut (no memory) leaves column 1 as it is; the
  // editor goes on.
  try {
    std::vector<std::string> pieces;
    SplitText(SlotText(slot), pieces, '|');
    if (pieces.size() != codes.size()) return;
    for (std::size_t row = 0; row < pieces.size(); ++row) {
      dialog.SetCell(field.control, 1, static_cast<int>(row), pieces[row]);
    }
  } catch (const std::bad_alloc&) {
  }
}

void FillField(forms::Form& dialog, const Field& field, HostSlot slot) {
  const std::string_view fallback =
      field.weekdayLabelWithoutColon ? InActiveDayWeekdayLabel() : DefaultText(field.code);
  dialog.SetCaptionOf(field.label.empty() ? field.control : field.label, Localized(field.code, fallback));
  switch (field.kind) {
    case FieldKind::Text: dialog.SetText(field.control, SlotText(slot)); break;
    case FieldKind::Choice: {
      const std::string_view text = SlotText(slot);
      int match = -1;
      for (std::size_t i = 0; i < field.items.size(); ++i) {
        dialog.AddItem(field.control, field.items[i]);
        if (slot != nullptr && field.items[i] == text) match = static_cast<int>(i);
      }
      dialog.Select(field.control, match);
      break;
    }
    case FieldKind::DayGrid:
    case FieldKind::MonthGrid: FillGrid(dialog, field, slot); break;
  }
}

std::string FieldText(const forms::Form& dialog, const Field& field) {
  switch (field.kind) {
    case FieldKind::Text: return dialog.TextOf(field.control);
    case FieldKind::Choice: return dialog.SelectedText(field.control);
    case FieldKind::DayGrid:
    case FieldKind::MonthGrid: {
      std::vector<std::string> cells;
      for (std::size_t row = 0; row < NameCodes(field.kind).size(); ++row) {
        cells.push_back(dialog.Cell(field.control, 1, static_cast<int>(row)));
      }
      return JoinText(cells, '|');
    }
  }
  return {};
}

std::unique_ptr<TEditorDialog> CreateDialog(Dialog kind) {
  if (kind == Dialog::Data) {
    return std::make_unique<TFormDATA>();
  }
  return std::make_unique<TFormFree>();
}

}  // namespace

bool RunActionEditor(const CatalogueEntry& action, const EditorLayout& layout, std::span<HostSlot* const> slots) {
  const bool rectangleRow = layout.rectangleRow;
  for (const Field& field : layout.fields) {
    if (field.slot >= slots.size() || slots[field.slot] == nullptr) return false;
  }
  if (rectangleRow && (slots.empty() || slots[0] == nullptr)) return false;

  const std::unique_ptr<TEditorDialog> dialog = CreateDialog(layout.dialog);
  dialog->SetCaption(action.name);
  if (!rectangleRow) dialog->SetVisible("Panel1", false);
  dialog->BringToFront(layout.group);
  dialog->SetVisible(layout.group, true);
  for (std::string_view hidden : layout.hidden) {
    if (!hidden.empty()) dialog->SetVisible(hidden, false);
  }
  if (!layout.moved.empty()) dialog->SetTop(layout.moved, layout.movedTop);

  if (rectangleRow) {
    dialog->SetCaptionOf("LEdit1", Localized("001*", DefaultText("001*")));
    dialog->SetText("LEdit1", SlotText(*slots[0]));
  }
  for (const Field& field : layout.fields) FillField(*dialog, field, *slots[field.slot]);

  dialog->SetCaptionOf("LabelCommand", action.name);
  dialog->SetWidth("GradientLabel", kPixelsPerCommandCharacter * static_cast<int>(action.name.size()));
  dialog->SetCaptionOf("LabelInfo", Localized(layout.infoCode, DefaultText(layout.infoCode)));

  if (dialog->ShowModal() != forms::kResultOk) return false;

  // Every text is read before the first slot is written.
  std::vector<std::pair<std::uint8_t, std::string>> writes;
  if (rectangleRow) writes.emplace_back(0, dialog->TextOf("LEdit1"));
  for (const Field& field : layout.fields) writes.emplace_back(field.slot, FieldText(*dialog, field));
  std::stable_sort(writes.begin(), writes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Every new block is made before the first slot changes, so that a block
  // that cannot be had leaves all slots as they were. Each slot then takes
  // its new block, and its old one goes back to the allocator with the
  // staging slot.
  std::vector<std::unique_ptr<OwnedHostSlot>> staged;
  for (const auto& write : writes) {
    staged.push_back(std::make_unique<OwnedHostSlot>(write.second));
    if (*staged.back()->Address() == nullptr) return false;
  }
  for (std::size_t i = 0; i < writes.size(); ++i) std::swap(*slots[writes[i].first], *staged[i]->Address());
  return true;
}

}  // namespace orbidate
