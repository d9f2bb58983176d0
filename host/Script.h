// The host program's scripts: one statement a line.
//
//   # a comment                      blank lines and comments are skipped
//   rect NAME X Y W H                a rectangle object (pixels)
//   resize NAME X Y W H              moves it and tells its calendar (0x4FA)
//   ACTION "param" ...               an Orbidate action by name
//   :NAME ... return                 a subroutine, run by GoSub "NAME"
//   setvar NAME "value"              sets a variable
//   print "text"                     prints, with [Var] replaced
//   AlertBox "title" "text"          the host's own message box, with [Var]
//                                    replaced (headless: only printed)
//   click NAME FX FY                 left click at a point given as fractions
//   rightclick NAME FX FY            of the rectangle's size (0.5 0.5: centre)
//   drag NAME FX1 FY1 FX2 FY2        press, move, release
//   click NAME "part"                the same at the centre of the calendar's
//   rightclick NAME "part"           part of that accessible name ("Dec",
//   drag NAME "part" "part"          a day's long date, "Next Month")
//   look NAME                        prints what a screen reader and the
//                                    screen show of the calendar in NAME
//   screenshot "file.png"            the host window as a PNG
//   screenshot "file.png" NAME       the calendar in rectangle NAME
//   edit ACTION "param" ...          opens the action's editor, prints the slots
//   answer ok|cancel                 how a headless run answers the plug-in's
//                                    dialogs from now on (cancel at first)
//   about                            the about box
//   message CODE                     nbMessage
//   wait                             until the user closes the window
//
// Statement words are matched in any letter case ("Return"), action names
// exactly. Numbers are decimal, at most a million either way.
// Parameters are double-quoted ("" stands for one quote inside) or single
// words. [Var] inside a parameter is replaced by the variable's value when
// the statement runs, except in parameters naming a variable or subroutine.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orbidate::host {

// clang-format off
enum class StatementKind {
  Rect, Resize, Action, Subroutine, Return, SetVar, Print, Alert, Click, RightClick, Drag, Look, Screenshot, Edit,
  Answer, About, Message, Wait
};
// clang-format on

struct Statement {
  StatementKind kind;
  int line = 0;                    // 1-based line number in the script
  std::string name;                // rectangle, action, subroutine or variable
  std::vector<std::string> texts;  // parameters (action, print, alert, setvar
                                   // value, file, part name, answer)
  std::vector<double> numbers;     // geometry, fractions, message code
};

struct ScriptError {
  int line;
  std::string message;
};

struct Script {
  std::vector<Statement> statements;
  // Index of the statement after each ":NAME".
  std::map<std::string, std::size_t> subroutines;
  std::vector<ScriptError> errors;
};

Script ReadScript(std::string_view text);

// Replaces each [Name] by the variable's value (unknown variables read as
// empty); a "[" without a closing "]" stays as it is.
std::string SubstituteVariables(std::string_view text, const std::map<std::string, std::string>& variables);

// A variable named as "[Name]" or "Name" is the same variable.
std::string VariableName(std::string_view text);

}  // namespace orbidate::host
