// orbidate_action_reference TEMPLATE ENGLISH_LOC EXAMPLES REFERENCE [--check]
//
// Writes the action reference made from TEMPLATE, the action catalogue and
// the English hints of ENGLISH_LOC into REFERENCE, when every example line
// of it is run by one of the example scripts (*.txt) in the folder
// EXAMPLES; with --check, writes nothing and fails when REFERENCE differs
// from what would be written.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/DocumentExamples.h"
#include "plugin/Localization.h"
#include "tools/ActionReference.h"

namespace {

bool ReadFile(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

std::size_t FirstDifferentLine(const std::string& a, const std::string& b) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n' ? 1 : 0;
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 6 && std::strcmp(argv[5], "--check") == 0;
  if (argc != 5 && !check) {
    std::fprintf(stderr, "usage: orbidate_action_reference TEMPLATE ENGLISH_LOC EXAMPLES REFERENCE [--check]\n");
    return 2;
  }
  std::string templateText;
  if (!ReadFile(argv[1], templateText)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const orbidate::LocalizationFile english(argv[2]);
  std::vector<std::string> scripts;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(argv[3], error)) {
    if (entry.path().extension() != ".txt") continue;
    std::string script;
    if (ReadFile(entry.path().string().c_str(), script)) scripts.push_back(std::move(script));
  }
  if (scripts.empty()) {
    std::fprintf(stderr, "no example scripts (*.txt) in %s\n", argv[3]);
    return 1;
  }
  const auto result = orbidate::tools::GenerateActionReference(
      templateText, [&english](std::string_view code) { return english.Lookup(code, ""); },
      [&scripts](std::string_view example) {
        return std::any_of(scripts.begin(), scripts.end(), [example](const std::string& script) {
          return orbidate::host::ScriptRunsExample(script, example);
        });
      });
  if (!result.error.empty()) {
    std::fprintf(stderr, "%s:%s\n", argv[1], result.error.c_str());
    return 1;
  }
  std::string current;
  const bool exists = ReadFile(argv[4], current);
  if (check) {
    if (exists && current == result.text) {
      std::printf("%s matches the catalogue\n", argv[4]);
      return 0;
    }
    std::fprintf(stderr,
                 "%s differs from what the catalogue and %s give (from line %zu); regenerate it with\n"
                 "  cmake --build --preset native --target action_reference\n",
                 argv[4], argv[1], FirstDifferentLine(current, result.text));
    return 1;
  }
  if (exists && current == result.text) return 0;
  std::ofstream out(argv[4], std::ios::binary);
  out << result.text;
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[4]);
    return 1;
  }
  std::printf("wrote %s\n", argv[4]);
  return 0;
}
