#include "host/DocumentExamples.h"

#include "host/Script.h"

namespace orbidate::host {
namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool CallsAnAction(std::string_view span) {
  return span.substr(0, 4) == "Orbi" && span.find('"') != std::string_view::npos;
}

}  // namespace

std::vector<ExampleLine> ExampleLines(std::string_view markdown) {
  std::vector<ExampleLine> examples;
  bool fenced = false;
  int number = 0;
  for (std::string_view raw : Lines(markdown)) {
    ++number;
    const std::string_view line = Trim(raw);
    if (line.substr(0, 3) == "```") {
      fenced = !fenced;
      continue;
    }
    if (fenced) {
      if (!line.empty()) examples.push_back({number, std::string(line)});
      continue;
    }
    for (std::size_t open = line.find('`'); open != std::string_view::npos;) {
      const std::size_t close = line.find('`', open + 1);
      if (close == std::string_view::npos) break;
      const std::string_view span = Trim(line.substr(open + 1, close - open - 1));
      if (CallsAnAction(span)) examples.push_back({number, std::string(span)});
      open = line.find('`', close + 1);
    }
  }
  return examples;
}

bool ScriptRunsExample(std::string_view script, std::string_view example) {
  const std::vector<std::string_view> lines = Lines(script);
  const std::string_view wanted = Trim(example);
  for (const Statement& statement : ReadScript(script).statements) {
    if (Trim(lines[static_cast<std::size_t>(statement.line - 1)]) == wanted) return true;
    if (statement.kind != StatementKind::Action) continue;
    for (const std::string& text : statement.texts) {
      if (text == wanted) return true;
    }
  }
  return false;
}

}  // namespace orbidate::host
