#include "host/CalendarLook_win.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "host/AccessibleValues_win.h"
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

  // The colour most pixels of the middle of the place have: the fill of a
  // selected day.
  std::optional<std::uint32_t> Fill(const RECT& place) const {
    std::map<std::uint32_t, int> counts;
    Visit(Middle(place), [&](std::uint32_t colour, LONG, LONG) { ++counts[colour]; });
    return MostFrequent(counts);
  }
  // What is written on the place: the most frequent colour of its middle
  // (where a centred text lies, inside any frame) that is not its
  // background, nor |fill|. A pixel is background when its colour reaches
  // both ends of its row, or both ends of its column, within the place: a
  // plain background does, and so does a gradient, along its rows or
  // columns; a text seldom touches two opposite edges.
  std::optional<std::uint32_t> Ink(const RECT& place, std::optional<std::uint32_t> fill = {}) const {
    const RECT clipped{std::max(place.left, area_.left), std::max(place.top, area_.top),
                       std::min(place.right, area_.right), std::min(place.bottom, area_.bottom)};
    if (clipped.right <= clipped.left || clipped.bottom <= clipped.top) return std::nullopt;
    std::map<std::uint32_t, int> counts;
    Visit(Middle(clipped), [&](std::uint32_t colour, LONG x, LONG y) {
      const bool row = Colour(clipped.left, y) == colour && Colour(clipped.right - 1, y) == colour;
      const bool column = Colour(x, clipped.top) == colour && Colour(x, clipped.bottom - 1) == colour;
      if (!row && !column && colour != fill) ++counts[colour];
    });
    return MostFrequent(counts);
  }

 private:
  static RECT Middle(const RECT& place) {
    const LONG w = place.right - place.left, h = place.bottom - place.top;
    return {place.left + w / 4, place.top + h / 4, place.right - w / 4, place.bottom - h / 4};
  }
  // The colour of a pixel on the screen, as red << 16 | green << 8 | blue.
  std::uint32_t Colour(LONG x, LONG y) const {
    const std::size_t at = (static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(image_->width) +
                            static_cast<std::size_t>(x - area_.left)) *
                           3;
    return static_cast<std::uint32_t>(image_->rgb[at]) << 16 | static_cast<std::uint32_t>(image_->rgb[at + 1]) << 8 |
           image_->rgb[at + 2];
  }
  // Calls |visit| with the colour and the place of each pixel of the place
  // that the picture holds.
  template <class F>
  void Visit(const RECT& place, F visit) const {
    if (!image_) return;
    const LONG left = std::max(place.left, area_.left), right = std::min(place.right, area_.right);
    const LONG top = std::max(place.top, area_.top), bottom = std::min(place.bottom, area_.bottom);
    for (LONG y = top; y < bottom; ++y) {
      for (LONG x = left; x < right; ++x) visit(Colour(x, y), x, y);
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

std::string ColourText(std::optional<std::uint32_t> colour) {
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
                  ColourText(picture.Ink(calendar.Child(kMonthNameChild)->place)));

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
  for (LONG column = 0; column < kColumns; ++column)
    weekdays += " " + Quoted(calendar.Child(kFirstWeekdayChild + column)->name);
  lines.push_back(weekdays + " in " + ColourText(picture.Ink(calendar.Child(kFirstWeekdayChild)->place)));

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
    const std::string which = selected.size() == 1
                                  ? Quoted(selected.front()->name)
                                  : std::to_string(selected.size()) + " days, " + Quoted(selected.front()->name) +
                                        " to " + Quoted(selected.back()->name) + ",";
    const auto fill = picture.Fill(selected.front()->place);
    lines.push_back("  selected " + which + " in " + ColourText(picture.Ink(selected.front()->place, fill)) + " on " +
                    ColourText(fill));
  }
  if (offColumns.empty()) {
    lines.push_back("  days off none");
  } else {
    std::string line = "  days off under";
    for (LONG column : offColumns) line += " " + Quoted(calendar.Child(kFirstWeekdayChild + column)->name);
    lines.push_back(line + (dayOff != nullptr ? " in " + ColourText(picture.Ink(dayOff->place)) : std::string()));
  }
  if (other != nullptr) lines.push_back("  other days in " + ColourText(picture.Ink(other->place)));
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
