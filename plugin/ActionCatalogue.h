// What an action is to the host: its id, name, parameter kinds and hint code,
// and the group entries between them. The twenty actions themselves are
// listed once, in the action table of the composition root
// (entry/ActionTable.cpp), which also names each one's executor and
// editor.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "plugin/HostCallbacks.h"

namespace orbidate {

// Parameter kind bytes.
enum ParamKind : std::uint8_t {
  kKindText = 1,           // rectangle names, choice words, lists, FontSpec/ColorSpec, numbers
  kKindWeekdayNumber = 3,  // the first-day-of-week number of OrbiStartDay
  kKindHostName = 6,       // names a host variable or subroutine
};

inline constexpr std::size_t kMaxActionParams = 4;

struct CatalogueEntry {
  std::int32_t id;  // 0 for a group entry
  std::string_view name;
  std::array<std::uint8_t, kMaxActionParams> kinds;
  std::uint8_t count;
  std::string_view hintCode;  // empty for a group entry

  constexpr bool IsGroup() const { return id == 0; }
};

// Announces |catalogue| to the host in its order: one HostAddAction per
// entry, each hint looked up in the localization file at its own call. All
// or nothing: a refused allocation gives the host no entry at all.
void RegisterCatalogue(std::span<const CatalogueEntry> catalogue, HostAddActionFn addAction);

}  // namespace orbidate
