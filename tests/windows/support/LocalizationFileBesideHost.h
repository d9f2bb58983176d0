// Orbidate.loc beside the test program (the host's executable), where the
// plug-in looks for it; removed again at the end of the scope.
#pragma once

#include <windows.h>

#include <fstream>
#include <string>
#include <string_view>

#include "plugin/Localization.h"

namespace orbidate::wintest {

// The six header lines the file must start with, each ended by CR LF (the
// shipped translations, checked against them natively, hold them too).
inline std::string LocalizationHeaderText() {
  std::string text;
  for (std::string_view line : kLocalizationHeader) text += std::string(line) + "\r\n";
  return text;
}

class LocalizationFileBesideHost {
 public:
  LocalizationFileBesideHost() {
    char buffer[MAX_PATH];
    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    path_ = buffer;
    path_.resize(path_.find_last_of("\\/") + 1);
    path_ += kLocalizationFileName;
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
