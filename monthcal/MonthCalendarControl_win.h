// The window that shows a MonthCalendar: paints it double-buffered through
// the GDI canvas (a repaint that changes nothing copies the buffer again
// while it holds the calendar's latest picture), turns mouse messages into the calendar's mouse calls,
// shows the browse buttons' hints as tooltips, follows the window's DPI and
// answers assistive technology (CalendarAccessibility).
// The tooltip window is made when the pointer first comes over a browse
// button: under Wine every popup window is a window of the X server, which
// would cost a calendar that is never pointed at more than the rest of its
// creation.
// The window owns this object; it goes with the window (WindowThunk).
//
// Besides the C++ calls, the window answers three messages of its own, so
// that tests and tools can find where to click:
//   kCalendarGetDayRect      wParam: DayNumber, lParam: RECT*; TRUE when the grid shows the day
//   kCalendarGetPartRect     wParam: CalendarPart, lParam: RECT*; TRUE when the part has a place
//   kCalendarGetListItemRect wParam: item (0 = first), lParam: RECT*; TRUE while a list shows it
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "canvas/BackBuffer_win.h"
#include "canvas/GdiCanvas_win.h"
#include "monthcal/CalendarAccessibility_win.h"
#include "monthcal/CalendarLayout.h"
#include "monthcal/MonthCalendar.h"
#include "plugin/WindowThunk_win.h"

namespace orbidate {

inline constexpr UINT kCalendarGetDayRect = WM_USER + 0x120;
inline constexpr UINT kCalendarGetPartRect = WM_USER + 0x121;
inline constexpr UINT kCalendarGetListItemRect = WM_USER + 0x122;

class MonthCalendarControl final : public WindowThunk<MonthCalendarControl> {
 public:
  // A child window of `parent`, filling nothing yet (the caller sizes it).
  // `calendar` and `outer` must outlive the window. The control's messages
  // count as messages of `outer` (the calendar form), which is thus never
  // released under one of them. Null on failure.
  static MonthCalendarControl* Create(HWND parent, MonthCalendar& calendar, MessageDepth* outer);

  // The layout for the current size, fonts and state.
  const CalendarLayout& Layout();
  std::optional<RECT> DayRect(DayNumber day);
  // Paints the whole calendar into a DC (also WM_PRINTCLIENT).
  void PaintTo(HDC dc);
  int Dpi() const;
  // Assistive technology's view of the calendar.
  CalendarAccessibility& Accessibility() { return accessibility_; }
  // GDI objects held now for the calendars of the process (fonts, brushes,
  // pens and the off-screen buffer, all shared).
  std::size_t GdiObjects() const;
  // The window of the browse buttons' hints; null until the pointer first
  // came over one of them.
  HWND Tooltip() const { return tooltip_; }

 private:
  friend class WindowThunk<MonthCalendarControl>;
  MonthCalendarControl(MonthCalendar& calendar, MessageDepth* outer);
  // The window owns the control: it goes once the window is gone and no
  // message runs on it any more.
  ~MonthCalendarControl() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OutermostMessageReturned() noexcept override;
  void OnCreate();
  void OnPaint();
  void OnSystemChange();
  void OnMouseLeave();
  void OnCaptureChanged();
  BOOL OnGetDayRect(DayNumber day, RECT* answer);
  BOOL OnGetPartRect(CalendarPart part, RECT* answer);
  BOOL OnGetListItemRect(WPARAM item, RECT* answer);
  void OnDestroy();
  void OnNcDestroy();
  void OnButtonDown(MouseButton button, WPARAM wParam, LPARAM lParam);
  void OnLeftButtonUp(WPARAM wParam, LPARAM lParam);
  void OnMouseMove(WPARAM wParam, LPARAM lParam);
  void CreateTooltips();
  void UpdateTooltips();
  void RelayToTooltip(UINT message, WPARAM wParam, LPARAM lParam);

  MonthCalendar& calendar_;
  HWND tooltip_ = nullptr;
  GdiCanvas canvas_;
  CalendarLayout layout_;
  std::uint64_t layoutRevision_ = ~std::uint64_t{0};
  BackBuffer buffer_;
  // The picture of the latest paint, for the layout of now (0: none); the
  // buffer may still hold it.
  std::uint64_t picture_ = 0;
  // The window's creation has returned: from then on the object goes with
  // its window. A creation that fails after the window's first messages
  // (WM_NCDESTROY included) leaves the object to Create, which frees it.
  bool made_ = false;
  bool trackingLeave_ = false;
  bool releasingCapture_ = false;
  CalendarAccessibility accessibility_{*this, calendar_};
};

// The DPI of a window: GetDpiForWindow where the system has it, the
// screen's otherwise.
int WindowDpi(HWND hwnd);

}  // namespace orbidate
