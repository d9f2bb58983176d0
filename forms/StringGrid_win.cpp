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

bool StringGrid::EnsureClass() {
  WNDCLASSEXA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpszClassName = kGridClass;
  return RegisterWindowClass(windowClass);
}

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
    case WM_GETDLGCODE: {
      // Enter and Escape end the cell's edit; Tab still leaves the grid (the
      // lost focus keeps the text).
      const auto* pending = reinterpret_cast<const MSG*>(lParam);
      const bool endKey = pending != nullptr && pending->message == WM_KEYDOWN &&
                          (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE);
      return (endKey ? DLGC_WANTALLKEYS : 0) | DefSubclassProc(editor, message, wParam, lParam);
    }
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
        EndEdit(wParam == VK_RETURN);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == '\r' || wParam == 27) return 0;  // no beep
      break;
    case WM_KILLFOCUS:
      EndEdit(true);  // destroys the editor; nothing after this
      return 0;
    case WM_NCDESTROY: RemoveWindowSubclass(editor, EditorProc, 1); break;
    default: break;
  }
  return DefSubclassProc(editor, message, wParam, lParam);
}

LRESULT StringGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      const PaintDc paint(hwnd_);
      if (paint.Get() != nullptr) PaintBuffered(paint.Get());
      return 0;
    }
    case WM_PRINTCLIENT: PaintBuffered(reinterpret_cast<HDC>(wParam)); return 0;
    case kFormGetPaintedControl:
      if (lParam == 0) return FALSE;
      *reinterpret_cast<PaintedControl*>(lParam) = {
          &form_, index_, GridState{topRow_, scrollX_, current_, anchor_, GetFocus() == hwnd_}};
      return TRUE;
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd_, nullptr, FALSE); return 0;
    case WM_MOUSEWHEEL: Scroll(topRow_ - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3, scrollX_); return 0;
    case WM_VSCROLL: {
      int top = topRow_;
      switch (LOWORD(wParam)) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= VisibleRows(); break;
        case SB_PAGEDOWN: top += VisibleRows(); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: top = HIWORD(wParam); break;
        default: break;
      }
      Scroll(top, scrollX_);
      return 0;
    }
    case WM_HSCROLL: {
      int x = scrollX_;
      switch (LOWORD(wParam)) {
        case SB_LINELEFT: x -= 16; break;
        case SB_LINERIGHT: x += 16; break;
        case SB_PAGELEFT: x -= 100; break;
        case SB_PAGERIGHT: x += 100; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: x = HIWORD(wParam); break;
        default: break;
      }
      Scroll(topRow_, x);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(hwnd_);
      if (GET_X_LPARAM(lParam) < kGridColumnWidth + kGridLine) return 0;  // the fixed column takes no selection
      MoveCurrent(RowAt(GET_Y_LPARAM(lParam)), (wParam & MK_SHIFT) != 0);
      dragging_ = true;
      SetCapture(hwnd_);
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_) MoveCurrent(RowAt(GET_Y_LPARAM(lParam)), true);
      return 0;
    case WM_LBUTTONUP:
      if (dragging_) {
        dragging_ = false;
        ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      if (GET_X_LPARAM(lParam) >= kGridColumnWidth + kGridLine) {
        MoveCurrent(RowAt(GET_Y_LPARAM(lParam)), false);
        BeginEdit(nullptr);
      }
      return 0;
    case WM_KEYDOWN: {
      const bool shift = GetKeyState(VK_SHIFT) < 0;
      switch (wParam) {
        case VK_UP: MoveCurrent(current_ - 1, shift); return 0;
        case VK_DOWN: MoveCurrent(current_ + 1, shift); return 0;
        case VK_PRIOR: MoveCurrent(current_ - VisibleRows(), shift); return 0;
        case VK_NEXT: MoveCurrent(current_ + VisibleRows(), shift); return 0;
        case VK_HOME: MoveCurrent(0, shift); return 0;
        case VK_END: MoveCurrent(Rows() - 1, shift); return 0;
        case VK_F2: BeginEdit(nullptr); return 0;
        default: break;
      }
      break;
    }
    case WM_CHAR:
      if (wParam >= 32 && wParam != 127) {
        const std::string typed(1, static_cast<char>(wParam));
        BeginEdit(&typed);
      }
      return 0;
    default: break;
  }
  return DefaultMessage(message, wParam, lParam);
}

}  // namespace orbidate::forms
