// The project's README and the developer documents it links name only what
// exists: every path (a folder, a file, a script; a build output in a
// preset's folder or one a script makes; a system file a script names),
// every preset, every build target, every option of the host program and
// every ORBIDATE_ variable they write, and the README's table of presets is
// the list of configure presets. A move or a rename that leaves them behind
// fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orbidate {
namespace {

namespace fs = std::filesystem;
const fs::path kRoot = ORBIDATE_SOURCE_DIR;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text of every CMake file, script and source: where targets, build
// folders and variables are defined and read.
const std::string& BuildFiles() {
  static const std::string text = [] {
    std::string all;
    for (const fs::path& folder : {kRoot, kRoot / "cmake", kRoot / "scripts"}) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) all += ReadText(entry.path()) + "\n";
      }
    }
    for (auto it = fs::recursive_directory_iterator(kRoot); it != fs::recursive_directory_iterator(); ++it) {
      const std::string name = it->path().filename().string();
      if (it->is_directory() && (name == "build" || name == ".git")) {
        it.disable_recursion_pending();
      } else if (name == "ProjectDocumentsTest.cpp") {
        continue;  // its own cases name what exists nowhere
      } else if (name == "CMakeLists.txt" || it->path().extension() == ".cpp" || it->path().extension() == ".h") {
        all += ReadText(it->path()) + "\n";
      }
    }
    return all;
  }();
  return text;
}

std::set<std::string> Presets(const char* kind) {
  const std::string presets = ReadText(kRoot / "CMakePresets.json");
  const std::size_t start = presets.find("\"" + std::string(kind) + "\"");
  const std::size_t end = presets.find(']', start);
  std::set<std::string> names;
  const std::regex name("\"name\": \"([^\"]+)\"");
  const std::string section = presets.substr(start, end - start);
  for (std::sregex_iterator it(section.begin(), section.end(), name), none; it != none; ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

bool IsPreset(const std::string& name) {
  for (const char* kind : {"configurePresets", "buildPresets", "testPresets", "workflowPresets"}) {
    if (Presets(kind).count(name) != 0) return true;
  }
  return false;
}

bool IsTarget(const std::string& name) {
  const std::regex defined("add_(custom_target|executable|library)\\(" + name + "[ )\n]");
  return std::regex_search(BuildFiles(), defined);
}

// A path as a document writes it: up to a placeholder ("<preset>", "…").
std::string Written(std::string path) {
  const std::size_t cut = path.find_first_of("<…*[");
  if (cut != std::string::npos) path = path.substr(0, path.rfind('/', cut) + 1);
  return path;
}

// What one document names, with where it stands in the document.
struct Checker {
  fs::path document;
  std::vector<std::string> faults;

  void Fault(const std::string& what) { faults.push_back(document.filename().string() + ": " + what); }

  void Path(const std::string& raw) {
    const std::string path = Written(raw);
    if (path.empty()) return;
    if (path[0] == '/') {
      // A file of the system: one that a script makes or reads.
      if (BuildFiles().find(path) == std::string::npos) Fault("no script names " + raw);
      return;
    }
    if (path.rfind("build/", 0) == 0) {
      // An output: its folder is a preset's or one a script or CMake file makes.
      const std::string folder = path.substr(6, path.find('/', 6) - 6);
      if (!folder.empty() && !IsPreset(folder) && BuildFiles().find("build/" + folder) == std::string::npos) {
        Fault("no preset or script makes " + raw);
      }
      return;
    }
    if (!fs::exists(kRoot / path)) Fault("no such path: " + raw);
  }

  // One command or code span, word by word.
  void Words(const std::string& text) {
    std::istringstream in(text.substr(0, text.find(" #")));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    // The options of CMake's own commands are CMake's.
    const bool cmake = !words.empty() && (words[0] == "cmake" || words[0] == "ctest");
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string& word = words[i];
      const std::string next = i + 1 < words.size() ? words[i + 1] : "";
      if (word == "--preset") {
        if (!IsPreset(next)) Fault("no preset " + next);
        ++i;
      } else if (word == "--target") {
        if (!IsTarget(next)) Fault("no target " + next);
        ++i;
      } else if (word == "scripts/test.sh") {
        Path(word);
        for (++i; i < words.size() && words[i][0] != '-'; ++i) {
          if (!IsPreset(words[i])) Fault("scripts/test.sh runs no preset " + words[i]);
        }
      } else if (word.rfind("--", 0) == 0 && word.size() > 2 && !cmake) {
        if (ReadText(kRoot / "host/HostMain_win.cpp").find("\"" + word + "\"") == std::string::npos) {
          Fault("the host program has no option " + word);
        }
      } else if (word.rfind("ORBIDATE_", 0) == 0) {
        const std::string variable = word.substr(0, word.find('='));
        if (BuildFiles().find(variable) == std::string::npos) Fault("nothing reads " + variable);
      } else if (word.find('/') != std::string::npos && word[0] != '-' && word.find("://") == std::string::npos) {
        Path(word);
        if (i == 0 && word.rfind("scripts/", 0) == 0 &&
            (fs::status(kRoot / word).permissions() & fs::perms::owner_exec) == fs::perms::none) {
          Fault(word + " is not executable");
        }
      }
    }
  }

  void Link(const std::string& target) {
    if (target.find("://") != std::string::npos || target[0] == '#') return;
    const fs::path file = document.parent_path() / target.substr(0, target.find('#'));
    if (!fs::exists(file)) Fault("link to no file: " + target);
  }

  void Check() {
    std::string text = ReadText(document);
    ASSERT_FALSE(text.empty()) << document;
    // Comments hold what is not there yet.
    text = std::regex_replace(text, std::regex("<!--[\\s\\S]*?-->"), "");
    // A fenced block of commands is checked word by word; one marked
    // "text" quotes what a program printed.
    bool fenced = false, quoted = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("```", 0) == 0) {
        fenced = !fenced;
        quoted = fenced && line == "```text";
        continue;
      }
      if (fenced) {
        if (!quoted) Words(line);
        continue;
      }
      const std::regex span("`([^`]+)`"), link("\\]\\(([^) ]+)\\)");
      for (std::sregex_iterator it(line.begin(), line.end(), span), none; it != none; ++it) Words((*it)[1]);
      for (std::sregex_iterator it(line.begin(), line.end(), link), none; it != none; ++it) Link((*it)[1]);
    }
  }
};

TEST(ProjectDocuments, NameOnlyWhatExists) {
  for (const char* document : {"README.md", "docs/building.md", "docs/benchmarks.md", "docs/screen-readers-and-dpi.md",
                               "docs/architecture.md"}) {
    SCOPED_TRACE(document);
    Checker checker{kRoot / document, {}};
    checker.Check();
    for (const std::string& fault : checker.faults) ADD_FAILURE() << fault;
  }
}

TEST(ProjectDocuments, TheReadmeListsEveryConfigurePreset) {
  const std::string readme = ReadText(kRoot / "README.md");
  std::set<std::string> listed;
  const std::regex row("\n\\| `([a-z0-9-]+)` \\|");
  const std::size_t table = readme.find("| preset | what |");
  ASSERT_NE(table, std::string::npos);
  const std::string rows = readme.substr(table, readme.find("\n\n", table) - table);
  for (std::sregex_iterator it(rows.begin(), rows.end(), row), none; it != none; ++it) listed.insert((*it)[1]);
  EXPECT_EQ(listed, Presets("configurePresets"));
}

// The checker itself finds what is not there.
TEST(ProjectDocuments, TheCheckerFindsWhatIsNotThere) {
  const fs::path file = fs::temp_directory_path() / "orbidate-document-check.md";
  std::ofstream(file)
      << "Run `scripts/nothing.sh` and `cmake --build --preset win33 --target nothing`;\n"
         "see [the page](no-such-page.md), `build/nowhere/x`, `ORBIDATE_NOTHING=1`, `/etc/nothing` and\n"
         "`orbidate_host --never`.\n"
         "```sh\nscripts/test.sh native win99\n```\n"
         "<!-- `scripts/commented-out.sh` -->\n"
         // Neither a program's output quoted nor CMake's own options are ours.
         "```text\nscripts/quoted.sh:12: error\n```\n"
         "`cmake --preset native --compile-no-warning-as-error`\n";
  Checker checker{file, {}};
  checker.Check();
  fs::remove(file);
  const std::string expected[] = {
      "no such path: scripts/nothing.sh",
      "no preset win33",
      "no target nothing",
      "no preset or script makes build/nowhere/x",
      "nothing reads ORBIDATE_NOTHING",
      "no script names /etc/nothing",
      "the host program has no option --never",
      "scripts/test.sh runs no preset win99",
      "link to no file: no-such-page.md",
  };
  std::string all;
  for (const std::string& fault : checker.faults) all += fault + "\n";
  for (const std::string& fault : expected) EXPECT_NE(all.find(fault), std::string::npos) << fault << " in\n" << all;
  EXPECT_EQ(checker.faults.size(), std::size(expected)) << all;
}

}  // namespace
}  // namespace orbidate
