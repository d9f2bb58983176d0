// Runs a function when a scope ends, however it ends: by a return, or by an
// exception passing through (the standard library's std::bad_alloc when an
// allocation is refused). The function must not throw, since it may run
// while an exception unwinds.
#pragma once

#include <type_traits>
#include <utility>

namespace orbidate {

template <class Fn>
class ScopeExit {
  static_assert(std::is_nothrow_invocable_v<Fn&>, "what runs at the end of a scope must not throw");

 public:
  explicit ScopeExit(Fn fn) noexcept(std::is_nothrow_move_constructible_v<Fn>) : fn_(std::move(fn)) {}
  ~ScopeExit() { fn_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Fn fn_;
};

}  // namespace orbidate
