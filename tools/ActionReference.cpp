#include "tools/ActionReference.h"

#include <span>
#include <vector>

#include "host/DocumentExamples.h"
#include "host/Script.h"
#include "plugin/ActionCatalogue.h"
#include "entry/ActionTable.h"

namespace orbidate::tools {
namespace {

std::string_view KindName(std::uint8_t kind) {
  switch (kind) {
    case kKindText: return "text";
    case kKindWeekdayNumber: return "weekday number";
    case kKindHostName: return "variable or subroutine name";
  }
  return "unknown";
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

struct Param {
  std::string label;
  std::string accepts;
};

class Generator {
 public:
  Generator(const std::function<std::string(std::string_view)>& englishHint,
            const std::function<bool(std::string_view)>& exampleRuns)
      : englishHint_(englishHint), exampleRuns_(exampleRuns) {
    std::string_view group;
    for (const CatalogueEntry& entry : ActionCatalogue()) {
      if (entry.IsGroup()) {
        group = entry.name;
      } else {
        actions_.push_back({&entry, group});
      }
    }
  }

  ReferenceResult Run(std::string_view templateText) {
    std::size_t start = 0;
    while (start < templateText.size() && error_.empty()) {
      std::size_t end = templateText.find('\n', start);
      if (end == std::string_view::npos) end = templateText.size();
      ++line_;
      Line(std::string_view(templateText).substr(start, end - start));
      start = end + 1;
    }
    if (error_.empty()) FinishAction();
    if (error_.empty() && next_ < actions_.size()) {
      Fail("no section for " + std::string(actions_[next_].entry->name));
    }
    if (error_.empty() && !catalogueWritten_) Fail("no @catalogue");
    if (error_.empty()) CheckExamplesRun();
    if (!error_.empty()) return {{}, error_};
    return {out_, {}};
  }

 private:
  struct Action {
    const CatalogueEntry* entry;
    std::string_view group;
  };

  void Fail(const std::string& message) {
    if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + message;
  }

  std::string Hint(const CatalogueEntry& entry) {
    std::string hint = englishHint_(entry.hintCode);
    if (hint.empty()) Fail("no English hint " + std::string(entry.hintCode) + " for " + std::string(entry.name));
    return hint;
  }

  void Line(std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (!StartsWith(line, "@param")) FlushParams();
    if (line == "@catalogue") {
      Catalogue();
    } else if (StartsWith(line, "@action ")) {
      BeginAction(Trim(line.substr(8)));
    } else if (StartsWith(line, "@param ")) {
      AddParam(line.substr(7));
    } else if (StartsWith(line, "@example ")) {
      Example(line.substr(9));
    } else if (StartsWith(line, "@")) {
      Fail("unknown directive " + std::string(line));
    } else {
      if (current_ != nullptr) {
        for (std::string_view lead : {"**Returns false**", "**Writes**", "**Runs**"}) {
          if (line.find(lead) != std::string_view::npos) seenLeads_.push_back(lead);
        }
      }
      out_.append(raw.substr(0, raw.size() - (raw.ends_with('\r') ? 1 : 0)));
      out_ += '\n';
    }
  }

  void Catalogue() {
    out_ += "| Group | Id | Action | Parameters | What it does |\n|---|---|---|---|---|\n";
    for (const Action& action : actions_) {
      const CatalogueEntry& entry = *action.entry;
      std::string kinds;
      for (std::size_t i = 0; i < entry.count; ++i) {
        kinds += (i == 0 ? "" : ", ") + std::string(KindName(entry.kinds[i]));
      }
      out_ += "| " + std::string(action.group) + " | " + std::to_string(entry.id) + " | [" + std::string(entry.name) +
              "](#" + Anchor(entry.name) + ") | " + kinds + " | " + Hint(entry) + " |\n";
    }
    catalogueWritten_ = true;
  }

  static std::string Anchor(std::string_view name) {
    std::string anchor;
    for (char c : name) anchor += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return anchor;
  }

  void BeginAction(std::string_view name) {
    FinishAction();
    if (!error_.empty()) return;
    if (next_ >= actions_.size()) return Fail("no action " + std::string(name) + " left in the catalogue");
    const Action& action = actions_[next_];
    if (action.entry->name != name) {
      return Fail("expected the section of " + std::string(action.entry->name) + ", found " + std::string(name));
    }
    current_ = &action;
    ++next_;
    params_.clear();
    paramsWritten_ = false;
    exampleWritten_ = false;
    seenLeads_.clear();
    const CatalogueEntry& entry = *action.entry;
    out_ += "### " + std::string(entry.name) + "\n\n";
    out_ += "Id " + std::to_string(entry.id) + ", group " + std::string(action.group) + ", " +
            std::to_string(entry.count) + (entry.count == 1 ? " parameter" : " parameters") + ". *" + Hint(entry) +
            "*\n\n";
  }

  void AddParam(std::string_view text) {
    if (current_ == nullptr) return Fail("@param outside an action");
    if (paramsWritten_) return Fail("the parameters of " + std::string(current_->entry->name) + " are split");
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return Fail("@param needs \"LABEL | ACCEPTS\"");
    params_.push_back({std::string(Trim(text.substr(0, bar))), std::string(Trim(text.substr(bar + 1)))});
  }

  void FlushParams() {
    if (params_.empty() || current_ == nullptr || paramsWritten_) return;
    const CatalogueEntry& entry = *current_->entry;
    if (params_.size() != entry.count) {
      return Fail(std::string(entry.name) + " has " + std::to_string(entry.count) + " parameters, the template " +
                  std::to_string(params_.size()));
    }
    out_ += "| # | Parameter | Kind | Accepts |\n|---|---|---|---|\n";
    for (std::size_t i = 0; i < params_.size(); ++i) {
      out_ += "| " + std::to_string(i + 1) + " | " + params_[i].label + " | " + std::string(KindName(entry.kinds[i])) +
              " | " + params_[i].accepts + " |\n";
    }
    paramsWritten_ = true;
  }

  void Example(std::string_view text) {
    if (current_ == nullptr) return Fail("@example outside an action");
    const host::Script script = host::ReadScript(text);
    const CatalogueEntry& entry = *current_->entry;
    if (!script.errors.empty() || script.statements.size() != 1 ||
        script.statements[0].kind != host::StatementKind::Action || script.statements[0].name != entry.name ||
        script.statements[0].texts.size() != entry.count) {
      return Fail("the example is not a call of " + std::string(entry.name) + " with " + std::to_string(entry.count) +
                  " parameters");
    }
    out_ += "```\n" + std::string(Trim(text)) + "\n```\n";
    exampleWritten_ = true;
  }

  // Every example line of the reference, those of @example and of the
  // template's own code blocks alike.
  void CheckExamplesRun() {
    for (const host::ExampleLine& example : host::ExampleLines(out_)) {
      if (!exampleRuns_(example.text)) {
        error_ = "line " + std::to_string(example.line) + " of the reference: no example script runs \"" +
                 example.text + "\"";
        return;
      }
    }
  }

  void FinishAction() {
    FlushParams();
    if (current_ == nullptr || !error_.empty()) return;
    const std::string name(current_->entry->name);
    if (!paramsWritten_) return Fail(name + " has no @param lines");
    if (!exampleWritten_) return Fail(name + " has no @example");
    for (std::string_view lead : {"**Returns false**", "**Writes**", "**Runs**"}) {
      bool seen = false;
      for (std::string_view s : seenLeads_) seen |= s == lead;
      if (!seen) return Fail(name + " has no paragraph " + std::string(lead));
    }
    current_ = nullptr;
  }

  const std::function<std::string(std::string_view)>& englishHint_;
  const std::function<bool(std::string_view)>& exampleRuns_;
  std::vector<Action> actions_;
  std::size_t next_ = 0;
  const Action* current_ = nullptr;
  std::vector<Param> params_;
  std::vector<std::string_view> seenLeads_;
  bool paramsWritten_ = false;
  bool exampleWritten_ = false;
  bool catalogueWritten_ = false;
  int line_ = 0;
  std::string out_;
  std::string error_;
};

}  // namespace

ReferenceResult GenerateActionReference(std::string_view templateText,
                                        const std::function<std::string(std::string_view code)>& englishHint,
                                        const std::function<bool(std::string_view example)>& exampleRuns) {
  return Generator(englishHint, exampleRuns).Run(templateText);
}

}  // namespace orbidate::tools
