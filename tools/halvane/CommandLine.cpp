/*
 * Turns the argument list into a TCommandLine, or throws EUsage with a message for the user. The
 * Options table says for each option whether it takes a value and which of the two modes accept
 * it. ParseCommandLine checks every option against that table, and only then does Apply store it,
 * so Apply can count on a known name and a non-empty value where one is needed. A new option needs
 * a table row, a branch in Apply and a place in the help text, since none of the three is derived
 * from another.
 */
#include "CommandLine.h"

#include <string>

namespace {

struct TOption {
  // Includes the leading dashes, as it is compared with all of the argument before any '='.
  const char* Name;
  // What the value is, for the message when it is missing; nullptr: the option takes none.
  const char* Value;
  // An option whose flag for the chosen mode is false is refused with an error, not ignored.
  bool ForRender;
  bool ForView;
};

// Worded to finish the message "option --out needs ...", as the other Value texts are.
constexpr const char* FileName = "a file name";
constexpr TOption Options[] = {
    {"--script", FileName, true, false},      {"--out", FileName, true, false},
    {"--dump", nullptr, true, false},         {"--save", FileName, true, false},
    {"--skip-unknown", nullptr, true, true},  {"--log-events", nullptr, false, true},
    {"--screen", "'wayland' or 'x11'", false, true},
    {"--dpi", "a resolution in pixels per inch", true, true},
};

// Beyond this a form of ordinary size would exceed the picture limit anyway.
constexpr int MaxDpi = 9600;

// The match is exact: case counts and shortened names are not found. The pointer leads into the
// constant table, so it stays valid; nullptr means an unknown option.
const TOption* FindOption(const AnsiString& name) {
  for (const TOption& option : Options)
    if (name == option.Name) return &option;
  return nullptr;
}

// A name without a branch here is dropped silently, so a table row alone makes an option that is
// accepted and does nothing. A repeated option overwrites the earlier value: the last one wins.
void Apply(TCommandLine& command, const AnsiString& name, const AnsiString& value) {
  if (name == "--script") command.Script = value;
  if (name == "--out") command.Out = value;
  if (name == "--dump") command.Dump = true;
  if (name == "--save") command.Save = value;
  if (name == "--skip-unknown") command.SkipUnknown = true;
  if (name == "--log-events") command.LogEvents = true;
  if (name == "--screen") {
    // The spelling is checked here because View treats every other text as the automatic choice.
    if (value != "wayland" && value != "x11") throw EUsage("option --screen takes 'wayland' or 'x11', not '" + value + "'");
    command.Screen = value;
  }
  if (name == "--dpi") {
    // Both tests guard std::stoi: four digits cannot overflow an int, and digits alone rule out
    // the signs, blanks and trailing text it would accept. "96" gives 96, while "+96", "96.5" and
    // "10000" give 0 and fail below. An empty value would pass both tests and make std::stoi
    // throw, so this relies on the parser having refused it.
    const bool digits = value.size() <= 4 && value.find_first_not_of("0123456789") == AnsiString::npos;
    const int dpi = digits ? std::stoi(value) : 0;
    // Still needed after the length test: "9999" has four digits but is over the limit. Refusing 0
    // keeps it free to mean that no resolution was given.
    if (dpi < 1 || dpi > MaxDpi)
      throw EUsage("option --dpi takes a whole number from 1 to " + std::to_string(MaxDpi) + ", not '" + value + "'");
    command.Dpi = dpi;
  }
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<AnsiString>& args) {
  TCommandLine command;
  // Help is looked for before anything is checked, so it works beside a mistake, as in "render
  // --bogus --help". Mode starts as Help, so the untouched result is the right answer.
  for (const AnsiString& arg : args)
    if (arg == "--help" || arg == "-h") return command;
  // Comes second, so --help wins when both are given.
  for (const AnsiString& arg : args)
    if (arg == "--version") {
      command.Mode = TCommandLine::TMode::Version;
      return command;
    }
  if (args.empty()) throw EUsage("no command given; use 'halvane render' or 'halvane view' (see halvane --help)");
  const AnsiString& mode = args[0];
  if (mode == "render") {
    command.Mode = TCommandLine::TMode::Render;
  } else if (mode == "view") {
    command.Mode = TCommandLine::TMode::View;
  } else {
    throw EUsage("unknown command '" + mode + "'; use 'render' or 'view' (see halvane --help)");
  }
  bool haveForm = false;
  // Counts by index because an option may also consume the argument after it.
  for (size_t i = 1; i < args.size(); ++i) {
    const AnsiString& arg = args[i];
    // A lone "-" is too short to be an option and is taken as the form's name.
    if (arg.size() > 1 && arg[0] == '-') {
      const size_t equals = arg.find('=');
      // Without '=' the position is npos and substr returns the whole argument. The first '='
      // splits: "--out=a=b.png" gives the name "--out" and the value "a=b.png".
      const AnsiString name = arg.substr(0, equals);
      const TOption* option = FindOption(name);
      if (!option) throw EUsage("unknown option '" + name + "' (see halvane --help)");
      const bool forThisMode = command.Mode == TCommandLine::TMode::Render ? option->ForRender : option->ForView;
      if (!forThisMode) throw EUsage("option " + name + " is not for '" + mode + "' (see halvane --help)");
      AnsiString value;
      if (option->Value) {
        if (equals != AnsiString::npos) {
          value = arg.substr(equals + 1);
        } else {
          if (i + 1 >= args.size()) throw EUsage("option " + name + " needs " + option->Value);
          // The next argument is the value whatever it looks like: "--out --dump" names a file
          // "--dump" and does not turn on the dump.
          value = args[++i];
        }
        // Catches "--out=" as well as an empty argument of its own.
        if (value.empty()) throw EUsage("option " + name + " needs " + option->Value);
      } else if (equals != AnsiString::npos) {
        throw EUsage("option " + name + " takes no value");
      }
      Apply(command, name, value);
      continue;
    }
    // A flag, not a test of command.Form, so that an empty argument also counts as the one form
    // allowed.
    if (haveForm) throw EUsage("more than one form file given: '" + command.Form + "' and '" + arg + "'");
    command.Form = arg;
    haveForm = true;
  }
  return command;
}

// A raw string, printed exactly as laid out here. Defaults such as halvane.png are typed in by
// hand and must be kept in step with TCommandLine.
const char* HelpText() {
  return R"(halvane: renders and shows forms made of THalvane buttons and panels.

Usage:
  halvane render [FORM] [--script FILE] [--out FILE.png] [--dump] [--save FILE] [--skip-unknown] [--dpi N]
  halvane view   [FORM] [--screen wayland|x11] [--log-events] [--skip-unknown] [--dpi N]
  halvane --help | --version

FORM is a form file in the classic text format (object Name: TClass ... end). Without one the
built-in gallery is used, which shows every look and behaviour of the component.

render   loads the form, shows it on the headless screen, runs the script, writes the form's
         pixels as a PNG file and prints one line for each call of an event handler.
  --script FILE    input steps to run after the form is shown (below)
  --out FILE.png   where the picture goes (default halvane.png)
  --dump           print the component tree as one JSON document at the end: name, class,
                   bounds and every published property (numbers as numbers, booleans as
                   booleans, everything else as a form file spells it); for THalvane also
                   HasFocus, CaptionLines, CaptionWidth, CaptionHeight and BitmapWidth
  --save FILE      write the form back as a form file at the end
  --skip-unknown   classes and properties this program does not know become warnings on
                   standard error, and the rest of the form loads: an unknown object is a
                   framed placeholder holding the controls inside it, an unknown property
                   or value is kept as read, and --save writes them back in their place
  --dpi N          show the form at N pixels per inch (default 96): a form whose Scaled is
                   set is scaled from the resolution it was designed at; --save writes it at
                   that resolution again

view     shows the form in a window until the window is closed: on Wayland when WAYLAND_DISPLAY
         names a compositor that answers, else on X11 when DISPLAY names a display that does.
  --screen wayland|x11
                   only this window system
  --log-events     print the event-handler lines as the handlers are called
  --skip-unknown   as for render
  --dpi N          as for render; without it the screen's resolution (on Wayland 96 times
                   the output's scale, on X11 the Xft.dpi resource, 96 when it is not set)

Event handlers named in the form (OnClick = OkButtonClick) print a line when called:
  OkButtonClick(OkButton)
  OkButtonMouseDown(OkButton, mbLeft, [ssLeft], 10, 12)

Script steps, one a line; '#' at the start of a line begins a comment; after each step the
pending paints run:
  move X Y                         the pointer to (X, Y), in form client coordinates
  down left|right|middle X Y [ctrl] [shift] [alt] [double]
                                   a button pressed at (X, Y); double: the second press of
                                   a double click
  up left|right|middle X Y [ctrl] [shift] [alt]
                                   a button released at (X, Y)
  click X Y                        move, down left and up left at (X, Y)
  leave                            the pointer leaves the form
  set NAME.PROPERTY VALUE          VALUE as a form file spells it, through the setter:
                                   set OkButton.Caption 'Go'   set OkButton.Font.Style [fsBold]
  invalidate [NAME]                a paint from outside, of the whole form or of one control
  snapshot FILE.png                the form's pixels as they are now

Exit codes: 0 done; 1 the window system went away while the window was shown; 2 a bad
command line, form file, script or image, with one line on standard error that names the
file, the line and what is wrong, or no window system to show the form on.
)";
}
