// The host program's script reader: any text reads into statements and
// errors without fault, every number it accepts can be used as the runner
// uses it (pixels, fractions of a window, message codes), and every
// subroutine points at a statement.
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "host/Script.h"

namespace {

using namespace orbidate;
using fuzz::Require;

// What the runner does with numbers: whole pixels, fractions of a client
// area of up to 2,048 pixels, a message code, all 32-bit.
void UseLikeTheRunner(double number) {
  volatile std::int32_t pixels = static_cast<std::int32_t>(number);
  volatile std::int32_t point = static_cast<std::int32_t>(number * 2048);
  (void)pixels;
  (void)point;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);
  const host::Script script = host::ReadScript(text);
  const std::map<std::string, std::string> variables = {{"Var", "value"}, {"", "empty name"}, {"[", "]"}};
  for (const host::Statement& statement : script.statements) {
    Require(statement.line >= 1);
    for (double number : statement.numbers) UseLikeTheRunner(number);
    for (const std::string& parameter : statement.texts) {
      const std::string substituted = host::SubstituteVariables(parameter, variables);
      if (parameter.find('[') == std::string::npos) Require(substituted == parameter);
      (void)host::VariableName(parameter);
    }
  }
  for (const auto& [name, index] : script.subroutines) Require(index <= script.statements.size());
  for (const host::ScriptError& error : script.errors) Require(error.line >= 1 && !error.message.empty());
  return 0;
}
