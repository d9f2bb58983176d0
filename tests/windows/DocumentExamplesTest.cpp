// Every example line of the authors' documents (docs/actions.md, made from
// its template, and docs/release/README.md) runs: each is a line of one of
// the scripts in tests/examples, and each script runs in the host program
// against the real plug-in, headless, with its transcript (the action's
// result, the variables written, the subroutines run, what a screen reader
// and the screen show of the calendar) compared with the script's
// .expected file and its pictures with tests/examples/pictures.
//
// In a transcript, {date Y-M-D} stands for a date as the user's long date
// format writes it and {month Y-M} for a calendar's caption (the short month
// name, a blank, the year), where each part may be "today" for that part of
// today's date; {*} stands for any text within the line.
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/DocumentExamples.h"
#include "host/Script.h"
#include "support/ReferenceImage.h"
#include "support/TestHarness.h"

using namespace orbidate;
using namespace orbidate::wintest;

namespace {

const std::string kSource = ORBIDATE_SOURCE_DIR;
const std::string kExamples = kSource + "/tests/examples/";
const char* const kDocuments[] = {"docs/actions.md", "docs/release/README.md"};

// Example lines that the host program cannot run, and why.
struct NotRun {
  const char* line;
  const char* why;
};
const NotRun kNotRun[] = {
    {"certutil -hashfile Orbidate.nbp SHA256",
     "a command of Windows' certutil, not a line of a host script, and Wine has no certutil; the release archive's "
     "test checks the same checksums and runs sha256sum -c SHA256SUMS in the unpacked archive"},
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ExampleScripts() {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((kExamples + "*.txt").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(std::string(found.cFileName).substr(0, std::string(found.cFileName).size() - 4));
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// ---- the placeholders of the transcripts

SYSTEMTIME Today() {
  SYSTEMTIME today;
  GetLocalTime(&today);
  return today;
}

// "today" or a number.
WORD Part(const std::string& text, WORD today) {
  return text == "today" ? today : static_cast<WORD>(std::atoi(text.c_str()));
}

std::string LongDate(WORD year, WORD month, WORD day) {
  SYSTEMTIME time{};
  time.wYear = year;
  time.wMonth = month;
  time.wDay = day;
  char text[128] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &time, nullptr, text, sizeof text);
  return text;
}

std::string Caption(WORD year, WORD month) {
  char name[64] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, static_cast<LCTYPE>(LOCALE_SABBREVMONTHNAME1 + month - 1), name, sizeof name);
  return std::string(name) + " " + std::to_string(year);
}

// The line with every {date ...} and {month ...} written out; {*} stays.
std::string Expand(const std::string& line) {
  const SYSTEMTIME today = Today();
  std::string result;
  std::size_t pos = 0;
  for (std::size_t open; (open = line.find('{', pos)) != std::string::npos;) {
    const std::size_t close = line.find('}', open);
    if (close == std::string::npos) break;
    result += line.substr(pos, open - pos);
    const std::string inner = line.substr(open + 1, close - open - 1);
    std::vector<std::string> parts;
    const std::size_t blank = inner.find(' ');
    std::stringstream rest(blank == std::string::npos ? std::string() : inner.substr(blank + 1));
    for (std::string part; std::getline(rest, part, '-');) parts.push_back(part);
    if (inner.rfind("date ", 0) == 0 && parts.size() == 3) {
      result += LongDate(Part(parts[0], today.wYear), Part(parts[1], today.wMonth), Part(parts[2], today.wDay));
    } else if (inner.rfind("month ", 0) == 0 && parts.size() == 2) {
      result += Caption(Part(parts[0], today.wYear), Part(parts[1], today.wMonth));
    } else {
      result += line.substr(open, close - open + 1);
    }
    pos = close + 1;
  }
  return result + line.substr(pos);
}

// Whether |actual| reads as |expected|, where {*} in |expected| stands for
// any text.
bool Matches(const std::string& actual, const std::string& expected) {
  std::vector<std::string> pieces;
  std::size_t pos = 0;
  for (std::size_t star; (star = expected.find("{*}", pos)) != std::string::npos; pos = star + 3) {
    pieces.push_back(expected.substr(pos, star - pos));
  }
  pieces.push_back(expected.substr(pos));
  if (pieces.size() == 1) return actual == expected;
  if (actual.compare(0, pieces.front().size(), pieces.front()) != 0) return false;
  std::size_t at = pieces.front().size();
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = actual.find(pieces[i], at);
    if (at == std::string::npos) return false;
    at += pieces[i].size();
  }
  const std::string& last = pieces.back();
  return actual.size() >= at + last.size() && actual.compare(actual.size() - last.size(), last.size(), last) == 0;
}

// ---- the host program

std::string ExecutableFolder() {
  char buffer[MAX_PATH];
  GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  const std::string path = buffer;
  return path.substr(0, path.find_last_of("\\/") + 1);
}

struct Run {
  DWORD exitCode = 1;
  std::string output;
};

// The host program beside this test, headless, on one script.
Run RunHost(const std::string& script, const std::string& out) {
  Run run;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  std::string command =
      "\"" + ExecutableFolder() + "orbidate_host.exe\" --headless --out \"" + out + "\" \"" + script + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION child{};
  const bool started =
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child);
  CloseHandle(writeEnd);
  if (started) {
    char buffer[4096];
    for (DWORD got = 0; ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0;) {
      run.output.append(buffer, got);
    }
    WaitForSingleObject(child.hProcess, 120000);
    GetExitCodeProcess(child.hProcess, &run.exitCode);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
  }
  CloseHandle(readEnd);
  return run;
}

}  // namespace

TEST_CASE(EveryExampleLineOfTheDocumentsRunsInAnExampleScript) {
  const std::vector<std::string> names = ExampleScripts();
  REQUIRE(!names.empty());
  std::vector<std::string> scripts;
  for (const std::string& name : names) scripts.push_back(ReadText(kExamples + name + ".txt"));
  std::vector<std::string> notRunSeen;
  for (const char* document : kDocuments) {
    const std::vector<host::ExampleLine> examples = host::ExampleLines(ReadText(kSource + "/" + document));
    SCOPE("document", document);
    CHECK(!examples.empty());
    for (const host::ExampleLine& example : examples) {
      SCOPE("line " + std::to_string(example.line) + ": " + example.text);
      bool runs = false;
      for (const std::string& script : scripts) runs = runs || host::ScriptRunsExample(script, example.text);
      bool excused = false;
      for (const NotRun& entry : kNotRun) {
        if (example.text == entry.line) {
          excused = true;
          notRunSeen.push_back(entry.line);
          std::printf("not run: %s\n  (%s)\n", entry.line, entry.why);
        }
      }
      CHECK(runs || excused);
    }
  }
  // An excuse for a line the documents no longer hold is stale.
  for (const NotRun& entry : kNotRun) {
    SCOPE("not run", entry.line);
    bool seen = false;
    for (const std::string& line : notRunSeen) seen = seen || line == entry.line;
    CHECK(seen);
  }
}

TEST_CASE(EveryExampleScriptRunsAsItsTranscriptAndPicturesSay) {
  const std::string out = ExecutableFolder() + "examples";
  CreateDirectoryA(out.c_str(), nullptr);
  for (const std::string& name : ExampleScripts()) {
    SCOPE("script", name + ".txt");
    const Run run = RunHost(kExamples + name + ".txt", out);
    CHECK_EQ(run.exitCode, static_cast<DWORD>(0));
    std::vector<std::string> actual;
    for (const std::string& line : Lines(run.output)) {
      if (line.rfind("Loaded ", 0) != 0) actual.push_back(line);
    }
    const std::vector<std::string> expected = Lines(ReadText(kExamples + name + ".expected"));
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i) same = Matches(actual[i], Expand(expected[i]));
    if (!same) {
      std::string shown;
      for (std::size_t i = 0; i < actual.size() || i < expected.size(); ++i) {
        const std::string a = i < actual.size() ? actual[i] : "(none)";
        const std::string e = i < expected.size() ? Expand(expected[i]) : "(none)";
        shown += (Matches(a, e) ? "    " : "  ! ") + a + (Matches(a, e) ? "" : "\n    expected: " + e) + "\n";
      }
      std::ofstream(out + "\\" + name + ".transcript", std::ios::binary) << run.output;
      ReportFailure(__FILE__, __LINE__, "the transcript differs:\n" + shown);
    }
    // The pictures of single rectangles, against their references.
    for (const host::Statement& statement : host::ReadScript(ReadText(kExamples + name + ".txt")).statements) {
      if (statement.kind != host::StatementKind::Screenshot || statement.name.empty()) continue;
      SCOPE("picture", statement.texts[0]);
      const auto shot = ReadPng(out + "\\" + statement.texts[0]);
      REQUIRE(shot.has_value());
      CHECK(MatchesReference(*shot, kExamples + "pictures/" + statement.texts[0]));
    }
  }
}

int main(int argc, char** argv) { return RunAll(argc, argv); }
