// The two parameter dialogs as laid out: properties every layout must have
// (each part inside its parent, no two windows of a group on top of each
// other, the Tab order running down the form), the layout each editor
// leaves after hiding and moving its rows, and a few literal places.
#include <gtest/gtest.h>

#include <string_view>

#include "editors/TFormDATA.h"
#include "editors/TFormFree.h"
#include "EditorRun.h"
#include "entry/ActionTable.h"

namespace orbidate {
namespace {

using forms::Kind;

// Controls that are windows of their own; the others are painted by their
// container and may lie over each other (a caption on its strip).
bool IsWindow(Kind kind) {
  return kind == Kind::Panel || kind == Kind::LabeledEdit || kind == Kind::ComboBox || kind == Kind::Button ||
         kind == Kind::GlyphButton || kind == Kind::StringGrid;
}

bool TakesKeyboard(Kind kind) {
  return kind == Kind::LabeledEdit || kind == Kind::ComboBox || kind == Kind::StringGrid || kind == Kind::Button;
}

bool Overlap(const forms::Control& a, const forms::Control& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// Every part lies inside its parent (the form's client area for the form's
// own parts). The bottom area of TFormDATA runs two pixels past the form's
// lower edge, as in the original form; nothing is drawn there.
void ExpectInsideParents(const forms::Form& form) {
  const auto& controls = form.Controls();
  for (const forms::Control& c : controls) {
    if (form.Desc().className == "TFormDATA" && c.desc->name == "pnl1") continue;
    const int width = c.parent < 0 ? form.Desc().clientWidth : controls[static_cast<std::size_t>(c.parent)].width;
    const int height = c.parent < 0 ? form.Desc().clientHeight : controls[static_cast<std::size_t>(c.parent)].height;
    EXPECT_GE(c.left, 0) << c.desc->name;
    EXPECT_GE(c.top, 0) << c.desc->name;
    EXPECT_LE(c.left + c.width, width) << c.desc->name;
    EXPECT_LE(c.top + c.height, height) << c.desc->name;
  }
}

// No two shown windows of the same parent cover each other, but for a name
// grid, which lies over the lower half of its caption row, and TFormDATA's
// groups, which reach one pixel into the bottom area as in the original
// form.
bool OverlapAllowed(const forms::Form& form, const forms::Control& a, const forms::Control& b) {
  if (b.kind() == Kind::StringGrid && a.kind() == Kind::Panel && a.top < b.top) return true;
  return form.Desc().className == "TFormDATA" && b.desc->name == "pnl1" && a.top + a.height - b.top == 1;
}

void ExpectNoShownWindowsOverlap(const forms::Form& form) {
  const auto& controls = form.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const forms::Control& a = controls[i];
    if (!IsWindow(a.kind()) || !form.Showing(static_cast<int>(i))) continue;
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const forms::Control& b = controls[j];
      if (b.parent != a.parent || !IsWindow(b.kind()) || !form.Showing(static_cast<int>(j))) continue;
      if (OverlapAllowed(form, a, b)) continue;
      EXPECT_FALSE(Overlap(a, b)) << a.desc->name << " and " << b.desc->name;
    }
  }
}

// Within each parent, the controls that take the keyboard come in the
// table's (and so the Tab) order from top to bottom, and left to right
// within a row (controls whose heights share a pixel).
void ExpectTabOrderRunsDown(const forms::Form& form) {
  const auto& controls = form.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!TakesKeyboard(controls[i].kind())) continue;
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const forms::Control& a = controls[i];
      const forms::Control& b = controls[j];
      if (b.parent != a.parent || !TakesKeyboard(b.kind())) continue;
      const bool sameRow = a.top < b.top + b.height && b.top < a.top + a.height;
      EXPECT_TRUE(sameRow ? a.left < b.left : a.top < b.top) << a.desc->name << " before " << b.desc->name;
    }
  }
}

TEST(DialogLayout, BothDialogsKeepTheirPartsInsideApartAndInTabOrder) {
  TFormFree free;
  TFormDATA data;
  for (const forms::Form* form : {static_cast<const forms::Form*>(&free), static_cast<const forms::Form*>(&data)}) {
    SCOPED_TRACE(form->Desc().className);
    ExpectInsideParents(*form);
    ExpectNoShownWindowsOverlap(*form);
    ExpectTabOrderRunsDown(*form);
    EXPECT_EQ(form->Caption(), "Action Properties");
    for (const forms::Control& c : form->Controls()) {
      // The field groups start hidden: each editor shows one.
      if (c.parent < 0 && c.top == 56) {
        EXPECT_FALSE(c.visible) << c.desc->name;
      }
    }
  }
}

// Each editor shows one group and hides or moves rows in it: what it leaves
// must still be a layout, every field row in view.
TEST(DialogLayout, EveryEditorLeavesALayout) {
  for (int id = 1; FindAction(id) != nullptr; ++id) {
    SCOPED_TRACE(id);
    testing::RunEditor(id, {}, [](TEditorDialog& dialog) {
      ExpectInsideParents(dialog);
      ExpectNoShownWindowsOverlap(dialog);
      int groups = 0;
      for (const forms::Control& c : dialog.Controls()) groups += c.parent < 0 && c.top == 56 && c.visible;
      EXPECT_EQ(groups, 1);
      return forms::kResultCancel;
    });
  }
}

// The controls that take the keyboard come in the table (and Tab) order of
// their place: the rectangle row, the groups, then OK and Cancel.
TEST(DialogLayout, KeyboardControlsRunFromTopToBottom) {
  TFormFree free;
  TFormDATA data;
  for (const forms::Form* form : {static_cast<const forms::Form*>(&free), static_cast<const forms::Form*>(&data)}) {
    SCOPED_TRACE(form->Desc().className);
    const int rectangle = form->IndexOf("LEdit1");
    const int ok = form->IndexOf("ButtonOK50");
    EXPECT_LT(ok, form->IndexOf("ButtonCancel50"));
    for (const forms::Control& c : form->Controls()) {
      const auto kind = c.kind();
      if (kind != Kind::LabeledEdit && kind != Kind::ComboBox && kind != Kind::StringGrid) continue;
      const int index = form->IndexOf(c.desc->name);
      if (index == rectangle) continue;
      EXPECT_GT(index, rectangle) << c.desc->name;
      EXPECT_LT(index, ok) << c.desc->name;
    }
  }
}

// A few places read off the original dialogs.
TEST(DialogLayout, SpotChecks) {
  TFormFree free;
  TFormDATA data;
  struct Place {
    const forms::Form* form;
    std::string_view name, parent;
    int left, top, width, height;
  };
  // clang-format off
  const Place places[] = {
      {&free, "Panel1", "", 91, 8, 430, 46},         {&free, "LEdit1", "Panel1", 5, 20, 325, 23},
      {&free, "ButtonOK50", "pnl1", 272, 103, 75, 25}, {&free, "Panel19", "Panel5", 0, 96, 430, 46},
      {&free, "ComboBox3", "Panel11", 5, 20, 168, 24}, {&data, "LEdit1", "Panel1", 5, 20, 340, 23},
      {&data, "StringGrid1", "Panel3", 5, 69, 419, 165}, {&data, "StringGrid2", "Panel2", 5, 21, 419, 211},
  };
  // clang-format on
  for (const Place& p : places) {
    SCOPED_TRACE(std::string(p.form->Desc().className) + " " + std::string(p.name));
    const forms::Control* c = p.form->Find(p.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->desc->parent, p.parent);
    EXPECT_EQ(c->left, p.left);
    EXPECT_EQ(c->top, p.top);
    EXPECT_EQ(c->width, p.width);
    EXPECT_EQ(c->height, p.height);
  }
  EXPECT_EQ(free.Desc().clientWidth, 524);
  EXPECT_EQ(free.Desc().clientHeight, 334);
  EXPECT_EQ(data.Desc().clientHeight, 428);
  EXPECT_EQ(data.Find("StringGrid1")->cells.size(), 7u);
  EXPECT_EQ(data.Find("StringGrid2")->cells.size(), 12u);
  EXPECT_FALSE(free.Find("LabelFont")->visible);
}

}  // namespace
}  // namespace orbidate
