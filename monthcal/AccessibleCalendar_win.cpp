#include "monthcal/AccessibleCalendar_win.h"

#include <new>
#include <vector>

#include "monthcal/MonthCalendar.h"
#include "plugin/Boundary.h"

namespace orbidate {
namespace {

// The other interfaces' identities.
constexpr GUID kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kIidDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kIidEnumVariant = {0x00020404, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

bool SameId(REFIID a, const GUID& b) { return InlineIsEqualGUID(a, b) != 0; }

// The result code of a call that throws nothing but might meet a refused
// allocation: any failure comes out as E_OUTOFMEMORY.
template <class Body>
HRESULT Guarded(Body&& body) noexcept {
  return AtBoundary<HRESULT>(E_OUTOFMEMORY, static_cast<Body&&>(body));
}

void SetChildId(VARIANT* out, LONG id) {
  out->vt = VT_I4;
  out->lVal = id;
}

LONG RoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::ColumnHeader: return ROLE_SYSTEM_COLUMNHEADER;
    case AccessibleRole::Cell: return ROLE_SYSTEM_CELL;
    case AccessibleRole::ListItem: return ROLE_SYSTEM_LISTITEM;
    default: return ROLE_SYSTEM_CLIENT;
  }
}

LONG StatesOf(unsigned states) {
  static constexpr std::pair<unsigned, LONG> kStates[] = {
      {kAccessibleSelected, STATE_SYSTEM_SELECTED},     {kAccessibleFocused, STATE_SYSTEM_FOCUSED},
      {kAccessibleSelectable, STATE_SYSTEM_SELECTABLE}, {kAccessibleFocusable, STATE_SYSTEM_FOCUSABLE},
      {kAccessibleInvisible, STATE_SYSTEM_INVISIBLE},   {kAccessibleHasPopup, STATE_SYSTEM_HASPOPUP},
      {kAccessibleExpanded, STATE_SYSTEM_EXPANDED},     {kAccessibleCollapsed, STATE_SYSTEM_COLLAPSED},
      {kAccessibleReadOnly, STATE_SYSTEM_READONLY},     {kAccessibleHotTracked, STATE_SYSTEM_HOTTRACKED},
  };
  LONG result = 0;
  for (const auto& [ours, system] : kStates) {
    if (states & ours) result |= system;
  }
  return result;
}

std::optional<AccessibleDirection> DirectionOf(LONG navigation) {
  switch (navigation) {
    case NAVDIR_NEXT: return AccessibleDirection::Next;
    case NAVDIR_PREVIOUS: return AccessibleDirection::Previous;
    case NAVDIR_FIRSTCHILD: return AccessibleDirection::FirstChild;
    case NAVDIR_LASTCHILD: return AccessibleDirection::LastChild;
    case NAVDIR_LEFT: return AccessibleDirection::Left;
    case NAVDIR_RIGHT: return AccessibleDirection::Right;
    case NAVDIR_UP: return AccessibleDirection::Up;
    case NAVDIR_DOWN: return AccessibleDirection::Down;
    default: return std::nullopt;
  }
}

// The selected children, handed out when there are several.
class ChildEnumeration final : public IEnumVARIANT {
 public:
  explicit ChildEnumeration(std::vector<int> ids, std::size_t next = 0) : ids_(std::move(ids)), next_(next) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (SameId(riid, kIidUnknown) || SameId(riid, kIidEnumVariant)) {
      *object = static_cast<IEnumVARIANT*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* out, ULONG* fetched) override {
    if (out == nullptr) return E_POINTER;
    ULONG given = 0;
    for (; given < count && next_ < ids_.size(); ++given, ++next_) SetChildId(&out[given], ids_[next_]);
    if (fetched != nullptr) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    const std::size_t left = ids_.size() - next_;
    next_ += std::min<std::size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
    if (copy == nullptr) return E_POINTER;
    return Guarded([&]() -> HRESULT {
      *copy = new (std::nothrow) ChildEnumeration(ids_, next_);
      return *copy != nullptr ? S_OK : E_OUTOFMEMORY;
    });
  }

 private:
  ~ChildEnumeration() = default;
  ModuleHold hold_;
  LONG references_ = 1;
  std::vector<int> ids_;
  std::size_t next_;
};

}  // namespace

AccessibleCalendar::AccessibleCalendar(AccessibleCalendarSource& source, const OleaccLibrary& library)
    : source_(&source), library_(library) {}

HRESULT AccessibleCalendar::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (SameId(riid, kIidUnknown) || SameId(riid, kIidDispatch) || SameId(riid, kAccessibleInterfaceId)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleCalendar::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleCalendar::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT AccessibleCalendar::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}
HRESULT AccessibleCalendar::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}
HRESULT AccessibleCalendar::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleCalendar::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

template <class Body>
HRESULT AccessibleCalendar::WithTree(Body&& body) {
  return Guarded([&]() -> HRESULT {
    if (source_ == nullptr || !IsWindow(source_->AccessibleWindow())) return CO_E_OBJNOTCONNECTED;
    const CalendarAccessibleTree tree(source_->AccessibleCalendarState(), source_->AccessibleLayout(),
                                      source_->AccessibleDateNamer());
    return body(tree);
  });
}

template <class Body>
HRESULT AccessibleCalendar::WithChild(const VARIANT& child, Body&& body) {
  if (child.vt != VT_I4) return E_INVALIDARG;
  return WithTree([&](const CalendarAccessibleTree& tree) -> HRESULT {
    const int id = static_cast<int>(child.lVal);
    if (id == CHILDID_SELF) return body(tree, id, std::optional<AccessibleChild>{});
    auto found = tree.Child(id);
    if (!found) return E_INVALIDARG;
    return body(tree, id, std::move(found));
  });
}

HRESULT AccessibleCalendar::Text(const std::string& text, BSTR* out) const {
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return E_FAIL;
  BSTR result = library_.sysAllocStringLen(nullptr, static_cast<UINT>(length));
  if (result == nullptr) return E_OUTOFMEMORY;
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result, length);
  *out = result;
  return S_OK;
}

HRESULT AccessibleCalendar::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_POINTER;
  *parent = nullptr;
  return WithTree([&](const CalendarAccessibleTree&) -> HRESULT {
    return library_.createStdAccessibleObject(source_->AccessibleWindow(), OBJID_WINDOW, kIidDispatch,
                                              reinterpret_cast<void**>(parent));
  });
}

HRESULT AccessibleCalendar::get_accChildCount(LONG* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return WithTree([&](const CalendarAccessibleTree& tree) -> HRESULT {
    *count = tree.ChildCount();
    return S_OK;
  });
}

HRESULT AccessibleCalendar::get_accChild(VARIANT child, IDispatch** dispatch) {
  if (dispatch == nullptr) return E_POINTER;
  *dispatch = nullptr;
  return WithChild(child, [&](const CalendarAccessibleTree&, int id, const std::optional<AccessibleChild>&) {
    // Every child is a simple element of this object.
    return id == CHILDID_SELF ? E_INVALIDARG : S_FALSE;
  });
}

HRESULT AccessibleCalendar::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  return WithChild(child, [&](const CalendarAccessibleTree& tree, int, const std::optional<AccessibleChild>& c) {
    return Text(c ? c->name : tree.Name(), name);
  });
}

HRESULT AccessibleCalendar::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  *value = nullptr;
  return WithChild(child, [&](const CalendarAccessibleTree&, int, const std::optional<AccessibleChild>& c) {
    return c ? S_FALSE : Text(source_->AccessibleValue(), value);
  });
}

HRESULT AccessibleCalendar::get_accDescription(VARIANT child, BSTR* description) {
  if (description == nullptr) return E_POINTER;
  *description = nullptr;
  return WithChild(child, [&](const CalendarAccessibleTree&, int, const std::optional<AccessibleChild>& c) {
    return c ? Text(c->description, description) : S_FALSE;
  });
}

HRESULT AccessibleCalendar::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_POINTER;
  role->vt = VT_EMPTY;
  return WithChild(child, [&](const CalendarAccessibleTree&, int, const std::optional<AccessibleChild>& c) {
    SetChildId(role, c ? RoleOf(c->role) : ROLE_SYSTEM_CLIENT);
    return S_OK;
  });
}

HRESULT AccessibleCalendar::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_POINTER;
  state->vt = VT_EMPTY;
  return WithChild(child, [&](const CalendarAccessibleTree&, int, const std::optional<AccessibleChild>& c) {
    LONG states = 0;
    HWND hwnd = source_->AccessibleWindow();
    if (c) {
      states = StatesOf(c->states);
    } else {
      if (!IsWindowVisible(hwnd)) states |= STATE_SYSTEM_INVISIBLE;
      if (GetFocus() == hwnd) states |= STATE_SYSTEM_FOCUSED;
    }
    if (!IsWindowEnabled(hwnd)) states |= STATE_SYSTEM_UNAVAILABLE;
    SetChildId(state, states);
    return S_OK;
  });
}

HRESULT AccessibleCalendar::get_accHelp(VARIANT, BSTR* help) {
  if (help != nullptr) *help = nullptr;
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT AccessibleCalendar::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) {
  if (file != nullptr) *file = nullptr;
  if (topic != nullptr) *topic = 0;
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT AccessibleCalendar::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
  if (shortcut != nullptr) *shortcut = nullptr;
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT AccessibleCalendar::get_accFocus(VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  child->vt = VT_EMPTY;
  return WithTree([&](const CalendarAccessibleTree& tree) -> HRESULT {
    if (const auto focused = tree.FocusedChild()) {
      SetChildId(child, *focused);
    } else if (GetFocus() == source_->AccessibleWindow()) {
      SetChildId(child, CHILDID_SELF);
    } else {
      return S_FALSE;
    }
    return S_OK;
  });
}

HRESULT AccessibleCalendar::get_accSelection(VARIANT* children) {
  if (children == nullptr) return E_POINTER;
  children->vt = VT_EMPTY;
  return WithTree([&](const CalendarAccessibleTree& tree) -> HRESULT {
    std::vector<int> ids = tree.SelectedChildren();
    if (ids.empty()) return S_FALSE;
    if (ids.size() == 1) {
      SetChildId(children, ids.front());
      return S_OK;
    }
    auto* enumeration = new (std::nothrow) ChildEnumeration(std::move(ids));
    if (enumeration == nullptr) return E_OUTOFMEMORY;
    children->vt = VT_UNKNOWN;
    children->punkVal = enumeration;
    return S_OK;
  });
}

HRESULT AccessibleCalendar::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action == nullptr) return E_POINTER;
  *action = nullptr;
  return WithChild(child, [&](const CalendarAccessibleTree&, int, const std::optional<AccessibleChild>& c) {
    return c ? Text(c->defaultAction, action) : S_FALSE;
  });
}

HRESULT AccessibleCalendar::accSelect(LONG, VARIANT) {
  return source_ == nullptr ? CO_E_OBJNOTCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleCalendar::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
  *left = *top = *width = *height = 0;
  return WithChild(child, [&](const CalendarAccessibleTree&, int, const std::optional<AccessibleChild>& c) {
    HWND hwnd = source_->AccessibleWindow();
    RECT r{};
    if (c) {
      r = {c->target.rect.left, c->target.rect.top, c->target.rect.right, c->target.rect.bottom};
    } else {
      GetClientRect(hwnd, &r);
    }
    POINT origin{r.left, r.top};
    ClientToScreen(hwnd, &origin);
    *left = origin.x;
    *top = origin.y;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  });
}

HRESULT AccessibleCalendar::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_POINTER;
  end->vt = VT_EMPTY;
  const auto way = DirectionOf(direction);
  if (!way) return E_INVALIDARG;
  return WithChild(start, [&](const CalendarAccessibleTree& tree, int id, const std::optional<AccessibleChild>&) {
    const auto to = tree.Navigate(id, *way);
    if (!to) return S_FALSE;
    SetChildId(end, *to);
    return S_OK;
  });
}

HRESULT AccessibleCalendar::accHitTest(LONG x, LONG y, VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  child->vt = VT_EMPTY;
  return WithTree([&](const CalendarAccessibleTree& tree) -> HRESULT {
    POINT p{x, y};
    ScreenToClient(source_->AccessibleWindow(), &p);
    const auto id = tree.ChildAt({p.x, p.y});
    if (!id) return S_FALSE;
    SetChildId(child, *id);
    return S_OK;
  });
}

HRESULT AccessibleCalendar::accDoDefaultAction(VARIANT child) {
  return WithChild(child, [&](const CalendarAccessibleTree&, int, const std::optional<AccessibleChild>& c) {
    if (!c || c->defaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
    source_->RequestDefaultAction(c->target);
    return S_OK;
  });
}

HRESULT AccessibleCalendar::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleCalendar::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace orbidate
