// SplitText with the single-byte and the double-byte steppers: the first byte
// chooses the code page and the separator, the rest is the text. The pieces
// joined again give the text back (without a final separator), and no piece
// holds a separator that starts a character.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "plugin/CodePageCharStepper.h"
#include "plugin/SplitText.h"

namespace {

using namespace orbidate;
using fuzz::Require;

constexpr CodePageCharStepper kSteppers[] = {CodePageCharStepper(1252), CodePageCharStepper(1251),
                                             CodePageCharStepper(932),  CodePageCharStepper(936),
                                             CodePageCharStepper(949),  CodePageCharStepper(950)};
constexpr char kSeparators[] = {'|', ',', '\\', '\x7C'};

bool EndsWithSeparator(std::string_view text, char separator, const CharStepper& stepper) {
  std::size_t pos = 0;
  std::size_t last = std::string_view::npos;
  while (pos < text.size()) {
    last = pos;
    pos += stepper.CharLength(text, pos);
  }
  return last != std::string_view::npos && text[last] == separator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const CharStepper& stepper = kSteppers[data[0] % std::size(kSteppers)];
  const char separator = kSeparators[(data[0] / std::size(kSteppers)) % std::size(kSeparators)];
  const std::string_view text = fuzz::Bytes(data + 1, size - 1);

  std::vector<std::string> pieces{"left over"};
  SplitText(text, pieces, separator, stepper);
  Require(text.empty() == pieces.empty());
  std::string joined = JoinText(pieces, separator);
  if (EndsWithSeparator(text, separator, stepper)) joined += separator;
  Require(joined == text);
  for (const std::string& piece : pieces) {
    for (std::size_t pos = 0; pos < piece.size(); pos += stepper.CharLength(piece, pos)) {
      Require(piece[pos] != separator);
    }
  }
  return 0;
}
