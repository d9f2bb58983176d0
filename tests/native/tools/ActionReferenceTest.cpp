// The action reference generator: what it fills in from the catalogue, and
// the template faults it refuses, so that docs/actions.md cannot leave out or
// misdescribe an action.
#include "tools/ActionReference.h"

#include <gtest/gtest.h>

#include <string>

#include "plugin/ActionCatalogue.h"
#include "entry/ActionTable.h"

namespace orbidate::tools {
namespace {

std::string Hint(std::string_view code) { return "hint " + std::string(code); }
bool EveryExampleRuns(std::string_view) { return true; }

// A template that describes every action of the catalogue.
std::string CompleteTemplate() {
  std::string text = "# Actions\n\n@catalogue\n";
  for (const CatalogueEntry& entry : ActionCatalogue()) {
    if (entry.IsGroup()) continue;
    text += "@action " + std::string(entry.name) + "\n";
    for (std::size_t i = 0; i < entry.count; ++i) text += "@param P" + std::to_string(i + 1) + " | accepts\n";
    text += "\nDoes it.\n\n**Returns false** never. **Writes** nothing. **Runs** nothing.\n\n@example " +
            std::string(entry.name);
    for (std::size_t i = 0; i < entry.count; ++i) text += " \"x\"";
    text += "\n\n";
  }
  return text;
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

TEST(ActionReferenceTest, FillsInIdsGroupsKindsAndHintsFromTheCatalogue) {
  const ReferenceResult result = GenerateActionReference(CompleteTemplate(), Hint, EveryExampleRuns);
  ASSERT_EQ(result.error, "");
  EXPECT_NE(
      result.text.find("| Dialogs | 19 | [OrbiColorBox](#orbicolorbox) | variable or subroutine name | hint 077* |"),
      std::string::npos);
  EXPECT_NE(result.text.find("### OrbiStartDay\n\nId 14, group Orbidate, 2 parameters. *hint 072**\n\n"
                             "| # | Parameter | Kind | Accepts |\n|---|---|---|---|\n"
                             "| 1 | P1 | text | accepts |\n| 2 | P2 | weekday number | accepts |\n"),
            std::string::npos);
  EXPECT_NE(result.text.find("```\nOrbidateGetDate \"x\" \"x\" \"x\"\n```\n"), std::string::npos);
  EXPECT_EQ(result.text.find('@'), std::string::npos);
}

TEST(ActionReferenceTest, RefusesATemplateThatMisdescribesAnAction) {
  struct Case {
    const char* what;
    std::string_view from, to;
    const char* error;
  };
  const Case cases[] = {
      {"an action left out", "@action OrbiFontBox\n", "@action Nothing\n", "expected the section of OrbiFontBox"},
      {"actions out of order", "@action OrbidateCreate", "@action OrbidateNameMounths",
       "expected the section of OrbidateCreate"},
      {"a parameter too few", "@action OrbiColorBox\n@param P1 | accepts\n", "@action OrbiColorBox\n",
       "OrbiColorBox has no @param lines"},
      {"a parameter too many", "@action OrbiFontBox\n@param P1 | accepts\n",
       "@action OrbiFontBox\n@param P1 | accepts\n@param P2 | more\n", "OrbiFontBox has 1 parameters, the template 2"},
      {"an example of another action", "@example OrbiFontBox \"x\"", "@example OrbiColorBox \"x\"",
       "the example is not a call of OrbiFontBox"},
      {"an example short of a parameter", "@example OrbidateCreate \"x\" \"x\" \"x\"",
       "@example OrbidateCreate \"x\" \"x\"", "the example is not a call of OrbidateCreate with 3 parameters"},
      {"no example", "@example OrbiFontBox \"x\"", "", "OrbiFontBox has no @example"},
      {"no word on the result",
       "**Returns false** never. **Writes** nothing. **Runs** nothing.\n\n@example OrbiFontBox",
       "**Writes** nothing. **Runs** nothing.\n\n@example OrbiFontBox",
       "OrbiFontBox has no paragraph **Returns false**"},
      {"no catalogue", "@catalogue\n", "\n", "no @catalogue"},
      {"an unknown directive", "# Actions", "@table", "unknown directive @table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = CompleteTemplate();
    Replace(text, c.from, c.to);
    const ReferenceResult result = GenerateActionReference(text, Hint, EveryExampleRuns);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_EQ(result.text, "");
  }
}

TEST(ActionReferenceTest, RefusesAnActionWithoutAnEnglishHint) {
  const ReferenceResult result = GenerateActionReference(
      CompleteTemplate(), [](std::string_view code) { return code == "065*" ? std::string() : Hint(code); },
      EveryExampleRuns);
  EXPECT_NE(result.error.find("no English hint 065* for OrbiFieldColor"), std::string::npos) << result.error;
}

TEST(ActionReferenceTest, RefusesAnExampleLineThatNoScriptRuns) {
  // The @example lines and the lines of the template's own code blocks.
  std::string text = CompleteTemplate();
  Replace(text, "# Actions\n", "# Actions\n\n```\nArial|clRed|12||1\n```\n");
  for (const char* missing : {"OrbiFieldColor \"x\" \"x\" \"x\" \"x\"", "Arial|clRed|12||1"}) {
    SCOPED_TRACE(missing);
    const ReferenceResult result =
        GenerateActionReference(text, Hint, [missing](std::string_view example) { return example != missing; });
    EXPECT_NE(result.error.find("no example script runs \"" + std::string(missing) + "\""), std::string::npos)
        << result.error;
    EXPECT_EQ(result.text, "");
  }
}

}  // namespace
}  // namespace orbidate::tools
