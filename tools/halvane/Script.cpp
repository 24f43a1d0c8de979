/*
 * Reads and plays input scripts in two passes. ParseScript turns the whole text into steps, so a
 * syntax error on the last line is reported before RunScript has touched the form. A TLineReader
 * is a cursor over one line that ReadStep and its helpers move forward. Components are looked up
 * only when their step runs, so steps carry the line and column of their names and values for
 * errors found that late.
 */
#include "Script.h"

#include <charconv>

#include "platform/graphics/Utf8.h"

namespace {

// A piece of a line with the column it starts at, counted from 1, for error messages.
struct TToken {
  AnsiString Text;
  int Column = 1;
};

// Everything up to the space counts, including tabs and the '\r' of a CRLF line end. Without the
// cast, bytes of non-ASCII characters would be negative where char is signed and would split
// words.
bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Holds references to the line and the file name, so both must outlive the reader; a temporary
// must not be passed in.
class TLineReader {
 public:
  TLineReader(const AnsiString& line, int number, const AnsiString& file) : FLine(line), FNumber(number), FFile(file) {}

  // Being noreturn, it lets callers such as ReadButton end on it without a return.
  [[noreturn]] void Fail(int column, const AnsiString& message) const {
    throw EFormError(FFile, {FNumber, column}, message);
  }

  // Moves past blanks as it looks, so after false the cursor stands on a word.
  bool AtEnd() {
    SkipBlanks();
    return FPos >= FLine.size();
  }
  int Column() {
    SkipBlanks();
    return ColumnAt(FPos);
  }

  // Scripts are UTF-8 and their columns count characters.
  int ColumnAt(size_t pos) const {
    // Positions are byte offsets. In "é x" the x is at byte 3 with two characters before it, so
    // its column is 3.
    return static_cast<int>(CodePointCount(std::string_view(FLine).substr(0, pos))) + 1;
  }

  void CheckUtf8() const {
    // Must run before the line is split, since columns are counted in decoded characters. All that
    // precedes the first bad byte is valid, so its own column is exact.
    const size_t bad = FirstInvalidUtf8(FLine);
    if (bad != std::string_view::npos) Fail(ColumnAt(bad), "a byte that is not UTF-8; scripts are UTF-8");
  }

  // The parameter starts the message "... expected". Callers that have just seen AtEnd return
  // false pass "", as a word is certain to follow.
  TToken Word(const char* what) {
    SkipBlanks();
    if (FPos >= FLine.size()) Fail(ColumnAt(FPos), AnsiString(what) + " expected");
    TToken token;
    token.Column = ColumnAt(FPos);
    while (FPos < FLine.size() && !Blank(FLine[FPos])) token.Text += FLine[FPos++];
    return token;
  }

  // Everything up to the end of the line, without trailing blanks.
  TToken Rest(const char* what) {
    SkipBlanks();
    if (FPos >= FLine.size()) Fail(ColumnAt(FPos), AnsiString(what) + " expected");
    TToken token;
    token.Column = ColumnAt(FPos);
    // Blanks inside are kept, so quoted text and file names may contain spaces.
    token.Text = FLine.substr(FPos);
    while (!token.Text.empty() && Blank(token.Text.back())) token.Text.pop_back();
    FPos = FLine.size();
    return token;
  }

  int Number(const char* what) {
    const TToken token = Word(what);
    int value = 0;
    const char* end = token.Text.data() + token.Text.size();
    auto [stop, error] = std::from_chars(token.Text.data(), end, value);
    // The number must fill the whole word: "-5" is read, while "12px", "1.5" and "+5" are refused.
    // A number too large for int sets the error code and gets the same message.
    if (error != std::errc() || stop != end) Fail(token.Column, AnsiString(what) + " expected, not '" + token.Text + "'");
    return value;
  }

  void End() {
    if (!AtEnd()) {
      // Taken before Word moves the cursor past the unexpected text.
      const int column = Column();
      Fail(column, "unexpected '" + Word("").Text + "' at the end of the step");
    }
  }

 private:
  void SkipBlanks() {
    while (FPos < FLine.size() && Blank(FLine[FPos])) ++FPos;
  }

  const AnsiString& FLine;
  int FNumber;
  const AnsiString& FFile;
  size_t FPos = 0;
};

TMouseButton ReadButton(TLineReader& reader) {
  const TToken token = reader.Word("left, right or middle");
  if (SameText(token.Text, "left")) return mbLeft;
  if (SameText(token.Text, "right")) return mbRight;
  if (SameText(token.Text, "middle")) return mbMiddle;
  reader.Fail(token.Column, "left, right or middle expected, not '" + token.Text + "'");
}

// Reads to the end of the line, so no call of End is needed after it. Order does not matter and a
// repeated modifier changes nothing. Only a press may be "double"; for a release the word is an
// error.
TShiftState ReadModifiers(TLineReader& reader, bool allowDouble) {
  TShiftState shift;
  while (!reader.AtEnd()) {
    const TToken token = reader.Word("");
    if (SameText(token.Text, "ctrl")) {
      shift.Include(ssCtrl);
    } else if (SameText(token.Text, "shift")) {
      shift.Include(ssShift);
    } else if (SameText(token.Text, "alt")) {
      shift.Include(ssAlt);
    } else if (allowDouble && SameText(token.Text, "double")) {
      shift.Include(ssDouble);
    } else {
      reader.Fail(token.Column, AnsiString(allowDouble ? "ctrl, shift, alt or double" : "ctrl, shift or alt") +
                                    " expected, not '" + token.Text + "'");
    }
  }
  return shift;
}

// Expects a line that is neither blank nor a comment. Each branch must use up the line, through
// End, Rest or ReadModifiers, or text left over would be ignored.
TScriptStep ReadStep(TLineReader& reader, int lineNumber) {
  TScriptStep step;
  step.Line = lineNumber;
  const TToken verb = reader.Word("a step");
  using K = TScriptStep::TKind;
  if (SameText(verb.Text, "move") || SameText(verb.Text, "click")) {
    step.Kind = SameText(verb.Text, "move") ? K::Move : K::Click;
    step.X = reader.Number("X");
    step.Y = reader.Number("Y");
    reader.End();
  } else if (SameText(verb.Text, "down") || SameText(verb.Text, "up")) {
    step.Kind = SameText(verb.Text, "down") ? K::Down : K::Up;
    step.Button = ReadButton(reader);
    step.X = reader.Number("X");
    step.Y = reader.Number("Y");
    step.Shift = ReadModifiers(reader, step.Kind == K::Down);
  } else if (SameText(verb.Text, "leave")) {
    step.Kind = K::Leave;
    reader.End();
  } else if (SameText(verb.Text, "set")) {
    step.Kind = K::Set;
    const TToken target = reader.Word("NAME.PROPERTY");
    // The first dot splits, so "OkButton.Font.Style" gives the component OkButton and the property
    // path Font.Style. ".Caption" and "OkButton." are refused because one side is empty.
    const size_t dot = target.Text.find('.');
    if (dot == AnsiString::npos || dot == 0 || dot + 1 == target.Text.size())
      reader.Fail(target.Column, "NAME.PROPERTY expected, not '" + target.Text + "'");
    step.Name = target.Text.substr(0, dot);
    step.NameAt = {lineNumber, target.Column};
    step.Property = target.Text.substr(dot + 1);
    step.PropertyAt = {lineNumber, target.Column + static_cast<int>(dot) + 1};
    const TToken value = reader.Rest("a value");
    step.Value = value.Text;
    step.ValueAt = {lineNumber, value.Column};
  } else if (SameText(verb.Text, "invalidate")) {
    step.Kind = K::Invalidate;
    // Without a name, step.Name stays empty, which RunScript takes as the whole form.
    if (!reader.AtEnd()) {
      const TToken name = reader.Word("a control's name");
      step.Name = name.Text;
      step.NameAt = {lineNumber, name.Column};
    }
    reader.End();
  } else if (SameText(verb.Text, "snapshot")) {
    step.Kind = K::Snapshot;
    const TToken file = reader.Rest("a file name");
    step.Value = file.Text;
    step.ValueAt = {lineNumber, file.Column};
  } else {
    reader.Fail(verb.Column, "unknown step '" + verb.Text +
                                 "'; the steps are move, down, up, click, leave, set, invalidate and snapshot");
  }
  return step;
}

// The form's own name is tried first, so a step can address the form as well as its components.
TComponent* FindNamed(TForm& form, const AnsiString& name) {
  if (SameText(form.Name(), name)) return &form;
  return form.FindComponent(name);
}

}  // namespace

std::vector<TScriptStep> ParseScript(const AnsiString& text, const AnsiString& file) {
  std::vector<TScriptStep> steps;
  size_t start = 0;
  int lineNumber = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its line feed. A line feed at the very end adds no further line, as
    // start then equals the size.
    if (end == AnsiString::npos) end = text.size();
    const AnsiString line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so the numbers match the file.
    ++lineNumber;
    TLineReader reader(line, lineNumber, file);
    reader.CheckUtf8();
    if (reader.AtEnd()) continue;
    // A column can serve as a byte index here because only blanks, one byte each, come before it:
    // in "  # note" the column is 3 and the index 2. The AtEnd test above guarantees that there is
    // a character to look at.
    if (line[static_cast<size_t>(reader.Column() - 1)] == '#') continue;
    steps.push_back(ReadStep(reader, lineNumber));
  }
  return steps;
}

// A step that fails throws, and the effects of the steps before it remain. The file name serves
// only for error messages.
void RunScript(const std::vector<TScriptStep>& steps, TForm& form, THeadlessScreen& screen, const AnsiString& file,
               const TFormLoadOptions& options) {
  using K = TScriptStep::TKind;
  for (const TScriptStep& step : steps) {
    switch (step.Kind) {
      case K::Move:
        form.PointerMove(step.X, step.Y);
        break;
      case K::Down:
        form.PointerDown(step.Button, step.X, step.Y, step.Shift);
        break;
      case K::Up:
        form.PointerUp(step.Button, step.X, step.Y, step.Shift);
        break;
      case K::Click:
        // Each part is an input event of its own, with the paints it causes run in between, as
        // a user's click would have them.
        form.PointerMove(step.X, step.Y);
        screen.ProcessMessages();
        form.PointerDown(mbLeft, step.X, step.Y);
        screen.ProcessMessages();
        // The paints of this last part run after the switch, as for the other steps.
        form.PointerUp(mbLeft, step.X, step.Y);
        break;
      case K::Leave:
        form.PointerLeave();
        break;
      case K::Set: {
        TComponent* component = FindNamed(form, step.Name);
        if (!component) throw EFormError(file, step.NameAt, "no component named '" + step.Name + "'");
        SetPropertyFromText(*component, step.Property, step.PropertyAt, step.Value, step.ValueAt, file, options);
        break;
      }
      case K::Invalidate:
        if (step.Name.empty()) {
          form.InvalidateRect(Rect(0, 0, form.ClientWidth(), form.ClientHeight()));
        } else {
          // The cast gives null both for an unknown name and for a component that is not a
          // control, so one message covers both.
          auto* control = dynamic_cast<TControl*>(FindNamed(form, step.Name));
          if (!control) throw EFormError(file, step.NameAt, "no control named '" + step.Name + "'");
          control->Invalidate();
        }
        break;
      case K::Snapshot:
        try {
          screen.SaveToPng(form, step.Value);
        } catch (const std::exception& error) {
          // Thrown again with the place of the file name in the script, which the error from
          // saving does not know.
          throw EFormError(file, step.ValueAt, error.what());
        }
        break;
    }
    // Runs after every step, so a snapshot shows what all the steps before it painted.
    screen.ProcessMessages();
  }
}
