// The integer text rule against a second reading built on std::from_chars:
// both must agree on every text, and what is read writes back to itself.
#include <charconv>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "plugin/IntegerText.h"

namespace {

using orbidate::fuzz::Require;

std::optional<std::int32_t> Reference(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  const std::size_t significant = text.find_first_not_of('0');
  const std::string_view digits = significant == std::string_view::npos ? "0" : text.substr(significant);
  if (digits.size() > (base == 16 ? 8u : 10u)) {
    // Too long for the range, unless it is not a number at all.
    return std::nullopt;
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // from_chars would take a text of zeros followed by other bytes as a shorter
  // number: the leading zeros must be digits too.
  if (text.substr(0, significant == std::string_view::npos ? text.size() : significant).find_first_not_of('0') !=
      std::string_view::npos) {
    return std::nullopt;
  }
  if (base == 10 && magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  const auto pattern = static_cast<std::uint32_t>(magnitude);
  return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = orbidate::fuzz::Bytes(data, size);
  const auto value = orbidate::ParseIntegerText(text);
  Require(value == Reference(text));
  if (value) {
    Require(orbidate::ParseIntegerText(std::to_string(*value)) == value);
    Require(orbidate::ParseIntegerText("  " + std::string(text)) == value);
    Require(!orbidate::ParseIntegerText(std::string(text) + " "));
  }
  return 0;
}
