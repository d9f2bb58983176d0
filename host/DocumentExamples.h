// The example lines of the authors' documents (the action reference and the
// README of the release), and whether a host script runs them. The test of
// the documents runs scripts that hold every example line; the generator of
// the reference refuses a reference with a line no script runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbidate::host {

struct ExampleLine {
  int line;  // 1-based, in the document
  std::string text;
};

// Every non-blank line of a fenced code block, and every inline code span
// that calls an action (it starts with "Orbi" and holds a quoted
// parameter), in document order, without surrounding blanks.
std::vector<ExampleLine> ExampleLines(std::string_view markdown);

// True when |script| runs |example|: as one of its statements (the same
// line, not a comment), or as the whole text of a parameter of an action
// it runs (a line of a block of font or colour texts).
bool ScriptRunsExample(std::string_view script, std::string_view example);

}  // namespace orbidate::host
