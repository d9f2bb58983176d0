// The authoring host's window with its rectangle objects, as the tests play
// it: a top-level window, rectangles as static child windows known by name,
// and the answer to request 7 (the decimal handle of the named rectangle).
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "support/TestHost.h"

namespace orbidate::wintest {

// Runs the thread's queue a few times, as the host's message loop would
// between two script lines.
void Pump();

// A top-level window of the host's plain class (the system's window colour,
// no painting of its own), shown.
HWND CreateHostPage(const char* title, DWORD style, int x, int y, int width, int height);

class HostWindow {
 public:
  HostWindow();
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND AddRectangle(const std::string& name, int x, int y, int w, int h);
  HWND Rectangle(const std::string& name) const;
  HWND Window() const { return window_; }

  // Answers kRequestRectangleWindow with the decimal handle of the named rectangle.
  void AnswerFor(TestHost& host);

 private:
  HWND window_ = nullptr;
  std::map<std::string, HWND> rectangles_;
};

}  // namespace orbidate::wintest
