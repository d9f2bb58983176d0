// Compiled with the execution character set Windows-1251, like the built-in
// texts, so that the Russian names are the bytes a Russian Windows shows;
// the German ones are spelled in Windows-1252 bytes, the code page of a
// German Windows.
#include "forms/ControlNames.h"

namespace orbidate::forms {
namespace {

struct GlyphVerbs {
  Glyph glyph;
  const char* russian;
  const char* english;
  const char* german;
};

constexpr GlyphVerbs kVerbs[] = {
    {Glyph::Object, "Выбрать объект", "Choose an object", "Objekt w\xE4hlen"},
    {Glyph::Variable, "Выбрать переменную", "Choose a variable", "Variable w\xE4hlen"},
    {Glyph::Color, "Выбрать цвет", "Choose a colour", "Farbe w\xE4hlen"},
    {Glyph::Font, "Выбрать шрифт", "Choose a font", "Schriftart w\xE4hlen"},
};

std::string WithoutColon(std::string label) {
  while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
  return label;
}

// The caption of the first control of `kind` in the row of control `index`.
std::string RowCaption(const Form& form, int index, Kind kind) {
  const auto& controls = form.Controls();
  for (const Control& c : controls) {
    if (c.parent == controls[static_cast<std::size_t>(index)].parent && c.kind() == kind) return c.caption;
  }
  return {};
}

}  // namespace

std::string GlyphButtonName(const Form& form, int index, UiLanguage language) {
  if (index < 0 || static_cast<std::size_t>(index) >= form.Controls().size()) return {};
  const Control& button = form.Controls()[static_cast<std::size_t>(index)];
  if (button.kind() != Kind::GlyphButton) return {};
  std::string name;
  for (const GlyphVerbs& verbs : kVerbs) {
    if (static_cast<std::int32_t>(verbs.glyph) != button.desc->extra) continue;
    name = language == UiLanguage::Russian  ? verbs.russian
           : language == UiLanguage::German ? verbs.german
                                            : verbs.english;
  }
  const std::string label = WithoutColon(RowCaption(form, index, Kind::LabeledEdit));
  if (!label.empty()) name += " (" + label + ")";
  return name;
}

std::string FieldName(const Form& form, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= form.Controls().size()) return {};
  const Control& field = form.Controls()[static_cast<std::size_t>(index)];
  if (field.kind() == Kind::LabeledEdit) return WithoutColon(field.caption);
  if (field.kind() == Kind::ComboBox) return WithoutColon(RowCaption(form, index, Kind::Label));
  return {};
}

std::string GridRowName(const Form& form, int index, int row) {
  if (index < 0 || static_cast<std::size_t>(index) >= form.Controls().size()) return {};
  const Control& grid = form.Controls()[static_cast<std::size_t>(index)];
  if (grid.kind() != Kind::StringGrid || row < 0 || static_cast<std::size_t>(row) >= grid.cells.size()) return {};
  const auto& cells = grid.cells[static_cast<std::size_t>(row)];
  return cells[0] + ": " + cells[1];
}

}  // namespace orbidate::forms
