// The dialogs paint through the recording canvas as they do on the screen:
// what each container draws, in which colours, fonts and layouts.
#include "forms/FormPainter.h"

#include <gtest/gtest.h>

#include "canvas/RecordingCanvas.h"
#include "editors/DialogFrame.h"
#include "editors/TFormDATA.h"
#include "editors/TFormFree.h"

namespace orbidate {
namespace {

using Op = CanvasOp;

std::vector<Op> PaintOf(const forms::Form& form, std::string_view container) {
  RecordingCanvas canvas;
  const int index = form.IndexOf(container);
  const forms::Control& c = form.Controls()[static_cast<std::size_t>(index)];
  forms::PaintContainer(canvas, form, index, Rect{0, 0, c.width, c.height});
  return canvas.ops;
}

const Op* FindText(const std::vector<Op>& ops, std::string_view text) {
  for (const Op& op : ops) {
    if (op.kind == Op::Kind::Text && op.text == text) return &op;
  }
  return nullptr;
}

TEST(EditorPainting, TheBottomAreaDrawsTheCommandBandAndTheWrappedDescription) {
  TFormFree form;
  form.SetCaptionOf("LabelCommand", "OrbiFieldColor");
  form.SetCaptionOf("LabelInfo", "Sets the field's colours.");
  const std::vector<Op> ops = PaintOf(form, "pnl1");
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, Op::Kind::Fill);  // the background first
  const Op* command = FindText(ops, "OrbiFieldColor");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->color, kClWhite);
  EXPECT_EQ(command->font.face, "Arial");
  EXPECT_EQ(command->font.pixels, 15);
  EXPECT_FALSE(command->layout.wrap);
  const Op* info = FindText(ops, "Sets the field's colours.");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->layout.wrap);
  EXPECT_EQ(info->color, kDialogTeal);
  EXPECT_EQ(info->rect, (Rect{9, 26, 424, 90}));
  // The band behind the command name is a rounded strip, drawn before it.
  const auto band = std::find_if(ops.begin(), ops.end(), [](const Op& op) { return op.kind == Op::Kind::RoundRect; });
  ASSERT_NE(band, ops.end());
  EXPECT_EQ(band->rect, (Rect{3, 0, 148, 25}));
  EXPECT_LT(band - ops.begin(), command - ops.data());
  // Buttons are windows of their own: their captions are not painted here.
  EXPECT_EQ(FindText(ops, "OK"), nullptr);
}

TEST(EditorPainting, RowsWearTheirGradientAndEditsTheirLabelAbove) {
  TFormFree form;
  form.SetCaptionOf("LEdit1", "Rectangle:");
  const std::vector<Op> ops = PaintOf(form, "Panel1");
  const auto gradient =
      std::find_if(ops.begin(), ops.end(), [](const Op& op) { return op.kind == Op::Kind::Gradient; });
  ASSERT_NE(gradient, ops.end());
  EXPECT_EQ(gradient->rect, (Rect{2, 2, 331, 22}));
  EXPECT_EQ(gradient->color, kClSkyBlue);
  EXPECT_EQ(gradient->color2, kClBtnFace);
  const Op* label = FindText(ops, "Rectangle:");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->layout.vertical, TextVertical::Bottom);
  EXPECT_EQ(label->rect.bottom, 19);  // just above the edit at 20
}

TEST(EditorPainting, RotatedLabelsTurnWhileTheButtonIsHeld) {
  TFormFree form;
  auto visual = [&form] {
    const std::vector<Op> ops = PaintOf(form, "pnl7");
    const Op* op = FindText(ops, "Visual");
    return op != nullptr ? *op : Op{};
  };
  const Op up = visual();
  EXPECT_EQ(up.angle, 90);
  EXPECT_EQ(up.color, kClWhite);
  // Upwards from the bottom-left corner: the origin lies below the top by
  // the lettering's length.
  RecordingCanvas measurer;
  const Rect box = forms::RotatedLabelBox(measurer, form, form.IndexOf("PDJRotoLabel1"));
  EXPECT_EQ(up.rect.left, box.left);
  EXPECT_EQ(up.rect.top, box.bottom);
  form.UserPress("PDJRotoLabel1", forms::FormEvent::MouseDown);
  EXPECT_EQ(visual().angle, 270);
  form.UserPress("PDJRotoLabel1", forms::FormEvent::MouseUp);
  EXPECT_EQ(visual().angle, 90);
}

TEST(EditorPainting, HiddenControlsAreNotPainted) {
  TFormFree form;
  form.SetCaptionOf("LabelInfo", "info");
  EXPECT_NE(FindText(PaintOf(form, "pnl1"), "info"), nullptr);
  form.SetVisible("LabelInfo", false);
  EXPECT_EQ(FindText(PaintOf(form, "pnl1"), "info"), nullptr);
}

TEST(EditorPainting, TheGridHighlightsTheSelectedRowsOnlyWithFocus) {
  TFormDATA form;
  for (int row = 0; row < 7; ++row) form.SetCell("StringGrid1", 1, row, "d" + std::to_string(row));
  const int grid = form.IndexOf("StringGrid1");
  const Rect client{0, 0, 415, 161};
  struct Case {
    const char* what;
    forms::GridState state;
    ColorValue row2Fill;
    ColorValue row2Text;
    bool focusRect;
  };
  const ColorValue white = form.Find("StringGrid1")->desc->color;
  const Case cases[] = {
      {"focused range",
       {.current = 2, .anchor = 1, .focused = true},
       ColorValue::System(13),
       ColorValue::System(14),
       true},
      {"unfocused range", {.current = 2, .anchor = 1, .focused = false}, kClBtnFace, kClBlack, false},
      {"unfocused single row", {.current = 2, .anchor = 2, .focused = false}, white, kClBlack, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingCanvas canvas;
    forms::PaintGrid(canvas, form, grid, c.state, client);
    const Rect row2{251, 2 * 23, 501, 2 * 23 + 22};
    const auto fill = std::find_if(canvas.ops.begin(), canvas.ops.end(),
                                   [&](const Op& op) { return op.kind == Op::Kind::Fill && op.rect == row2; });
    ASSERT_NE(fill, canvas.ops.end());
    EXPECT_EQ(fill->color, c.row2Fill);
    const Op* text = FindText(canvas.ops, "d2");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color, c.row2Text);
    EXPECT_TRUE(text->layout.ellipsis);
    const bool focus = std::any_of(canvas.ops.begin(), canvas.ops.end(),
                                   [&](const Op& op) { return op.kind == Op::Kind::Focus && op.rect == row2; });
    EXPECT_EQ(focus, c.focusRect);
  }
}

TEST(EditorPainting, GlyphsDrawInsideTheirButton) {
  for (forms::Glyph glyph : {forms::Glyph::Object, forms::Glyph::Variable, forms::Glyph::Color, forms::Glyph::Font}) {
    SCOPED_TRACE(static_cast<int>(glyph));
    RecordingCanvas canvas;
    const Rect button{0, 0, 26, 24};
    forms::PaintGlyph(canvas, button, glyph);
    ASSERT_FALSE(canvas.ops.empty());
    for (const Op& op : canvas.ops) {
      if (op.kind == Op::Kind::Arc) continue;  // its ellipse may reach past the page
      EXPECT_GE(op.rect.left, button.left);
      EXPECT_GE(op.rect.top, button.top);
      EXPECT_LE(op.rect.right, button.right);
      EXPECT_LE(op.rect.bottom, button.bottom);
    }
  }
}

}  // namespace
}  // namespace orbidate
