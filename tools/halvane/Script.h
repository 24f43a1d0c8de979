#pragma once

#include <vector>

#include <halvane/controls/Control.h>
#include <halvane/controls/Form.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/screen/headless/HeadlessScreen.h>

// One step of a script of input. The steps and their spelling are in the program's --help.
struct TScriptStep {
  enum class TKind { Move, Down, Up, Click, Leave, Set, Invalidate, Snapshot };
  TKind Kind = TKind::Move;
  int Line = 0;
  TMouseButton Button = mbLeft;
  int X = 0;
  int Y = 0;
  TShiftState Shift;
  AnsiString Name;      // set: the component; invalidate: the control, or empty for the form
  TFormPosition NameAt;
  AnsiString Property;  // set: "Caption", "Font.Style"
  TFormPosition PropertyAt;
  AnsiString Value;     // set: the value as a form file spells it; snapshot: the file
  TFormPosition ValueAt;
};

// Reads a whole script before anything runs, so a bad line stops the program before it acts.
// Errors are EFormError naming the script, the line and the column.
std::vector<TScriptStep> ParseScript(const AnsiString& text, const AnsiString& file);

// Runs the steps on a form shown on the screen; the pending paints run after each step.
void RunScript(const std::vector<TScriptStep>& steps, TForm& form, THeadlessScreen& screen, const AnsiString& file,
               const TFormLoadOptions& options);
