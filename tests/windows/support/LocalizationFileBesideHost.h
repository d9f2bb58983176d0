// Orbidate.loc beside the test program (the host's executable), where the
// plug-in looks for it; removed again at the end of the scope.
#pragma once

#include <windows.h>

#include <fstream>
#include <string>

namespace orbidate::wintest {

// The six header lines the file must start with, each ended by CR LF.
inline std::string LocalizationHeaderText() {
  static const char* const lines[] = {
      "**  DO NOT CHANGE THIS TEXT ! ! !",
      "**  The localization file for the Orbidate plugin.",
      "**  To use a file - put the file with the translation of lines in the root folder of the NeoBook or "
      "VisualNeo program.",
      "**  Plugin author: the Orbidate developers",
      "**  Russia",
      "**  Mail: orbidate@example.org",
  };
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

class LocalizationFileBesideHost {
 public:
  LocalizationFileBesideHost() {
    char buffer[MAX_PATH];
    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    path_ = buffer;
    path_.resize(path_.find_last_of("\\/") + 1);
    path_ += "Orbidate.loc";
  }
  explicit LocalizationFileBesideHost(const std::string& content) : LocalizationFileBesideHost() { Write(content); }
  ~LocalizationFileBesideHost() { DeleteFileA(path_.c_str()); }
  LocalizationFileBesideHost(const LocalizationFileBesideHost&) = delete;
  LocalizationFileBesideHost& operator=(const LocalizationFileBesideHost&) = delete;

  void Write(const std::string& content) const { std::ofstream(path_, std::ios::binary | std::ios::trunc) << content; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace orbidate::wintest
