// The names screen readers read for the dialogs' controls that show no text
// of their own, on the real dialog tables.
#include "forms/ControlNames.h"

#include <gtest/gtest.h>

#include "editors/TFormDATA.h"
#include "editors/TFormFree.h"

namespace orbidate {
namespace {

using forms::UiLanguage;

TEST(ControlNames, GlyphButtonsByVerbAndField) {
  TFormFree form;
  form.SetCaptionOf("LEdit1", "Rectangle:");
  form.SetCaptionOf("LEdit16", "Font");
  struct Case {
    const char* button;
    UiLanguage language;
    const char* name;
  } cases[] = {
      {"Kn1", UiLanguage::English, "Choose an object (Rectangle)"},
      {"SpeedVariable", UiLanguage::English, "Choose a variable (Rectangle)"},
      {"SpeedButton17", UiLanguage::English, "Choose a font (Font)"},
      {"SpeedButton22", UiLanguage::German, "Variable w\xE4hlen (Font)"},
      {"SpeedButton19", UiLanguage::Russian, "Выбрать цвет"},  // its edit has no caption yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::GlyphButtonName(form, form.IndexOf(c.button), c.language), c.name) << c.button;
  }
  // Not a glyph button, or no control at all.
  EXPECT_EQ(forms::GlyphButtonName(form, form.IndexOf("LEdit1"), UiLanguage::English), "");
  EXPECT_EQ(forms::GlyphButtonName(form, -1, UiLanguage::English), "");
  EXPECT_EQ(forms::GlyphButtonName(form, 10000, UiLanguage::English), "");
}

TEST(ControlNames, FieldsByTheirCaptions) {
  TFormFree form;
  form.SetCaptionOf("LEdit2", "Colour of the days off:");
  form.SetCaptionOf("Label7", "Direction:");
  EXPECT_EQ(forms::FieldName(form, form.IndexOf("LEdit2")), "Colour of the days off");
  EXPECT_EQ(forms::FieldName(form, form.IndexOf("ComboBox1")), "Direction");
  EXPECT_EQ(forms::FieldName(form, form.IndexOf("Kn1")), "");
}

TEST(ControlNames, GridByItsRow) {
  TFormDATA form;
  form.SetCell("StringGrid1", 0, 0, "Monday");
  form.SetCell("StringGrid1", 1, 0, "Mo");
  const int grid = form.IndexOf("StringGrid1");
  EXPECT_EQ(forms::GridRowName(form, grid, 0), "Monday: Mo");
  EXPECT_EQ(forms::GridRowName(form, grid, 7), "");
  EXPECT_EQ(forms::GridRowName(form, grid, -1), "");
  EXPECT_EQ(forms::GridRowName(form, form.IndexOf("LEdit1"), 0), "");
}

}  // namespace
}  // namespace orbidate
