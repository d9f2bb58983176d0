// Counts the GDI objects one module's code creates and frees (this program's
// own, or the loaded plug-in's), by patching its imports of the GDI create
// and delete functions (Wine's GetGuiResources answers 0). Handles made by
// system DLLs are not seen.
#pragma once

#include <windows.h>

#include <memory>
#include <set>

#include "support/ImportPatch.h"

namespace orbidate::wintest {

class GdiCounter {
 public:
  explicit GdiCounter(HMODULE module = GetModuleHandleA(nullptr));
  ~GdiCounter();
  // Objects created since the counter started and not deleted since.
  std::size_t Live() const { return live_.size(); }
  std::size_t Created() const { return created_; }

 private:
  static GdiCounter* current_;
  std::set<void*> live_;
  std::size_t created_ = 0;
  std::unique_ptr<ImportPatch> patches_[7];

  // The replacement of the import in patches_[Patch]: calls the system's
  // function, then counts what it made or forgets what it deleted.
  template <int Patch, class Result, class... Args>
  static Result WINAPI Create(Args... args) {
    const Result made = reinterpret_cast<Result(WINAPI*)(Args...)>(current_->patches_[Patch]->Original())(args...);
    if (made != nullptr) {
      current_->live_.insert(made);
      ++current_->created_;
    }
    return made;
  }
  template <int Patch, class Handle>
  static BOOL WINAPI Delete(Handle object) {
    current_->live_.erase(object);
    return reinterpret_cast<BOOL(WINAPI*)(Handle)>(current_->patches_[Patch]->Original())(object);
  }
  template <class Replacement>
  void Replace(int patch, HMODULE module, const char* function, Replacement replacement) {
    patches_[patch] =
        std::make_unique<ImportPatch>(module, "gdi32.dll", function, reinterpret_cast<void*>(replacement));
  }
};

inline GdiCounter* GdiCounter::current_ = nullptr;

inline GdiCounter::GdiCounter(HMODULE module) {
  current_ = this;
  Replace(0, module, "CreateFontIndirectA", &Create<0, HFONT, const LOGFONTA*>);
  Replace(1, module, "CreateSolidBrush", &Create<1, HBRUSH, COLORREF>);
  Replace(2, module, "CreatePen", &Create<2, HPEN, int, int, COLORREF>);
  Replace(3, module, "CreateCompatibleDC", &Create<3, HDC, HDC>);
  Replace(4, module, "CreateCompatibleBitmap", &Create<4, HBITMAP, HDC, int, int>);
  Replace(5, module, "DeleteObject", &Delete<5, HGDIOBJ>);
  Replace(6, module, "DeleteDC", &Delete<6, HDC>);
}

inline GdiCounter::~GdiCounter() {
  for (auto& patch : patches_) patch.reset();
  current_ = nullptr;
}

}  // namespace orbidate::wintest
