#include "support/HostWindow.h"

namespace orbidate::wintest {

void Pump() {
  for (int round = 0; round < 3; ++round) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(5);
  }
}

HWND CreateHostPage(const char* title, DWORD style, int x, int y, int width, int height) {
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = "TestHostWindow";
    return RegisterClassA(&windowClass) != 0;
  }();
  if (!registered) return nullptr;
  HWND page = CreateWindowExA(0, "TestHostWindow", title, style, x, y, width, height, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  if (page != nullptr) ShowWindow(page, (style & WS_POPUP) != 0 ? SW_SHOWNOACTIVATE : SW_SHOW);
  return page;
}

HostWindow::HostWindow() {
  window_ = CreateHostPage("host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 10, 10, 800, 600);
  Pump();
}

HostWindow::~HostWindow() { DestroyWindow(window_); }

HWND HostWindow::AddRectangle(const std::string& name, int x, int y, int w, int h) {
  HWND rectangle = CreateWindowExA(0, "STATIC", name.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, x, y, w, h,
                                   window_, nullptr, GetModuleHandleA(nullptr), nullptr);
  rectangles_[name] = rectangle;
  return rectangle;
}

HWND HostWindow::Rectangle(const std::string& name) const {
  auto it = rectangles_.find(name);
  return it == rectangles_.end() ? nullptr : it->second;
}

void HostWindow::AnswerFor(TestHost& host) {
  host.answer = [this](std::int32_t code, const std::string& in, std::string& out) {
    if (code != kRequestRectangleWindow) return false;
    out = std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(Rectangle(in))));
    return true;
  };
}

}  // namespace orbidate::wintest
