#include "forms/NamedAccessible_win.h"

#include <commctrl.h>
#include <oleacc.h>

#include <new>
#include <utility>

#include "plugin/Boundary.h"
#include "plugin/ComReference_win.h"
#include "plugin/ModuleHold_win.h"
#include "plugin/OleaccLibrary_win.h"

namespace orbidate::forms {
namespace {

constexpr UINT_PTR kSubclassId = 0x4E41;  // "NA"
constexpr GUID kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kIidDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The system's object of the control with our name on the control itself;
// everything else is the system's answer.
class NamedAccessible final : public IAccessible {
 public:
  NamedAccessible(ComReference<IAccessible> inner, std::wstring name)
      : inner_(std::move(inner)), name_(std::move(name)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (InlineIsEqualGUID(riid, kIidUnknown) || InlineIsEqualGUID(riid, kIidDispatch) ||
        InlineIsEqualGUID(riid, kAccessibleInterfaceId)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // Other interfaces (IEnumVARIANT, IOleWindow ...) are the system's.
    return inner_->QueryInterface(riid, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return inner_->GetTypeInfo(i, l, t); }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override {
    return inner_->GetIDsOfNames(r, n, c, l, d);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e,
                                   UINT* a) override {
    return inner_->Invoke(d, r, l, f, p, v, e, a);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return inner_->get_accParent(p); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* c) override { return inner_->get_accChildCount(c); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override { return inner_->get_accChild(c, d); }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (name == nullptr) return E_POINTER;
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return inner_->get_accName(child, name);
    *name = OleaccLibrary_Alloc(name_);
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override { return inner_->get_accValue(c, v); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT c, BSTR* d) override { return inner_->get_accDescription(c, d); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* r) override { return inner_->get_accRole(c, r); }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override { return inner_->get_accState(c, s); }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override { return inner_->get_accHelp(c, h); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, LONG* t) override {
    return inner_->get_accHelpTopic(f, c, t);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override {
    return inner_->get_accKeyboardShortcut(c, k);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* c) override { return inner_->get_accFocus(c); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* c) override { return inner_->get_accSelection(c); }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override {
    return inner_->get_accDefaultAction(c, a);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG f, VARIANT c) override { return inner_->accSelect(f, c); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* l, LONG* t, LONG* w, LONG* h, VARIANT c) override {
    return inner_->accLocation(l, t, w, h, c);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG d, VARIANT s, VARIANT* e) override { return inner_->accNavigate(d, s, e); }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* c) override { return inner_->accHitTest(x, y, c); }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override { return inner_->accDoDefaultAction(c); }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override { return inner_->put_accName(c, n); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override { return inner_->put_accValue(c, v); }

 private:
  ~NamedAccessible() = default;
  static BSTR OleaccLibrary_Alloc(const std::wstring& text) {
    const OleaccLibrary* library = LoadOleacc();
    return library != nullptr ? library->sysAllocStringLen(text.data(), static_cast<UINT>(text.size())) : nullptr;
  }

  ModuleHold hold_;  // our code stays while a client holds the object
  LONG references_ = 1;
  ComReference<IAccessible> inner_;
  std::wstring name_;
};

LRESULT AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, const std::wstring& name) {
  const OleaccLibrary* library = LoadOleacc();
  if (library == nullptr) return DefSubclassProc(control, WM_GETOBJECT, wParam, lParam);
  std::wstring copy = name;  // may throw: before anything is held
  IAccessible* made = nullptr;
  const HRESULT creation = library->createStdAccessibleObject(control, OBJID_CLIENT, kAccessibleInterfaceId,
                                                              reinterpret_cast<void**>(&made));
  ComReference<IAccessible> inner(SUCCEEDED(creation) ? made : nullptr);
  if (!inner) return DefSubclassProc(control, WM_GETOBJECT, wParam, lParam);
  const ComReference<NamedAccessible> named(new (std::nothrow) NamedAccessible(std::move(inner), std::move(copy)));
  if (!named) return DefSubclassProc(control, WM_GETOBJECT, wParam, lParam);
  // The client takes a reference of its own; ours goes with `named`.
  const LRESULT result = library->lresultFromObject(kAccessibleInterfaceId, wParam, named.get());
  return FAILED(static_cast<HRESULT>(result)) ? 0 : result;
}

LRESULT CALLBACK NamedControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);

LRESULT OnGetObject(HWND control, WPARAM wParam, LPARAM lParam, const std::wstring& name) {
  if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) {
    return DefSubclassProc(control, WM_GETOBJECT, wParam, lParam);
  }
  return AnswerGetObject(control, wParam, lParam, name);
}

LRESULT OnNcDestroy(HWND control, WPARAM wParam, LPARAM lParam, std::wstring* name) {
  RemoveWindowSubclass(control, NamedControlProc, kSubclassId);
  delete name;
  return DefSubclassProc(control, WM_NCDESTROY, wParam, lParam);
}

LRESULT CALLBACK NamedControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  return AtBoundary<LRESULT>(0, [&]() -> LRESULT {
    auto* name = reinterpret_cast<std::wstring*>(data);
    switch (message) {
      case WM_GETOBJECT: return OnGetObject(control, wParam, lParam, *name);
      case WM_NCDESTROY: return OnNcDestroy(control, wParam, lParam, name);
      default: return DefSubclassProc(control, message, wParam, lParam);
    }
  });
}

}  // namespace

bool NameSystemControl(HWND control, const std::string& name) {
  if (control == nullptr || name.empty()) return false;
  const int length = MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
  auto* wide = new (std::nothrow) std::wstring(static_cast<std::size_t>(std::max(0, length)), L'\0');
  if (wide == nullptr) return false;
  MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide->data(), length);
  if (!SetWindowSubclass(control, NamedControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(wide))) {
    delete wide;
    return false;
  }
  return true;
}

}  // namespace orbidate::forms
