// The authoring host's page as the picture tests play it: one top-level
// window with rectangles known by name, the host's callbacks, and the plug-in
// (loaded from its file, or linked into the test program: the same entry
// points either way) driven through nbExecAction and real mouse messages at
// the places the calendar names.
//
// The clock the calendars read is fixed at 13 November 2019 (a month of six
// rows) in every module the stage drives, so that a scene is the same
// picture whenever it runs.
#pragma once

#include <windows.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "pictures/Scenes.h"
#include "support/ImportPatch.h"
#include "support/TestHost.h"

namespace orbidate::pictures {

inline constexpr std::chrono::year_month_day kToday{std::chrono::year(2019), std::chrono::November,
                                                    std::chrono::day(13)};

// The linked plug-in's entry points.
wintest::EntryPoints LinkedEntryPoints();

// Makes every module given read kToday from GetLocalTime.
class FixedClock {
 public:
  explicit FixedClock(HMODULE module);

 private:
  wintest::ImportPatch patch_;
};

// The plug-ins on the page are numbered in the order given; every one is
// registered with the same host, and the calendars of each live in
// rectangles of their own.
class Stage {
 public:
  explicit Stage(std::vector<wintest::EntryPoints> plugins);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // A rectangle of that name at (x, y) of the page, made or moved there.
  HWND PlaceRectangle(const std::string& name, int x, int y, int width, int height);
  HWND Rectangle(const std::string& name) const;
  // Makes the page at least this large (client area).
  void Fit(int width, int height);
  HWND Page() const { return page_; }

  bool Exec(int id, const std::string& rectangle, const std::vector<std::string>& texts, std::size_t plugin = 0);
  // The calendar control in the rectangle, null when there is none.
  HWND Control(const std::string& rectangle) const;
  // Makes the scene's calendar in the rectangle, placed at (x, y), and
  // performs its gestures. `shown` gives the month the calendar shows, for
  // the days of gestures; false when a step could not be taken.
  bool Play(const Scene& scene, const std::string& rectangle, int x, int y,
            const std::function<std::chrono::year_month()>& shown, std::size_t plugin = 0);
  // One gesture on the calendar of the rectangle.
  bool Perform(const std::string& rectangle, const Gesture& gesture, std::chrono::year_month shown);

  wintest::TestHost& Host() { return host_; }

 private:
  std::vector<wintest::EntryPoints> plugins_;
  wintest::TestHost host_;
  HWND page_ = nullptr;
  std::map<std::string, HWND> rectangles_;
};

}  // namespace orbidate::pictures
