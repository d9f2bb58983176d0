// The names assistive technology reads for the controls that show no text of
// their own: a glyph button is named by what it does and the field it fills
// ("Choose a variable (Rectangle)"), the grid by its current row's two cells
// ("Monday: Mon"), edits and lists by the captions painted above them. The
// dialogs' texts come from the localization file, which
// has no codes for these, so the verbs follow the language of the user's
// Windows.
#pragma once

#include <string>

#include "forms/Form.h"

namespace orbidate::forms {

enum class UiLanguage { Russian, English, German };

// The language of the user's Windows, among those the plug-in ships texts
// for; English for any other.
UiLanguage UserInterfaceLanguage();

// Empty for a control that is no glyph button.
std::string GlyphButtonName(const Form& form, int index, UiLanguage language);
// An edit by its caption, a drop-down list by the caption label of its
// row; empty for other controls.
std::string FieldName(const Form& form, int index);
// Empty for a row the grid does not have.
std::string GridRowName(const Form& form, int index, int row);

}  // namespace orbidate::forms
