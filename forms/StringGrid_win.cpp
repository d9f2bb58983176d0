#include "forms/StringGrid_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "canvas/CanvasDrawing_win.h"
#include "canvas/GdiScopes_win.h"
#include "canvas/Geometry_win.h"
#include "forms/ControlNames.h"
#include "forms/FormPainter.h"
#include "forms/PaintBuffer_win.h"
#include "forms/PaintedControl_win.h"
#include "forms/WindowText_win.h"

namespace orbidate::forms {
namespace {

constexpr char kGridClass[] = "OrbidateStringGrid";

}  // namespace

bool StringGrid::EnsureClass() { return RegisterWindowClass(kGridClass, CS_DBLCLKS); }

HWND StringGrid::Create(HWND parent, HMENU id) {
  const Control& c = Cells();
  const DWORD shown = c.visible ? WS_VISIBLE : 0;
  HWND window =
      CreateAttached(WS_EX_CLIENTEDGE, kGridClass, "",
                     WS_CHILD | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | shown,
                     c.left, c.top, c.width, c.height, parent, id);
  if (window != nullptr) Sync();
  return window;
}

void StringGrid::Sync() {
  UpdateScrollBars();
  // Named by its current row, so that a screen reader reads each row as the
  // user moves to it.
  const std::string name = GridRowName(form_, index_, current_);
  if (WindowTextOf(hwnd_) != name) SetWindowTextA(hwnd_, name.c_str());
  InvalidateRect(hwnd_, nullptr, FALSE);
}

int StringGrid::VisibleRows() const {
  RECT client;
  GetClientRect(hwnd_, &client);
  return std::max(1, static_cast<int>(client.bottom) / kGridRowPitch);
}

int StringGrid::Column1Left() const { return kGridColumnWidth + kGridLine - scrollX_; }

int StringGrid::RowAt(int y) const { return std::clamp(topRow_ + y / kGridRowPitch, 0, std::max(0, Rows() - 1)); }

void StringGrid::UpdateScrollBars() {
  RECT client;
  GetClientRect(hwnd_, &client);
  SCROLLINFO vertical{
      sizeof vertical, SIF_RANGE | SIF_PAGE | SIF_POS, 0, Rows() - 1, static_cast<UINT>(VisibleRows()), 0, 0};
  topRow_ = std::clamp(topRow_, 0, std::max(0, Rows() - VisibleRows()));
  vertical.nPos = topRow_;
  SetScrollInfo(hwnd_, SB_VERT, &vertical, TRUE);
  const int total = 2 * kGridColumnWidth + 2 * kGridLine;
  scrollX_ = std::clamp(scrollX_, 0, std::max(0, total - static_cast<int>(client.right)));
  SCROLLINFO horizontal{sizeof horizontal,
                        SIF_RANGE | SIF_PAGE | SIF_POS,
                        0,
                        total - 1,
                        static_cast<UINT>(std::max<LONG>(1, client.right)),
                        scrollX_,
                        0};
  SetScrollInfo(hwnd_, SB_HORZ, &horizontal, TRUE);
}

void StringGrid::PaintBuffered(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  const PaintBuffer buffer(dc, client);
  const CanvasDrawing drawing(canvas_, buffer.Dc());
  PaintGrid(canvas_, form_, index_, GridState{topRow_, scrollX_, current_, anchor_, GetFocus() == hwnd_},
            FromRECT(client));
}

void StringGrid::MoveCurrent(int row, bool extend) {
  if (Rows() == 0) return;
  current_ = std::clamp(row, 0, Rows() - 1);
  if (!extend) anchor_ = current_;
  const int visible = VisibleRows();
  if (current_ < topRow_) topRow_ = current_;
  if (current_ >= topRow_ + visible) topRow_ = current_ - visible + 1;
  Sync();
}

void StringGrid::Scroll(int topRow, int scrollX) {
  EndEdit(true);
  topRow_ = topRow;
  scrollX_ = scrollX;
  Sync();
}

void StringGrid::BeginEdit(const std::string* replacement) {
  if (editor_ != nullptr) return;
  anchor_ = current_;
  MoveCurrent(current_, false);
  const int top = (current_ - topRow_) * kGridRowPitch;
  const std::string& text =
      replacement != nullptr ? *replacement : Cells().cells[static_cast<std::size_t>(current_)][1];
  editingRow_ = current_;
  editor_ = CreateWindowExA(0, "EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, Column1Left() + 1, top + 1,
                            kGridColumnWidth - 2, kGridRowHeight - 2, hwnd_, nullptr, ModuleInstance(), nullptr);
  if (editor_ == nullptr) return;
  SendMessageA(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(EffectiveFont(form_, index_))), FALSE);
  SetWindowSubclass(editor_, EditorProc, 1, reinterpret_cast<DWORD_PTR>(this));
  SetFocus(editor_);
  const int end = static_cast<int>(text.size());
  SendMessageA(editor_, EM_SETSEL, replacement != nullptr ? end : 0, end);
}

void StringGrid::EndEdit(bool commit) {
  HWND editor = editor_;
  if (editor == nullptr) return;
  editor_ = nullptr;
  if (commit && editingRow_ >= 0) form_.UserSetCell(index_, editingRow_, WindowTextOf(editor));
  editingRow_ = -1;
  const bool hadFocus = GetFocus() == editor;
  DestroyWindow(editor);
  if (hadFocus) SetFocus(hwnd_);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT CALLBACK StringGrid::EditorProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR grid) {
  return AtBoundary(LRESULT{0}, [&]() -> LRESULT {
    return reinterpret_cast<StringGrid*>(grid)->EditorMessage(editor, message, wParam, lParam);
  });
}

LRESULT StringGrid::EditorMessage(HWND editor, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: return OnEditorGetDlgCode(editor, wParam, reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN: return OnEditorKeyDown(editor, wParam, lParam);
    case WM_CHAR: return OnEditorChar(editor, wParam, lParam);
    case WM_KILLFOCUS: OnEditorKillFocus(); return 0;
    case WM_NCDESTROY: return OnEditorNcDestroy(editor, wParam, lParam);
    default: return DefSubclassProc(editor, message, wParam, lParam);
  }
}

// Enter and Escape end the cell's edit; Tab still leaves the grid (the lost
// focus keeps the text).
LRESULT StringGrid::OnEditorGetDlgCode(HWND editor, WPARAM wParam, const MSG* pending) {
  const bool endKey = pending != nullptr && pending->message == WM_KEYDOWN &&
                      (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE);
  return (endKey ? DLGC_WANTALLKEYS : 0) |
         DefSubclassProc(editor, WM_GETDLGCODE, wParam, reinterpret_cast<LPARAM>(pending));
}

LRESULT StringGrid::OnEditorKeyDown(HWND editor, WPARAM key, LPARAM lParam) {
  if (key != VK_RETURN && key != VK_ESCAPE) return DefSubclassProc(editor, WM_KEYDOWN, key, lParam);
  EndEdit(key == VK_RETURN);
  return 0;
}

LRESULT StringGrid::OnEditorChar(HWND editor, WPARAM character, LPARAM lParam) {
  if (character == '\r' || character == 27) return 0;  // no beep
  return DefSubclassProc(editor, WM_CHAR, character, lParam);
}

void StringGrid::OnEditorKillFocus() {
  EndEdit(true);  // destroys the editor; nothing after this
}

LRESULT StringGrid::OnEditorNcDestroy(HWND editor, WPARAM wParam, LPARAM lParam) {
  RemoveWindowSubclass(editor, EditorProc, 1);
  return DefSubclassProc(editor, WM_NCDESTROY, wParam, lParam);
}

LRESULT StringGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd_, nullptr, FALSE); return 0;  // the current row shows the focus
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_ERASEBKGND: return 1;  // painted double-buffered
    case WM_PAINT: OnPaint(); return 0;
    case WM_PRINTCLIENT: PaintBuffered(reinterpret_cast<HDC>(wParam)); return 0;
    case kFormGetPaintedControl: return OnGetPaintedControl(reinterpret_cast<PaintedControl*>(lParam));
    case WM_MOUSEWHEEL: OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wParam); return 0;
    case WM_MOUSEMOVE: OnMouseMove(GET_Y_LPARAM(lParam)); return 0;
    case WM_LBUTTONUP: OnLButtonUp(); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_KEYDOWN: return OnKeyDown(wParam, lParam);
    case WM_CHAR: OnChar(wParam); return 0;
    default: return DefaultMessage(message, wParam, lParam);
  }
}

void StringGrid::OnPaint() {
  const PaintDc paint(hwnd_);
  if (paint.Get() != nullptr) PaintBuffered(paint.Get());
}

BOOL StringGrid::OnGetPaintedControl(PaintedControl* answer) {
  if (answer == nullptr) return FALSE;
  *answer = {&form_, index_, GridState{topRow_, scrollX_, current_, anchor_, GetFocus() == hwnd_}};
  return TRUE;
}

void StringGrid::OnMouseWheel(int delta) { Scroll(topRow_ - delta / WHEEL_DELTA * 3, scrollX_); }

void StringGrid::OnVScroll(int request, int position) {
  int top = topRow_;
  switch (request) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= VisibleRows(); break;
    case SB_PAGEDOWN: top += VisibleRows(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = position; break;
    default: break;
  }
  Scroll(top, scrollX_);
}

void StringGrid::OnHScroll(int request, int position) {
  int x = scrollX_;
  switch (request) {
    case SB_LINELEFT: x -= 16; break;
    case SB_LINERIGHT: x += 16; break;
    case SB_PAGELEFT: x -= 100; break;
    case SB_PAGERIGHT: x += 100; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: x = position; break;
    default: break;
  }
  Scroll(topRow_, x);
}

void StringGrid::OnLButtonDown(int x, int y, WPARAM keys) {
  SetFocus(hwnd_);
  if (x < kGridColumnWidth + kGridLine) return;  // the fixed column takes no selection
  MoveCurrent(RowAt(y), (keys & MK_SHIFT) != 0);
  dragging_ = true;
  SetCapture(hwnd_);
}

void StringGrid::OnMouseMove(int y) {
  if (dragging_) MoveCurrent(RowAt(y), true);
}

void StringGrid::OnLButtonUp() {
  if (!dragging_) return;
  dragging_ = false;
  ReleaseCapture();
}

void StringGrid::OnLButtonDblClk(int x, int y) {
  if (x < kGridColumnWidth + kGridLine) return;
  MoveCurrent(RowAt(y), false);
  BeginEdit(nullptr);
}

LRESULT StringGrid::OnKeyDown(WPARAM key, LPARAM lParam) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (key) {
    case VK_UP: MoveCurrent(current_ - 1, shift); return 0;
    case VK_DOWN: MoveCurrent(current_ + 1, shift); return 0;
    case VK_PRIOR: MoveCurrent(current_ - VisibleRows(), shift); return 0;
    case VK_NEXT: MoveCurrent(current_ + VisibleRows(), shift); return 0;
    case VK_HOME: MoveCurrent(0, shift); return 0;
    case VK_END: MoveCurrent(Rows() - 1, shift); return 0;
    case VK_F2: BeginEdit(nullptr); return 0;
    default: return DefaultMessage(WM_KEYDOWN, key, lParam);
  }
}

// Typing into the grid starts an edit of the current cell with what was
// typed.
void StringGrid::OnChar(WPARAM character) {
  if (character < 32 || character == 127) return;
  const std::string typed(1, static_cast<char>(character));
  BeginEdit(&typed);
}

}  // namespace orbidate::forms
