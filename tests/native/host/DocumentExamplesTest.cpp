// Which lines of a document are its examples, and when a host script runs
// one.
#include "host/DocumentExamples.h"

#include <gtest/gtest.h>

namespace orbidate::host {
namespace {

TEST(DocumentExamples, AreTheLinesOfCodeBlocksAndTheInlineActionCalls) {
  const std::vector<ExampleLine> examples = ExampleLines(
      "# Title\n"
      "With `OrbiMultiSelect \"Rectangle1\" \"True\"` the reader can drag; `clRed` is a name.\n"
      "```\n"
      "OrbidateCreate \"Rectangle1\" \"Create\" \"\"\r\n"
      "\n"
      "  :DayChosen  \n"
      "```\n"
      "`OrbiStartDay` alone, and `GoSub \"NAME\"`, are no calls of an action.\n");
  ASSERT_EQ(examples.size(), 3u);
  EXPECT_EQ(examples[0].line, 2);
  EXPECT_EQ(examples[0].text, "OrbiMultiSelect \"Rectangle1\" \"True\"");
  EXPECT_EQ(examples[1].line, 4);
  EXPECT_EQ(examples[1].text, "OrbidateCreate \"Rectangle1\" \"Create\" \"\"");
  EXPECT_EQ(examples[2].line, 6);
  EXPECT_EQ(examples[2].text, ":DayChosen");
}

TEST(DocumentExamples, RunByAScriptAsAStatementOrAsAParameter) {
  const char* script =
      "# OrbiStartDay \"Rectangle1\" \"1\" in a comment runs nothing\n"
      "rect Rectangle1 0 0 240 220\n"
      "OrbidateFont \"Rectangle1\" \"Arial|clRed|12||1\"\n"
      "  OrbiDateSelColor   \"Rectangle1\" \"0,0,128\"\n"
      ":DayChosen\n"
      "Return\n";
  struct Case {
    const char* example;
    bool runs;
  };
  const Case cases[] = {
      {"OrbidateFont \"Rectangle1\" \"Arial|clRed|12||1\"", true},
      {"Arial|clRed|12||1", true},
      {"OrbiDateSelColor   \"Rectangle1\" \"0,0,128\"", true},
      // The line as written: another spacing is another example.
      {"OrbiDateSelColor \"Rectangle1\" \"0,0,128\"", false},
      {":DayChosen", true},
      {"Return", true},
      {"OrbiStartDay \"Rectangle1\" \"1\"", false},
      {"0,0,255", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    EXPECT_EQ(ScriptRunsExample(script, c.example), c.runs);
  }
}

}  // namespace
}  // namespace orbidate::host
