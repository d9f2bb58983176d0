// The localization file of arbitrary bytes: the lookup and the header check,
// which read the file through a line reader that keeps only the start of each
// line, must answer exactly what a reading of the whole file in memory gives.
// The first four bytes are also looked up as a code, so that matches happen.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "plugin/Localization.h"
#include "plugin/NameComparison.h"

namespace {

using namespace orbidate;
using fuzz::Require;

constexpr char kFallback[] = "\x01 the default";

std::string TempPath() {
  const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(folder) + "/orbidate-fuzz-" + std::to_string(getpid()) + ".loc";
}

const std::string& FilePath() {
  static const std::string path = TempPath();
  return path;
}

// Lines end at LF, a CR right before it belongs to the line end; the text
// after the last LF is a line when it is not empty.
std::vector<std::string_view> Lines(std::string_view file) {
  std::vector<std::string_view> lines;
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
  }
  return lines;
}

std::string ExpectedLookup(const std::vector<std::string_view>& lines, std::string_view code) {
  for (std::string_view line : lines) {
    if (line.size() >= 4 && NamesEqual(line.substr(0, 4), code)) {
      return std::string(line.substr(4, kLocalizedTextLimit));
    }
  }
  return kFallback;
}

HeaderCheck ExpectedHeader(const std::vector<std::string_view>& lines) {
  if (lines.size() < kLocalizationHeader.size()) return HeaderCheck::Differs;
  for (std::size_t i = 0; i < kLocalizationHeader.size(); ++i) {
    if (!NamesEqual(lines[i], kLocalizationHeader[i])) return HeaderCheck::Differs;
  }
  return HeaderCheck::Matches;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  std::FILE* file = std::fopen(FilePath().c_str(), "wb");
  Require(file != nullptr);
  Require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  Require(std::fclose(file) == 0);

  const LocalizationFile localization(FilePath());
  const std::vector<std::string_view> lines = Lines(bytes);
  const std::string code = bytes.size() >= 4 ? std::string(bytes.substr(0, 4)) : "061*";
  Require(localization.Lookup(code, kFallback) == ExpectedLookup(lines, code));
  Require(localization.Lookup("078*", kFallback) == ExpectedLookup(lines, "078*"));
  Require(localization.CheckHeader() == ExpectedHeader(lines));
  return 0;
}
