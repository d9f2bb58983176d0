// The string grid of a form, as a window: two 250-pixel columns of text in
// 22-pixel rows, the first column fixed (names), the second editable in
// place (F2, a double click or typing; Enter keeps the text, Escape drops
// it, leaving the cell keeps it). Rows are selected with the mouse or the
// arrow keys, a range with Shift.
//
// The cells live in the form's control; the grid holds only where it is
// scrolled to, which row is current and the cell editor. The object must
// outlive its window (the view frees it after destroying its windows).
#pragma once

#include <windows.h>

#include <string>

#include "forms/Form.h"
#include "forms/FormFonts_win.h"
#include "forms/PaintedControl_win.h"
#include "plugin/WindowThunk_win.h"

namespace orbidate::forms {

class StringGrid final : public WindowThunk<StringGrid> {
 public:
  // `fonts` gives the cell editor its font, `canvas` paints (both the view's).
  StringGrid(Form& form, int index, FontCache& fonts, GdiCanvas& canvas)
      : form_(form), index_(index), fonts_(fonts), canvas_(canvas) {}

  static bool EnsureClass();
  // The grid's window in `parent`, placed and styled as its control says.
  HWND Create(HWND parent, HMENU id);
  // The control changed: its scroll range and picture follow.
  void Sync();
  // The windows are going: a cell being edited is neither kept nor ended.
  void ForgetEditor() { editor_ = nullptr; }

 private:
  friend class WindowThunk<StringGrid>;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK EditorProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR grid);
  LRESULT EditorMessage(HWND editor, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnEditorGetDlgCode(HWND editor, WPARAM wParam, const MSG* pending);
  LRESULT OnEditorKeyDown(HWND editor, WPARAM key, LPARAM lParam);
  LRESULT OnEditorChar(HWND editor, WPARAM character, LPARAM lParam);
  void OnEditorKillFocus();
  LRESULT OnEditorNcDestroy(HWND editor, WPARAM wParam, LPARAM lParam);

  void OnPaint();
  BOOL OnGetPaintedControl(PaintedControl* answer);
  void OnMouseWheel(int delta);
  void OnVScroll(int request, int position);
  void OnHScroll(int request, int position);
  void OnLButtonDown(int x, int y, WPARAM keys);
  void OnMouseMove(int y);
  void OnLButtonUp();
  void OnLButtonDblClk(int x, int y);
  LRESULT OnKeyDown(WPARAM key, LPARAM lParam);
  void OnChar(WPARAM character);

  const Control& Cells() const { return form_.Controls()[static_cast<std::size_t>(index_)]; }
  int Rows() const { return static_cast<int>(Cells().cells.size()); }
  int VisibleRows() const;
  int Column1Left() const;
  int RowAt(int y) const;
  void UpdateScrollBars();
  void PaintBuffered(HDC dc);
  void MoveCurrent(int row, bool extend);
  void Scroll(int topRow, int scrollX);
  void BeginEdit(const std::string* replacement);
  void EndEdit(bool commit);

  Form& form_;
  const int index_;
  FontCache& fonts_;
  GdiCanvas& canvas_;
  int topRow_ = 0;
  int scrollX_ = 0;
  int current_ = 0;
  int anchor_ = 0;
  bool dragging_ = false;
  HWND editor_ = nullptr;
  int editingRow_ = -1;
};

}  // namespace orbidate::forms
