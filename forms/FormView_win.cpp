// Forms as Win32 windows, shown modally (ModalLoop_win.h).
//
// The form and its panels are windows of our own class (FormContainer_win.h);
// edits, lists and push buttons are the system's controls, the flat glyph
// buttons owner-drawn buttons (FlatButton_win.h), the string grid a window
// class of ours (StringGrid_win.h). Controls are created in table order,
// which is also the Tab order. The view keeps the windows in step with the
// form and turns the controls' notifications into the form's events.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "canvas/GdiCanvas_win.h"
#include "forms/ControlNames.h"
#include "forms/FlatButton_win.h"
#include "forms/Form.h"
#include "forms/FormContainer_win.h"
#include "forms/FormFonts_win.h"
#include "forms/FormIcon_win.h"
#include "forms/FormPainter.h"
#include "forms/ModalLoop_win.h"
#include "forms/NamedAccessible_win.h"
#include "forms/PaintedControl_win.h"
#include "forms/StringGrid_win.h"
#include "forms/WindowText_win.h"
#include "plugin/ModuleInstance_win.h"

namespace orbidate::forms {
namespace {

constexpr int kListDropHeight = 220;

bool RegisterClasses() { return FormContainer::EnsureClass() && StringGrid::EnsureClass(); }

// Brings a window in front of the siblings it overlaps, and of no other:
// the z-order of child windows is also their Tab order, which must keep
// running from the top of the form to the bottom.
void RaiseOverOverlapping(HWND window) {
  RECT mine;
  GetWindowRect(window, &mine);
  for (HWND sibling = GetWindow(window, GW_HWNDFIRST); sibling != nullptr; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling == window) return;  // already in front of every overlapping one
    RECT theirs, common;
    GetWindowRect(sibling, &theirs);
    if (IntersectRect(&common, &mine, &theirs)) {
      HWND before = GetWindow(sibling, GW_HWNDPREV);
      SetWindowPos(window, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return;
    }
  }
}

class Win32View final : public FormView, public FormContainer::Owner, public ModalLoopClient {
 public:
  explicit Win32View(Form& form) : form_(form) { SetUpFormCanvas(canvas_); }
  ~Win32View() override { DestroyWindows(); }

  int RunModal() override;
  void EndModal() override { done_ = true; }
  void Changed(int index) override;
  void BringToTop() override {
    if (window_ != nullptr) BringWindowToTop(window_);
  }

 private:
  // FormContainer::Owner
  void ControlCommand(int id, int code, HWND control) override;
  void FormWindowGoing(HWND window) override;
  // ModalLoopClient
  HWND ModalWindow() const override { return window_; }
  bool ModalDone() const override { return done_; }
  void AfterMessage() override { UpdateDefaultButton(); }

  const Control& At(int index) const { return form_.Controls()[static_cast<std::size_t>(index)]; }
  HWND Container(int parent) const { return parent < 0 ? window_ : hwnds_[static_cast<std::size_t>(parent)]; }
  bool CreateWindows();
  void CreateControl(int index);
  void SyncControl(int index);
  void DestroyWindows();
  void PressDefaultButton();
  void UpdateDefaultButton();

  Form& form_;
  HWND window_ = nullptr;
  HWND owner_ = nullptr;
  HICON icon_ = nullptr;
  std::vector<HWND> hwnds_;
  // Our own windows' objects; they outlive the windows.
  std::vector<std::unique_ptr<FormContainer>> containers_;
  std::vector<std::unique_ptr<StringGrid>> grids_;
  FontCache fonts_;
  GdiCanvas canvas_;
  bool done_ = false;
  bool syncing_ = false;
  HWND lastFocus_ = nullptr;
};

int Win32View::RunModal() {
  done_ = false;
  owner_ = GetActiveWindow();
  const ActivationContext styles;
  INITCOMMONCONTROLSEX init{sizeof init, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&init);
  if (!RegisterClasses() || !CreateWindows()) {
    DestroyWindows();
    return kResultNone;
  }
  RunModalLoop(*this, owner_);
  DestroyWindows();
  return kResultNone;
}

bool Win32View::CreateWindows() {
  const FormDesc& desc = form_.Desc();
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT frame{0, 0, desc.clientWidth, desc.clientHeight};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int left = work.left + (work.right - work.left - width) / 2;
  const int top = work.top + (work.bottom - work.top - height) / 2;

  hwnds_.assign(form_.Controls().size(), nullptr);
  containers_.push_back(std::make_unique<FormContainer>(*this, form_, canvas_, -1));
  window_ = containers_.back()->Create(kExStyle, form_.Caption().c_str(), kStyle,
                                       RECT{left, top, left + width, top + height}, owner_, nullptr);
  if (window_ == nullptr) return false;
  icon_ = CreatePictureIcon(desc.icon, GetSystemMetrics(SM_CXSMICON));
  if (icon_ != nullptr) SendMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  for (std::size_t i = 0; i < form_.Controls().size(); ++i) CreateControl(static_cast<int>(i));
  // Groups brought to the front lie above their siblings in the given order.
  std::vector<int> fronts;
  for (std::size_t i = 0; i < hwnds_.size(); ++i) {
    if (hwnds_[i] != nullptr && form_.Controls()[i].zOrder > 0) fronts.push_back(static_cast<int>(i));
  }
  std::sort(fronts.begin(), fronts.end(), [&](int a, int b) { return At(a).zOrder < At(b).zOrder; });
  for (int i : fronts) RaiseOverOverlapping(hwnds_[static_cast<std::size_t>(i)]);
  return true;
}

void Win32View::CreateControl(int index) {
  const Control& c = At(index);
  HWND parent = Container(c.parent);
  if (parent == nullptr) return;
  const DWORD shown = c.visible ? WS_VISIBLE : 0;
  const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index));
  HWND window = nullptr;
  switch (c.kind()) {
    case Kind::Panel:
      containers_.push_back(std::make_unique<FormContainer>(*this, form_, canvas_, index));
      // Clipped by its siblings: a control in front of a group (a grid over
      // the lower part of its caption row) is not painted over by it.
      window = containers_.back()->Create(WS_EX_CONTROLPARENT, "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | shown,
                                          RECT{c.left, c.top, c.left + c.width, c.top + c.height}, parent, id);
      break;
    case Kind::LabeledEdit:
      window = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", c.text.c_str(), WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | shown,
                               c.left, c.top, c.width, c.height, parent, id, ModuleInstance(), nullptr);
      break;
    case Kind::ComboBox:
      window = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | shown, c.left,
                               c.top, c.width, kListDropHeight, parent, id, ModuleInstance(), nullptr);
      break;
    case Kind::Button:
      window = CreateWindowExA(
          0, "BUTTON", c.caption.c_str(),
          WS_CHILD | WS_TABSTOP | shown | ((c.desc->flags & kDefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), c.left,
          c.top, c.width, c.height, parent, id, ModuleInstance(), nullptr);
      break;
    case Kind::GlyphButton:
      window = CreateFlatButton(parent, id, GlyphButtonName(form_, index, UserInterfaceLanguage()).c_str(), shown,
                                RECT{c.left, c.top, c.left + c.width, c.top + c.height});
      break;
    case Kind::StringGrid:
      grids_.push_back(std::make_unique<StringGrid>(form_, index, fonts_, canvas_));
      window = grids_.back()->Create(parent, id);
      // In front of its caption row, whose lower part it covers.
      if (window != nullptr) RaiseOverOverlapping(window);
      break;
    default: return;  // painted by its container
  }
  hwnds_[static_cast<std::size_t>(index)] = window;
  if (window == nullptr) return;
  // Their captions are painted by the container: named for screen readers.
  if (c.kind() == Kind::LabeledEdit || c.kind() == Kind::ComboBox) NameSystemControl(window, FieldName(form_, index));
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(EffectiveFont(form_, index))), FALSE);
  syncing_ = true;
  if (c.kind() == Kind::ComboBox) {
    SendMessageA(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), c.height - 6);
    for (const std::string& item : c.items)
      SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageA(window, CB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
  }
  syncing_ = false;
}

void Win32View::SyncControl(int index) {
  const Control& c = At(index);
  HWND window = hwnds_[static_cast<std::size_t>(index)];
  syncing_ = true;
  const int height = c.kind() == Kind::ComboBox ? kListDropHeight : c.height;
  SetWindowPos(window, nullptr, c.left, c.top, c.width, height, SWP_NOACTIVATE | SWP_NOZORDER);
  if (c.zOrder > 0) RaiseOverOverlapping(window);
  ShowWindow(window, c.visible ? SW_SHOWNA : SW_HIDE);
  switch (c.kind()) {
    case Kind::LabeledEdit:
      if (WindowTextOf(window) != c.text) SetWindowTextA(window, c.text.c_str());
      break;
    case Kind::Button:
      if (WindowTextOf(window) != c.caption) SetWindowTextA(window, c.caption.c_str());
      break;
    case Kind::ComboBox:
      if (SendMessageA(window, CB_GETCOUNT, 0, 0) != static_cast<LRESULT>(c.items.size())) {
        SendMessageA(window, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : c.items) {
          SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
      }
      SendMessageA(window, CB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
      break;
    case Kind::StringGrid:
      for (auto& grid : grids_) {
        if (grid->Handle() == window) grid->Sync();
      }
      break;
    default: InvalidateRect(window, nullptr, FALSE); break;
  }
  syncing_ = false;
}

void Win32View::Changed(int index) {
  if (window_ == nullptr) return;
  if (index < 0) {
    SetWindowTextA(window_, form_.Caption().c_str());
    return;
  }
  if (hwnds_[static_cast<std::size_t>(index)] != nullptr) SyncControl(index);
  // Its container paints it, or (for an edit) its label.
  if (HWND container = Container(At(index).parent)) InvalidateRect(container, nullptr, FALSE);
}

void Win32View::DestroyWindows() {
  for (auto& grid : grids_) grid->ForgetEditor();
  if (window_ != nullptr) {
    HWND window = window_;
    window_ = nullptr;
    DestroyWindow(window);
  }
  if (icon_ != nullptr) {
    DestroyIcon(icon_);
    icon_ = nullptr;
  }
  hwnds_.clear();
}

// As in a dialog, a focused push button wears the default frame, and
// the form's default button wears it whenever no push button has focus.
void Win32View::UpdateDefaultButton() {
  HWND focus = GetFocus();
  if (focus == lastFocus_ || window_ == nullptr) return;
  lastFocus_ = focus;
  int focusedButton = -1;
  for (std::size_t i = 0; i < hwnds_.size(); ++i) {
    if (hwnds_[i] != nullptr && hwnds_[i] == focus && At(static_cast<int>(i)).kind() == Kind::Button) {
      focusedButton = static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < hwnds_.size(); ++i) {
    const Control& c = At(static_cast<int>(i));
    if (hwnds_[i] == nullptr || c.kind() != Kind::Button) continue;
    const bool isDefault =
        focusedButton >= 0 ? static_cast<int>(i) == focusedButton : (c.desc->flags & kDefaultButton) != 0;
    SendMessageA(hwnds_[i], BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

void Win32View::PressDefaultButton() {
  // Enter on a focused push button presses that button, as in a dialog.
  HWND focus = GetFocus();
  for (std::size_t i = 0; i < hwnds_.size(); ++i) {
    if (focus != nullptr && hwnds_[i] == focus && form_.Controls()[i].kind() == Kind::Button) {
      form_.Fire(static_cast<int>(i), FormEvent::Click);
      return;
    }
  }
  const auto& controls = form_.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if ((controls[i].desc->flags & kDefaultButton) && form_.Showing(static_cast<int>(i))) {
      form_.Fire(static_cast<int>(i), FormEvent::Click);
      return;
    }
  }
}

void Win32View::ControlCommand(int id, int code, HWND control) {
  if (control == nullptr || id < kFirstControlId) {
    // Enter from IsDialogMessage presses the default button; Escape is bound
    // to no button.
    if (id == IDOK) PressDefaultButton();
    return;
  }
  const int index = id - kFirstControlId;
  if (index >= static_cast<int>(hwnds_.size())) return;
  switch (At(index).kind()) {
    case Kind::Button:
    case Kind::GlyphButton:
      if (code == BN_CLICKED) form_.Fire(index, FormEvent::Click);
      break;
    case Kind::LabeledEdit:
      if (code == EN_CHANGE && !syncing_) form_.UserSetText(index, WindowTextOf(control));
      break;
    case Kind::ComboBox:
      if (code == CBN_SELCHANGE && !syncing_) {
        form_.UserSelect(index, static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0)));
      }
      break;
    default: break;
  }
}

void Win32View::FormWindowGoing(HWND window) {
  if (window != window_) return;
  window_ = nullptr;
  done_ = true;
}

}  // namespace

std::unique_ptr<FormView> CreateFormView(Form& form) { return std::make_unique<Win32View>(form); }

}  // namespace orbidate::forms
