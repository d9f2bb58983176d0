#include "host/CalendarLook_win.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <type_traits>

#include "host/ScreenCapture_win.h"

namespace orbidate::host {
namespace {

// The calendar's children, as the plug-in numbers them for screen readers:
// the caption's month name, the seven weekday names, the 42 days, then the
// items of an open list.
constexpr LONG kMonthNameChild = 5;
constexpr LONG kFirstWeekdayChild = 7;
constexpr LONG kFirstDayChild = 14;
constexpr LONG kFirstListChild = 56;
constexpr int kColumns = 7;

struct Part {
  LONG id = 0;
  std::string name;
  std::string description;
  LONG state = 0;
  RECT place{};  // on the screen
  bool Visible() const { return (state & STATE_SYSTEM_INVISIBLE) == 0; }
  bool Selected() const { return (state & STATE_SYSTEM_SELECTED) != 0; }
};

std::string Narrow(BSTR text) {
  if (text == nullptr) return {};
  const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(std::max(0, length - 1)), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, result.data(), length, nullptr, nullptr);
  SysFreeString(text);
  return result;
}

VARIANT ChildId(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// The calendar's accessible object and its parts, read once.
class AccessibleCalendar {
 public:
  explicit AccessibleCalendar(HWND control) {
    // The host asks as a screen reader would, from an apartment of its own.
    static const HRESULT initialized = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)initialized;
    IAccessible* object = nullptr;
    if (AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&object)) != S_OK ||
        object == nullptr) {
      return;
    }
    BSTR caption = nullptr;
    const VARIANT self = ChildId(CHILDID_SELF);
    object->get_accName(self, &caption);
    name_ = Narrow(caption);
    LONG count = 0;
    object->get_accChildCount(&count);
    for (LONG id = 1; id <= count; ++id) {
      const VARIANT child = ChildId(id);
      Part part;
      part.id = id;
      BSTR text = nullptr;
      if (object->get_accName(child, &text) == S_OK) part.name = Narrow(text);
      text = nullptr;
      if (object->get_accDescription(child, &text) == S_OK) part.description = Narrow(text);
      VARIANT state;
      VariantInit(&state);
      if (object->get_accState(child, &state) == S_OK && state.vt == VT_I4) part.state = state.lVal;
      LONG left = 0, top = 0, width = 0, height = 0;
      object->accLocation(&left, &top, &width, &height, child);
      part.place = {left, top, left + width, top + height};
      parts_.push_back(part);
    }
    object->Release();
    answered_ = true;
  }

  bool Answered() const { return answered_; }
  const std::string& Name() const { return name_; }
  const Part* Child(LONG id) const {
    return id >= 1 && id <= static_cast<LONG>(parts_.size()) ? &parts_[static_cast<std::size_t>(id - 1)] : nullptr;
  }
  const std::vector<Part>& Parts() const { return parts_; }

 private:
  bool answered_ = false;
  std::string name_;
  std::vector<Part> parts_;
};

// The screen under the calendar.
class Picture {
 public:
  explicit Picture(HWND control) {
    GetWindowRect(control, &area_);
    image_ = CaptureScreen(area_);
  }
  bool Taken() const { return image_.has_value(); }

  // The colour most pixels of the place have: its background.
  std::optional<std::uint32_t> Fill(const RECT& place) const {
    std::map<std::uint32_t, int> counts;
    Visit(place, [&](std::uint32_t colour) { ++counts[colour]; });
    return MostFrequent(counts);
  }
  // What is written on the place: the most frequent colour of its middle
  // (where a centred text lies, inside any frame) other than its background
  // and than every colour just around it (a background running past the
  // place, even a gradient, shows there; the text does not).
  std::optional<std::uint32_t> Ink(const RECT& place) const {
    const LONG w = place.right - place.left, h = place.bottom - place.top;
    std::map<std::uint32_t, int> counts;
    Visit({place.left + w / 4, place.top + h / 4, place.right - w / 4, place.bottom - h / 4},
          [&](std::uint32_t colour) { ++counts[colour]; });
    const RECT around{place.left - 1, place.top - 1, place.right + 1, place.bottom + 1};
    Visit(around, [&](std::uint32_t colour, bool onRing) {
      if (onRing) counts.erase(colour);
    });
    if (const auto fill = Fill(place)) counts.erase(*fill);
    return MostFrequent(counts);
  }

 private:
  // Calls |visit| with each pixel's colour of the place on the screen that
  // the picture holds, and whether it lies on the place's outermost ring.
  template <class F>
  void Visit(const RECT& place, F visit) const {
    if (!image_) return;
    const LONG left = std::max(place.left, area_.left), right = std::min(place.right, area_.right);
    const LONG top = std::max(place.top, area_.top), bottom = std::min(place.bottom, area_.bottom);
    for (LONG y = top; y < bottom; ++y) {
      for (LONG x = left; x < right; ++x) {
        const std::size_t at =
            (static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(image_->width) +
             static_cast<std::size_t>(x - area_.left)) *
            3;
        const std::uint32_t colour = static_cast<std::uint32_t>(image_->rgb[at]) << 16 |
                                     static_cast<std::uint32_t>(image_->rgb[at + 1]) << 8 | image_->rgb[at + 2];
        if constexpr (std::is_invocable_v<F, std::uint32_t, bool>) {
          visit(colour, x == place.left || x == place.right - 1 || y == place.top || y == place.bottom - 1);
        } else {
          visit(colour);
        }
      }
    }
  }
  static std::optional<std::uint32_t> MostFrequent(const std::map<std::uint32_t, int>& counts) {
    std::optional<std::uint32_t> best;
    int most = 0;
    for (const auto& [colour, count] : counts) {  // ties: the lowest value, in map order
      if (count > most) {
        best = colour;
        most = count;
      }
    }
    return best;
  }

  RECT area_{};
  std::optional<RgbImage> image_;
};

std::string Colour(std::optional<std::uint32_t> colour) {
  if (!colour) return "nothing";
  return std::to_string(*colour >> 16) + "," + std::to_string((*colour >> 8) & 0xFF) + "," +
         std::to_string(*colour & 0xFF);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

HWND CalendarControlIn(HWND rectangle) {
  HWND window = rectangle == nullptr ? nullptr : GetWindow(rectangle, GW_CHILD);
  while (window != nullptr) {
    HWND inner = GetWindow(window, GW_CHILD);
    if (inner == nullptr) break;
    window = inner;
  }
  return window;
}

std::vector<std::string> DescribeCalendar(HWND control) {
  const AccessibleCalendar calendar(control);
  if (!calendar.Answered() || calendar.Child(kFirstListChild - 1) == nullptr) {
    return {"  the calendar does not answer as a month view"};
  }
  const Picture picture(control);
  if (!picture.Taken()) return {"  the screen cannot be read"};
  std::vector<std::string> lines;
  lines.push_back("  caption " + Quoted(calendar.Name()) + " in " +
                  Colour(picture.Ink(calendar.Child(kMonthNameChild)->place)));

  std::vector<const Part*> listItems;
  for (const Part& part : calendar.Parts()) {
    if (part.id >= kFirstListChild && part.Visible()) listItems.push_back(&part);
  }
  if (!listItems.empty()) {
    std::string line = "  list";
    for (const Part* item : listItems) line += " " + Quoted(item->name) + (item->Selected() ? " (current)" : "");
    lines.push_back(line);
    return lines;
  }

  std::string weekdays = "  weekdays";
  for (LONG column = 0; column < kColumns; ++column) weekdays += " " + Quoted(calendar.Child(kFirstWeekdayChild + column)->name);
  lines.push_back(weekdays + " in " + Colour(picture.Ink(calendar.Child(kFirstWeekdayChild)->place)));

  std::vector<const Part*> selected;
  std::set<LONG> offColumns;
  const Part* dayOff = nullptr;
  const Part* other = nullptr;
  for (LONG id = kFirstDayChild; id < kFirstListChild; ++id) {
    const Part& day = *calendar.Child(id);
    const bool off = day.description == "Day off";
    // Days of the neighbouring months are described by the browse hints.
    const bool shownMonth = off || day.description.empty();
    if (day.Selected()) selected.push_back(&day);
    if (off) offColumns.insert((id - kFirstDayChild) % kColumns);
    if (off && !day.Selected() && dayOff == nullptr) dayOff = &day;
    if (shownMonth && !off && !day.Selected() && other == nullptr) other = &day;
  }
  if (selected.empty()) {
    lines.push_back("  selected nothing");
  } else {
    const std::string which = selected.size() == 1 ? Quoted(selected.front()->name)
                                                   : std::to_string(selected.size()) + " days, " +
                                                         Quoted(selected.front()->name) + " to " +
                                                         Quoted(selected.back()->name) + ",";
    lines.push_back("  selected " + which + " in " + Colour(picture.Ink(selected.front()->place)) + " on " +
                    Colour(picture.Fill(selected.front()->place)));
  }
  if (offColumns.empty()) {
    lines.push_back("  days off none");
  } else {
    std::string line = "  days off under";
    for (LONG column : offColumns) line += " " + Quoted(calendar.Child(kFirstWeekdayChild + column)->name);
    lines.push_back(line + (dayOff != nullptr ? " in " + Colour(picture.Ink(dayOff->place)) : std::string()));
  }
  if (other != nullptr) lines.push_back("  other days in " + Colour(picture.Ink(other->place)));
  return lines;
}

std::optional<POINT> CalendarPartCentre(HWND control, const std::string& name) {
  const AccessibleCalendar calendar(control);
  for (const Part& part : calendar.Parts()) {
    if (part.name != name || !part.Visible()) continue;
    POINT centre{(part.place.left + part.place.right) / 2, (part.place.top + part.place.bottom) / 2};
    ScreenToClient(control, &centre);
    return centre;
  }
  return std::nullopt;
}

}  // namespace orbidate::host
