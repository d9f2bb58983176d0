// The authors' action reference (docs/actions.md) made from its template and
// the action catalogue, so that names, groups, parameter counts and kinds and
// the English hints cannot drift from what the plug-in registers.
//
// The template is Markdown with directive lines:
//
//   @catalogue                       the table of all actions, by group
//   @action NAME                     the heading of one action, with its id,
//                                    group and English hint
//   @param LABEL | ACCEPTS           one line per parameter, in slot order;
//                                    together they become the parameter table
//                                    with the kinds from the catalogue
//   @example ACTION "p" ...          one line of host script; it must read as
//                                    a call of this action with all its
//                                    parameters
//
// Every other line is copied as it stands. Every action of the catalogue must
// have its section, in catalogue order, with as many @param lines as it has
// parameters, an @example, and the paragraphs "**Returns false**",
// "**Writes**" and "**Runs**" (in bold, anywhere in its prose). Every example
// line of the reference (host/DocumentExamples.h says which lines are) must
// be run by one of the example scripts, which a test runs against the
// plug-in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orbidate::tools {

struct ReferenceResult {
  std::string text;   // the reference, when error is empty
  std::string error;  // "line N: what is wrong"
};

// |englishHint| gives the English hint of a localization code, or empty;
// |exampleRuns| whether an example script runs an example line.
ReferenceResult GenerateActionReference(std::string_view templateText,
                                        const std::function<std::string(std::string_view code)>& englishHint,
                                        const std::function<bool(std::string_view example)>& exampleRuns);

}  // namespace orbidate::tools
