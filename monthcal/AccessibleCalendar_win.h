// The calendar's IAccessible: a thin COM face over CalendarAccessibleTree.
// Every call builds the tree afresh from the source (the calendar control),
// so the answers always match what is drawn. The object is reference
// counted and may outlive the window: a client can hold it after the window
// has gone, and is then answered CO_E_OBJNOTCONNECTED; it keeps the
// plug-in's code loaded until its last Release (ModuleHold), also when the
// host has unloaded the library meanwhile.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string>

#include "monthcal/CalendarAccessibleTree.h"
#include "plugin/ModuleHold_win.h"
#include "plugin/OleaccLibrary_win.h"

namespace orbidate {

// What the object reads and asks of the calendar control.
class AccessibleCalendarSource {
 public:
  virtual HWND AccessibleWindow() = 0;
  virtual const MonthCalendar& AccessibleCalendarState() = 0;
  // The layout for the window's current size, DPI and state.
  virtual const CalendarLayout& AccessibleLayout() = 0;
  virtual const LongDateNamer& AccessibleDateNamer() = 0;
  // The calendar's value: the text of its selected dates.
  virtual std::string AccessibleValue() = 0;
  // Does later, from the window's own message loop, what a click on the
  // target does.
  virtual void RequestDefaultAction(const CalendarHit& target) = 0;

 protected:
  ~AccessibleCalendarSource() = default;
};

class AccessibleCalendar final : public IAccessible {
 public:
  // Created with one reference, the caller's.
  AccessibleCalendar(AccessibleCalendarSource& source, const OleaccLibrary& library);
  // From now on every call fails: the window is gone.
  void Disconnect() { source_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch: no type information; clients use the vtable.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

 private:
  ~AccessibleCalendar() = default;
  // Runs `body` with the tree of the moment and the child the VARIANT
  // names (kAccessibleSelf for CHILDID_SELF); the failure code when the
  // window is gone or no such child exists.
  template <class Body>
  HRESULT WithChild(const VARIANT& child, Body&& body);
  template <class Body>
  HRESULT WithTree(Body&& body);
  HRESULT Text(const std::string& text, BSTR* out) const;

  ModuleHold hold_;  // our code stays while a client holds the object
  LONG references_ = 1;
  AccessibleCalendarSource* source_;
  const OleaccLibrary& library_;
};

}  // namespace orbidate
