#include "forms/StringGrid_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "forms/PaintBuffer_win.h"
#include "forms/WindowText_win.h"

namespace orbidate::forms {
namespace {

constexpr char kGridClass[] = "OrbidateStringGrid";

// Two 250-pixel columns, 22-pixel rows, one-pixel lines.
constexpr int kColumnWidth = 250;
constexpr int kRowHeight = 22;
constexpr int kLine = 1;
constexpr int kRowPitch = kRowHeight + kLine;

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
  HWND window = CreateAttached(WS_EX_CLIENTEDGE, kGridClass, "",
                               WS_CHILD | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN | shown, c.left,
                               c.top, c.width, c.height, parent, id);
  if (window != nullptr) UpdateScrollBars();
  return window;
}

void StringGrid::Sync() {
  UpdateScrollBars();
  InvalidateRect(hwnd_, nullptr, FALSE);
}

int StringGrid::VisibleRows() const {
  RECT client;
  GetClientRect(hwnd_, &client);
  return std::max(1, static_cast<int>(client.bottom) / kRowPitch);
}

int StringGrid::Column1Left() const { return kColumnWidth + kLine - scrollX_; }

int StringGrid::RowAt(int y) const { return std::clamp(topRow_ + y / kRowPitch, 0, std::max(0, Rows() - 1)); }

void StringGrid::UpdateScrollBars() {
  RECT client;
  GetClientRect(hwnd_, &client);
  SCROLLINFO vertical{sizeof vertical, SIF_RANGE | SIF_PAGE | SIF_POS, 0, Rows() - 1,
                      static_cast<UINT>(VisibleRows()), 0, 0};
  topRow_ = std::clamp(topRow_, 0, std::max(0, Rows() - VisibleRows()));
  vertical.nPos = topRow_;
  SetScrollInfo(hwnd_, SB_VERT, &vertical, TRUE);
  const int total = 2 * kColumnWidth + 2 * kLine;
  scrollX_ = std::clamp(scrollX_, 0, std::max(0, total - static_cast<int>(client.right)));
  SCROLLINFO horizontal{sizeof horizontal, SIF_RANGE | SIF_PAGE | SIF_POS, 0, total - 1,
                        static_cast<UINT>(std::max<LONG>(1, client.right)), scrollX_, 0};
  SetScrollInfo(hwnd_, SB_HORZ, &horizontal, TRUE);
}

void StringGrid::Paint(HDC dc, const RECT& client) {
  const Control& c = Cells();
  const FontDesc font = EffectiveFont(form_, index_);
  HBRUSH white = CreateSolidBrush(ResolveColor(c.desc->color));
  FillRect(dc, &client, white);
  DeleteObject(white);
  HGDIOBJ oldFont = SelectObject(dc, fonts_.Get(font));
  SetBkMode(dc, TRANSPARENT);
  const bool focused = GetFocus() == hwnd_;
  const int low = std::min(anchor_, current_), high = std::max(anchor_, current_);
  const COLORREF lineColor = RGB(0xC0, 0xC0, 0xC0);
  const COLORREF fixedLine = RGB(0x80, 0x80, 0x80);
  const int col1 = Column1Left();
  for (int row = topRow_; row < Rows(); ++row) {
    const int top = (row - topRow_) * kRowPitch;
    if (top >= client.bottom) break;
    const auto& cells = c.cells[static_cast<std::size_t>(row)];
    // Column 1 first: the fixed column 0 covers it when scrolled left.
    RECT cell1{col1, top, col1 + kColumnWidth, top + kRowHeight};
    const bool selected = row >= low && row <= high;
    COLORREF background = ResolveColor(c.desc->color), text = ResolveColor(font.color);
    if (selected && !(row == current_ && !focused && low == high)) {
      background = GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
      text = focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text;
    }
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &cell1, brush);
    DeleteObject(brush);
    SetTextColor(dc, text);
    RECT inner{cell1.left + 2, cell1.top, cell1.right - 2, cell1.bottom};
    DrawTextA(dc, cells[1].data(), static_cast<int>(cells[1].size()), &inner,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (focused && row == current_) DrawFocusRect(dc, &cell1);
    RECT rightLine{cell1.right, top, cell1.right + kLine, top + kRowPitch};
    HBRUSH lines = CreateSolidBrush(lineColor);
    FillRect(dc, &rightLine, lines);
    RECT bottom1{cell1.left, cell1.bottom, cell1.right + kLine, cell1.bottom + kLine};
    FillRect(dc, &bottom1, lines);
    DeleteObject(lines);

    RECT cell0{0, top, kColumnWidth, top + kRowHeight};
    brush = CreateSolidBrush(ResolveColor(c.desc->color2));
    FillRect(dc, &cell0, brush);
    DeleteObject(brush);
    SetTextColor(dc, ResolveColor(font.color));
    inner = RECT{cell0.left + 2, cell0.top, cell0.right - 2, cell0.bottom};
    DrawTextA(dc, cells[0].data(), static_cast<int>(cells[0].size()), &inner,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    HBRUSH fixed = CreateSolidBrush(fixedLine);
    RECT line0{cell0.right, top, cell0.right + kLine, top + kRowPitch};
    FillRect(dc, &line0, fixed);
    RECT bottom0{0, cell0.bottom, cell0.right, cell0.bottom + kLine};
    FillRect(dc, &bottom0, fixed);
    DeleteObject(fixed);
  }
  SelectObject(dc, oldFont);
}

void StringGrid::PaintBuffered(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  const PaintBuffer buffer(dc, client);
  Paint(buffer.Dc(), client);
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
  const int top = (current_ - topRow_) * kRowPitch;
  const std::string& text = replacement != nullptr ? *replacement : Cells().cells[static_cast<std::size_t>(current_)][1];
  editingRow_ = current_;
  editor_ = CreateWindowExA(0, "EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, Column1Left() + 1,
                            top + 1, kColumnWidth - 2, kRowHeight - 2, hwnd_, nullptr, ModuleInstance(), nullptr);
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
    case WM_NCDESTROY:
      RemoveWindowSubclass(editor, EditorProc, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(editor, message, wParam, lParam);
}

LRESULT StringGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd_, &paint);
      if (dc != nullptr) PaintBuffered(dc);
      EndPaint(hwnd_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintBuffered(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_MOUSEWHEEL:
      Scroll(topRow_ - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3, scrollX_);
      return 0;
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
      if (GET_X_LPARAM(lParam) < kColumnWidth + kLine) return 0;  // the fixed column takes no selection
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
      if (GET_X_LPARAM(lParam) >= kColumnWidth + kLine) {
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
    default:
      break;
  }
  return DefaultMessage(message, wParam, lParam);
}

}  // namespace orbidate::forms
