/*
 * Tests the halvane program from outside, as a shell would run it. A typical test makes an empty
 * folder, writes forms and scripts into it, runs the program there, and then judges the exit code,
 * the two output streams and the files left behind. Where a script has to click something, the
 * same gallery is also loaded in the test process to find the control. Errors are checked by a
 * table of bad runs, each with its one expected line. Near the end, the program's own ELF file is
 * read to check its library search paths.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "GalleryForm.h"
#include "ProgramRun.h"
#include "tests/platform/controls/forms/FormTestText.h"
#include <halvane/Version.h>
#include <halvane/core/Halvane.h>
#include <halvane/graphics/Bitmap.h>

namespace {

// The step ends with its own newline, so steps can be joined with + into a script. The point comes
// from the gallery as loaded here, so it fits a run that draws the form at that same size.
std::string Click(TComponent& form, const char* name) {
  const TPoint at = CentreOf(form, name);
  return "click " + std::to_string(at.X) + " " + std::to_string(at.Y) + "\n";
}

// The value a dump gives one property of one component, as JSON text.
std::string Dumped(const std::string& dump, const std::string& component, const std::string& property) {
  // A plain text search, not a JSON parser: it relies on a component's name standing before its
  // properties, and on those standing before its children.
  const size_t start = dump.find("\"name\": \"" + component + "\"");
  if (start == std::string::npos) return "(no component " + component + ")";
  // Without this bound, a property the component lacks would be found in one of its children or in
  // a later component. When no "children" follows, end is npos and the bound never applies.
  const size_t end = dump.find("\"children\"", start);
  const size_t at = dump.find("\"" + property + "\": ", start);
  if (at == std::string::npos || at > end) return "(no property " + property + ")";
  // The 4 covers the two quotes, the colon and the space around the name: for State, 5 + 4 = 9
  // characters are passed over to reach the value.
  const size_t from = at + property.size() + 4;
  // The value stops at the first comma or line break, so a list of one entry such as ["Blue"]
  // comes out whole, while a longer one would be cut after its first entry.
  return dump.substr(from, dump.find_first_of(",\n", from) - from);
}

TEST(Program, RendersTheBuiltInGalleryWhenNoFormIsNamed) {
  const std::filesystem::path folder = TestFolder();
  // With no --out the picture goes to halvane.png in the working folder, which RunProgram sets to
  // the test's own.
  const TProgramRun builtIn = RunProgram(folder, {"render"});
  ASSERT_EQ(builtIn.ExitCode, 0) << builtIn.Errors;
  EXPECT_EQ(builtIn.Errors, "");
  // The second run writes under another name, so both pictures are there to be compared.
  const TProgramRun fromFile = RunProgram(folder, {"render", GalleryPath, "--out", "file.png"});
  ASSERT_EQ(fromFile.ExitCode, 0) << fromFile.Errors;

  TBitmap picture, again;
  picture.LoadFromFile((folder / "halvane.png").string());
  again.LoadFromFile((folder / "file.png").string());
  auto gallery = LoadGallery();
  EXPECT_EQ(picture.Width(), static_cast<TForm&>(*gallery).ClientWidth());
  EXPECT_EQ(picture.Height(), static_cast<TForm&>(*gallery).ClientHeight());
  EXPECT_TRUE(picture.SamePixels(again));
}

TEST(Program, ScriptClicksAGroupAndTogglesAButtonWithTheLogAndTheDump) {
  const std::filesystem::path folder = TestFolder();
  auto gallery = LoadGallery();
  // The comment line and the empty line between the clicks must pass as no step at all; a log with
  // anything but the three clicks would shift the lines checked below.
  WriteWhole(folder / "steps.txt", "# choose, toggle, choose again\n" + Click(*gallery, "GreenRadio") +
                                       Click(*gallery, "ToggleButton") + "\n" + Click(*gallery, "BlueRadio"));
  const TProgramRun run = RunProgram(folder, {"render", "--script", "steps.txt", "--dump"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const std::vector<std::string> lines = Lines(run.Out);
  // Stops the test before the indexing below could read past the end of a short output.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "RadioClick(GreenRadio)");
  EXPECT_EQ(lines[1], "ToggleButtonClick(ToggleButton)");
  EXPECT_EQ(lines[2], "RadioClick(BlueRadio)");
  EXPECT_EQ(lines[3], "{");
  // The event log and the dump share standard output. The logged lines hold no brace, so the first
  // one starts the dump.
  const std::string dump = run.Out.substr(run.Out.find('{'));
  // GreenRadio went down on the first click and came up again when BlueRadio, clicked last, took
  // its place in the group. ToggleButton is outside that exchange and stays down.
  EXPECT_EQ(Dumped(dump, "RedRadio", "State"), "\"stUp\"");
  EXPECT_EQ(Dumped(dump, "GreenRadio", "State"), "\"stUp\"");
  EXPECT_EQ(Dumped(dump, "BlueRadio", "State"), "\"stDown\"");
  EXPECT_EQ(Dumped(dump, "ToggleButton", "State"), "\"stDown\"");
  EXPECT_EQ(Dumped(dump, "BlueRadio", "HasFocus"), "true");
  EXPECT_EQ(Dumped(dump, "GreenRadio", "HasFocus"), "false");
  EXPECT_EQ(Dumped(dump, "BlueRadio", "GroupIndex"), "1");
  // Caption is dumped as a form file spells it, so its single quotes stand inside the JSON string;
  // CaptionLines holds the bare text.
  EXPECT_EQ(Dumped(dump, "BlueRadio", "Caption"), "\"'Blue'\"");
  EXPECT_EQ(Dumped(dump, "BlueRadio", "CaptionLines"), "[\"Blue\"]");
  EXPECT_EQ(Dumped(dump, "BlueRadio", "BitmapWidth"), "24");
  EXPECT_EQ(Dumped(dump, "Gallery", "ClientWidth"), "800");
}

TEST(Program, LogsEveryArgumentOfTheMouseEvents) {
  const std::filesystem::path folder = TestFolder();
  // No code anywhere defines PDown or PMove: the log takes the handler names from the form's text.
  WriteWhole(folder / "mouse.dfm",
             "object F: TForm\n  ClientWidth = 100\n  ClientHeight = 80\n  object P: TPanel\n    Left = 10\n"
             "    Top = 10\n    Width = 50\n    Height = 50\n    OnMouseDown = PDown\n    OnMouseMove = PMove\n"
             "  end\nend\n");
  WriteWhole(folder / "mouse.txt", "move 15 16\ndown right 20 22 shift ctrl\n");
  const TProgramRun run = RunProgram(folder, {"render", "mouse.dfm", "--script", "mouse.txt"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // The script gives points on the form and the log gives them relative to the panel at 10, 10:
  // 15, 16 becomes 5, 6 and 20, 22 becomes 10, 12. The shift state of a press also names the
  // button pressed, here ssRight.
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"PMove(P, [], 5, 6)",
                                                      "PDown(P, mbRight, [ssShift, ssCtrl, ssRight], 10, 12)"}));
}

TEST(Program, SavesAFormThatLoadsAgainAndSavesTheSameText) {
  const std::filesystem::path folder = TestFolder();
  auto gallery = LoadGallery();
  // One change made by a click and one by a set step, so the saved file must carry both kinds.
  WriteWhole(folder / "toggle.txt", Click(*gallery, "ToggleButton") + "set PlayButton.Caption 'Go on'\n");
  const TProgramRun first = RunProgram(folder, {"render", "--script", "toggle.txt", "--save", "saved.dfm"});
  ASSERT_EQ(first.ExitCode, 0) << first.Errors;
  const TProgramRun second = RunProgram(folder, {"render", "saved.dfm", "--save", "again.dfm"});
  ASSERT_EQ(second.ExitCode, 0) << second.Errors;
  const std::string saved = ReadWhole(folder / "saved.dfm");
  // Equal texts alone would also pass if saving lost the changes each time, which is why the
  // reloaded form is asked for its state and caption below.
  EXPECT_EQ(ReadWhole(folder / "again.dfm"), saved);
  auto reloaded = LoadGalleryText(saved);
  EXPECT_EQ(static_cast<THalvane*>(reloaded->FindComponent("ToggleButton"))->State(), stDown);
  EXPECT_EQ(static_cast<THalvane*>(reloaded->FindComponent("PlayButton"))->Caption(), "Go on");
}

// At 192 dpi the gallery, designed at 96, is twice the size; saved, it is at 96 again, a width
// the script set at 192 halved with it.
TEST(Program, RendersAtTheResolutionAsked) {
  const std::filesystem::path folder = TestFolder();
  // The width is in pixels of the form as scaled to 192 dpi, not in those of the form file.
  WriteWhole(folder / "wider.txt", "set PlayButton.Width 200\n");
  const TProgramRun run =
      RunProgram(folder, {"render", GalleryPath, "--dpi", "192", "--script", "wider.txt", "--save", "saved.dfm"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  TBitmap picture;
  picture.LoadFromFile((folder / "halvane.png").string());
  auto gallery = LoadGallery();
  EXPECT_EQ(picture.Width(), 2 * static_cast<TForm&>(*gallery).ClientWidth());
  EXPECT_EQ(picture.Height(), 2 * static_cast<TForm&>(*gallery).ClientHeight());
  auto saved = LoadGalleryText(ReadWhole(folder / "saved.dfm"));
  EXPECT_EQ(static_cast<TForm&>(*saved).ClientWidth(), static_cast<TForm&>(*gallery).ClientWidth());
  // 200 at 192 dpi is saved as 200 * 96 / 192 = 100.
  EXPECT_EQ(static_cast<TControl*>(saved->FindComponent("PlayButton"))->Width(), 100);
  // The script left these positions alone, so doubling on load and halving on save must bring back
  // exactly the numbers of the gallery file.
  for (const char* name : {"PlayButton", "StopButton"})
    EXPECT_EQ(static_cast<TControl*>(saved->FindComponent(name))->BoundsRect().Left,
              static_cast<TControl*>(gallery->FindComponent(name))->BoundsRect().Left) << name;
}

TEST(Program, SnapshotsShowWhatTheStepsBeforeThemDid) {
  const std::filesystem::path folder = TestFolder();
  auto gallery = LoadGallery();
  auto& play = static_cast<TControl&>(*gallery->FindComponent("PlayButton"));
  // The first snapshot is taken before the caption changes and the second after it but before the
  // click, so the two pictures differ by the set step alone.
  WriteWhole(folder / "steps.txt", "snapshot before.png\nset PlayButton.Caption 'Pause'\nsnapshot set.png\n" +
                                       Click(*gallery, "PlayButton") + "invalidate PlayButton\ninvalidate\n");
  const TProgramRun run = RunProgram(folder, {"render", "--script", "steps.txt", "--out", "end.png"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  // This is the whole output: neither set nor invalidate, with or without a name, may log an
  // event.
  EXPECT_EQ(run.Out, "PlayButtonClick(PlayButton)\n");
  TBitmap before, set;
  before.LoadFromFile((folder / "before.png").string());
  set.LoadFromFile((folder / "set.png").string());
  int changedInside = 0, changedOutside = 0;
  // Sorts each differing pixel by whether it lies in the play button. The button's bounds can be
  // used on the picture directly because the form is drawn at its designed size.
  for (int y = 0; y < before.Height(); ++y)
    for (int x = 0; x < before.Width(); ++x)
      if (before.ScanLine(y)[x] != set.ScanLine(y)[x]) ++(play.BoundsRect().Contains(x, y) ? changedInside : changedOutside);
  // Both counts are needed: the first shows that the new caption was painted at all, the second
  // that the change spilled onto nothing else.
  EXPECT_GT(changedInside, 0);
  EXPECT_EQ(changedOutside, 0);
}

// Positions and sizes as large as int goes from a form file and a script; the sanitizer build
// halts on any overflow they cause.
TEST(Program, TakesGeometryAsLargeAsIntGoes) {
  const std::filesystem::path folder = TestFolder();
  // Wide's right edge would be 12 + 2147483647, already 12 past the largest int. The two
  // bottom-aligned controls stack upwards: Low1 starts at 60 - 2000000000 = -1999999940, and Low2
  // would start at -3999999940, below the smallest int.
  WriteWhole(folder / "far.dfm",
             "object F: TForm\n  ClientWidth = 90\n  ClientHeight = 60\n"
             "  object Wide: THalvane\n    Left = 12\n    Width = 2147483647\n  end\n"
             "  object Low1: THalvane\n    Align = alBottom\n    Height = 2000000000\n  end\n"
             "  object Low2: THalvane\n    Align = alBottom\n    Height = 2000000000\n  end\nend\n");
  // The press comes before the far release and move, so the mouse steps also run with distances
  // that do not fit in an int.
  WriteWhole(folder / "far.txt",
             "set Wide.Width 2147483647\nset Wide.Top -2147483648\nset Wide.Height 2147483647\n"
             "down left 20 5\nup left -2147483648 0\nmove 2147483647 -2147483648\n");
  const TProgramRun run = RunProgram(folder, {"render", "far.dfm", "--script", "far.txt", "--dump"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Dumped(run.Out, "Wide", "Width"), "2147483647");
  // Low2's top is held at the smallest int instead of wrapping round to a positive number.
  EXPECT_EQ(Dumped(run.Out, "Low2", "Top"), "-2147483648");
}

TEST(Program, SkipUnknownOpensFormsMadeWithOtherComponents) {
  const std::filesystem::path folder = TestFolder();
  // The root's class TForm1 is no obstacle even in the strict run, whose one complaint is about
  // TButton.
  WriteWhole(folder / "other.dfm",
             "object Form1: TForm1\n  ClientWidth = 90\n  ClientHeight = 60\n  PixelsPerInch = 96\n  object B: TButton\n    Caption = 'x'\n  end\n"
             "  object H: THalvane\n    BevelKind = bkFlat\n    Caption = 'ok'\n  end\nend\n");
  const TProgramRun strict = RunProgram(folder, {"render", "other.dfm"});
  EXPECT_EQ(strict.ExitCode, 2);
  EXPECT_EQ(strict.Errors, "other.dfm:5:13: unknown class 'TButton' (object B) (--skip-unknown loads the rest)\n");
  const TProgramRun lenient = RunProgram(folder, {"render", "other.dfm", "--skip-unknown", "--dump"});
  ASSERT_EQ(lenient.ExitCode, 0) << lenient.Errors;
  // An unknown class costs the whole object, an unknown property just that line: H still gets the
  // caption that follows BevelKind. The warnings go to standard error while the run succeeds.
  EXPECT_EQ(Lines(lenient.Errors),
            (std::vector<std::string>{"other.dfm:5:13: warning: unknown class 'TButton' (object B); skipped",
                                      "other.dfm:9:5: warning: unknown property 'BevelKind' of THalvane; skipped"}));
  EXPECT_EQ(Dumped(lenient.Out, "H", "Caption"), "\"'ok'\"");
}

// Strings come out in the spelling of the file they were read from: in the dump, in a saved
// file, and from a script's UTF-8; a string that is not valid inside a skipped object stops
// nothing.
TEST(Program, KeepsTheSpellingOfEachFileForTextBeyondASCII) {
  const std::filesystem::path folder = TestFolder();
  // TButton's caption ends in half of a surrogate pair. Both files share this body and differ in
  // how they spell H's caption.
  const std::string body = "  ClientWidth = 90\n  ClientHeight = 60\n  object B: TButton\n    Caption = 'a'#55357\n  end\n"
                           "  object H: THalvane\n    Caption = ";
  WriteWhole(folder / "pl.lfm", "object F: TForm\n" + body + "'Za\u017C\u00F3\u0142\u0107'\n  end\nend\n");
  // The same text as in pl.lfm, with each letter beyond ASCII given as its decimal code: U+017C is
  // #380 and U+0107 is #263.
  WriteWhole(folder / "pl.dfm", "object F: TForm\n" + body + "'Za'#380#243#322#263\n  end\nend\n");
  WriteWhole(folder / "set.txt", "set H.Caption '\u4E2D\u6587 \u00B2'\n");
  // Dumped and AfterScript are the JSON text of Caption before and after the script. U+4E2D,
  // U+6587 and U+00B2 come out as themselves from the .lfm, and as #20013, #25991 and #178 from
  // the .dfm.
  const struct {
    const char* File;
    const char* Dumped;
    const char* AfterScript;
  } cases[] = {
      {"pl.lfm", "\"'Za\u017C\u00F3\u0142\u0107'\"", "\"'\u4E2D\u6587 \u00B2'\""},
      {"pl.dfm", "\"'Za'#380#243#322#263\"", "\"#20013#25991' '#178\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    // Both passes save to the same file name, so the spelling has to follow the file that was read
    // and not the name written to.
    const TProgramRun dumped = RunProgram(folder, {"render", c.File, "--skip-unknown", "--dump", "--save", "saved.txt"});
    ASSERT_EQ(dumped.ExitCode, 0) << dumped.Errors;
    EXPECT_EQ(Dumped(dumped.Out, "H", "Caption"), c.Dumped);
    // The lines of the caption are the same UTF-8 text for both files; the spelling of the source
    // shows in Caption alone.
    EXPECT_EQ(Dumped(dumped.Out, "H", "CaptionLines"), "[\"Za\u017C\u00F3\u0142\u0107\"]");
    const std::string saved = ReadWhole(folder / "saved.txt");
    // Dropping the first and last character takes off the JSON quotes and leaves the literal as
    // the form file should hold it.
    EXPECT_NE(saved.find(std::string("Caption = ") + std::string(c.Dumped).substr(1, std::string(c.Dumped).size() - 2)),
              std::string::npos)
        << saved;
    const TProgramRun scripted = RunProgram(folder, {"render", c.File, "--skip-unknown", "--dump", "--script", "set.txt"});
    ASSERT_EQ(scripted.ExitCode, 0) << scripted.Errors;
    EXPECT_EQ(Dumped(scripted.Out, "H", "Caption"), c.AfterScript);
  }
}

// One failing command line with the files it needs. A null Form or Script writes no file.
struct TBadRun {
  std::vector<std::string> Args;
  const char* Form;    // written to bad.dfm when set
  const char* Script;  // written to bad.txt when set
  const char* Error;   // the one line on standard error
};

// GoogleTest finds this by argument lookup and names a failing case by its error text; without it
// the struct would be printed as raw bytes.
void PrintTo(const TBadRun& bad, std::ostream* out) { *out << bad.Error; }

class ProgramErrors : public testing::TestWithParam<TBadRun> {};

TEST_P(ProgramErrors, EndWithExitCodeTwoAndOneLineNamingWhatIsWrong) {
  const TBadRun& bad = GetParam();
  // The names of a parameterised test contain slashes, so this folder lies some levels deeper than
  // others. The case's index is part of the name, which gives each case its own.
  const std::filesystem::path folder = TestFolder();
  if (bad.Form) WriteWhole(folder / "bad.dfm", bad.Form);
  if (bad.Script) WriteWhole(folder / "bad.txt", bad.Script);
  const TProgramRun run = RunProgram(folder, bad.Args);
  EXPECT_EQ(run.ExitCode, 2);
  // Compared whole, so a second line or a stray warning fails the case as much as a wrong message
  // does.
  EXPECT_EQ(run.Errors, std::string(bad.Error) + "\n");
}

// Forms that load without error, so that in the cases using them with a script the complaint comes
// from the script.
const char* const OkForm = "object F: TForm\n  ClientWidth = 40\n  ClientHeight = 30\n  object P: TPanel\n  end\nend\n";
const char* const TwoGlyphsForm =
    "object F: TForm\n  ClientWidth = 40\n  ClientHeight = 30\n  object G: THalvane\n  end\n  object H: THalvane\n  end\nend\n";

// Steps giving each of two controls a glyph of 6000 x 6000 pixels, each within the limit of one
// image but not together, after replacing the first one twice.
const char* TwoLargeGlyphsScript() {
  // Static because TBadRun keeps a bare pointer: the characters must outlive this call and stay
  // until the cases have run.
  static const std::string script = [] {
    const std::string value = "{" + Hex(BlankRunLengthBitmapData(6000, 6000)) + "}\n";
    return "set G.Bitmap.Data " + value + "set G.Bitmap.Data " + value + "set G.Bitmap.Data " + value +
           "set H.Bitmap.Data " + value;
  }();
  return script.c_str();
}

// Cases run from the command line through form files to scripts. Positions are line:column, both
// counted from 1: "click 10" lacks its Y at column 9, just past its 8 characters. Columns count
// characters, not bytes: the two-byte letter before the bad byte in one script moves it from
// column 18 to 19. A .dfm may hold the single byte E9, reported as the letter it stands for, while
// a script must be UTF-8. A surrogate code is refused without its partner, whichever half is
// missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramErrors,
    testing::Values(
        TBadRun{{}, nullptr, nullptr, "halvane: no command given; use 'halvane render' or 'halvane view' (see halvane --help)"},
        TBadRun{{"paint"}, nullptr, nullptr, "halvane: unknown command 'paint'; use 'render' or 'view' (see halvane --help)"},
        TBadRun{{"render", "--bogus"}, nullptr, nullptr, "halvane: unknown option '--bogus' (see halvane --help)"},
        TBadRun{{"render", "--out"}, nullptr, nullptr, "halvane: option --out needs a file name"},
        TBadRun{{"render", "--dump=yes"}, nullptr, nullptr, "halvane: option --dump takes no value"},
        TBadRun{{"view", "--dump"}, nullptr, nullptr, "halvane: option --dump is not for 'view' (see halvane --help)"},
        TBadRun{{"view", "--screen", "mir"}, nullptr, nullptr, "halvane: option --screen takes 'wayland' or 'x11', not 'mir'"},
        TBadRun{{"view", "--screen"}, nullptr, nullptr, "halvane: option --screen needs 'wayland' or 'x11'"},
        TBadRun{{"render", "--dpi", "0"}, nullptr, nullptr,
                "halvane: option --dpi takes a whole number from 1 to 9600, not '0'"},
        TBadRun{{"render", "--dpi=99999999999"}, nullptr, nullptr,
                "halvane: option --dpi takes a whole number from 1 to 9600, not '99999999999'"},
        TBadRun{{"view", "--dpi", "1.5x"}, nullptr, nullptr,
                "halvane: option --dpi takes a whole number from 1 to 9600, not '1.5x'"},
        TBadRun{{"render", "--screen=x11"}, nullptr, nullptr,
                "halvane: option --screen is not for 'render' (see halvane --help)"},
        TBadRun{{"render", "a.dfm", "b.dfm"}, nullptr, nullptr,
                "halvane: more than one form file given: 'a.dfm' and 'b.dfm'"},
        TBadRun{{"render", "missing.dfm"}, nullptr, nullptr,
                "missing.dfm: cannot open: No such file or directory"},
        TBadRun{{"render", "bad.dfm"}, "object F: TForm\n  Colour = clRed\nend\n", nullptr,
                "bad.dfm:2:3: unknown property 'Colour' of TForm (--skip-unknown loads the rest)"},
        TBadRun{{"render", "bad.dfm"}, "object F: TForm\n  Caption = 'open\nend\n", nullptr,
                "bad.dfm:2:13: unterminated string"},
        TBadRun{{"render", "bad.dfm"}, "object P: TPanel\nend\n", nullptr,
                "bad.dfm:1:11: the root object must be a TForm, not a TPanel"},
        TBadRun{{"render", "bad.dfm"}, "object F: TForm\n  object I: TImage\n    Picture.Data = {05}\n  end\nend\n",
                nullptr, "bad.dfm:3:20: Picture.Data: the picture's class name is cut short"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "move 1 1\nclick 10\n", "bad.txt:2:9: Y expected"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "jump 1 1\n",
                "bad.txt:1:1: unknown step 'jump'; the steps are move, down, up, click, leave, set, invalidate and "
                "snapshot"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "down left 1 1 twice\n",
                "bad.txt:1:15: ctrl, shift, alt or double expected, not 'twice'"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "set Nobody.Color clRed\n",
                "bad.txt:1:5: no component named 'Nobody'"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "  set P.Color clPlaid\n",
                "bad.txt:1:15: unknown colour 'clPlaid'"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "invalidate Q\n",
                "bad.txt:1:12: no control named 'Q'"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "set F.ClientHeight 20000000\n",
                "bad.txt:1:20: ClientHeight: a form of 40 x 20000000 pixels exceeds the limit of 256 MiB of pixels"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, TwoGlyphsForm, TwoLargeGlyphsScript(),
                "bad.txt:4:19: Bitmap.Data: the form's images together pass the limit of 256 MiB of pixels"},
        TBadRun{{"render", "bad.dfm"}, "object F: TForm\n  ClientWidth = 20000\n  ClientHeight = 20000\nend\n",
                nullptr, "bad.dfm:3:18: ClientHeight: a form of 20000 x 20000 pixels exceeds the limit of 256 MiB of pixels"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "set P.Caption 'Za\xBF'\n",
                "bad.txt:1:18: a byte that is not UTF-8; scripts are UTF-8"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "set P.Caption 'Za\u017C\xC5'\n",
                "bad.txt:1:19: a byte that is not UTF-8; scripts are UTF-8"},
        TBadRun{{"render", "bad.dfm", "--script", "bad.txt"}, OkForm, "set P.Caption '\u00FC' + #56832\n",
                "bad.txt:1:21: lone surrogate #56832: no high surrogate before it"},
        TBadRun{{"render", "bad.dfm"}, "object F: TForm\n  Caption = 'a'#55357\nend\n", nullptr,
                "bad.dfm:2:16: lone surrogate #55357: no low surrogate after it"},
        TBadRun{{"render", "bad.dfm"}, "object F: TForm\n  Caption = 'Caf\xE9' + \xE9\nend\n", nullptr,
                "bad.dfm:2:22: string expected after '+'"},
        TBadRun{{"render", "bad.dfm"}, "object F: TForm\n  Caption = \xE9\nend\n", nullptr,
                "bad.dfm:2:13: unexpected character '\u00E9'"},
        TBadRun{{"render", "bad.dfm", "--skip-unknown"}, "object F: TForm\n  Caption = '\u4E2D' + #70000\nend\n", nullptr,
                "bad.dfm:2:19: character code #70000 is above #65535"},
        TBadRun{{"render", "bad.dfm", "--script", "missing.txt"}, OkForm, nullptr,
                "missing.txt: cannot open: No such file or directory"},
        TBadRun{{"render", "bad.dfm"}, "object F: TForm\nend\n", nullptr,
                "bad.dfm: the form has no area to render (ClientWidth 0, ClientHeight 0)"}));

TEST(Program, HelpSaysEverything) {
  const std::filesystem::path folder = TestFolder();
  // Help must be the same complete text whether or not a command comes first, on standard output
  // and with exit code 0.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               std::vector<std::string>{"render", "--help"}}) {
    const TProgramRun run = RunProgram(folder, args);
    EXPECT_EQ(run.ExitCode, 0);
    // Matched as plain substrings, so the spacing inside entries such as the one for view is part
    // of what is checked.
    for (const char* word : {"render [FORM]", "view   [FORM]", "--script", "--out", "--dump", "--save",
                             "--skip-unknown", "--log-events", "--screen wayland|x11", "--dpi N", "move X Y", "down left|right|middle", "up left",
                             "click X Y", "leave", "set NAME.PROPERTY VALUE", "invalidate [NAME]",
                             "snapshot FILE.png", "Exit codes"})
      EXPECT_NE(run.Out.find(word), std::string::npos) << word;
  }
}

// The library search paths written into the program, as its dynamic section gives them (none
// when it is not a 64-bit ELF file or names none).
std::vector<std::string> SearchPaths(const std::string& program) {
  std::ifstream file(program, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> paths;
  Elf64_Ehdr header;
  // The size is tested first, so the magic and the class byte are there to be read. A file that
  // cannot be opened gives no bytes and ends here too.
  if (bytes.size() < sizeof header || bytes.compare(0, SELFMAG, ELFMAG) != 0 || bytes[EI_CLASS] != ELFCLASS64)
    return paths;
  // Copied out rather than cast in place, since the string's bytes need not be aligned for the ELF
  // structures.
  std::memcpy(&header, bytes.data(), sizeof header);
  // Steps by the entry size the header states: with entries of 64 bytes, section 2 starts 128
  // bytes after e_shoff.
  const auto section = [&](size_t index) {
    Elf64_Shdr entry;
    std::memcpy(&entry, bytes.data() + header.e_shoff + index * header.e_shentsize, sizeof entry);
    return entry;
  };
  for (size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr dynamic = section(i);
    if (dynamic.sh_type != SHT_DYNAMIC) continue;
    // For a dynamic section, sh_link is the index of the string table its entries refer to.
    const Elf64_Shdr strings = section(dynamic.sh_link);
    // The condition asks for a whole entry to be left, so a shorter remainder at the end is not
    // read.
    for (size_t at = 0; at + sizeof(Elf64_Dyn) <= dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry;
      std::memcpy(&entry, bytes.data() + dynamic.sh_offset + at, sizeof entry);
      // d_val is an offset into that string table, and the text runs to its zero byte. It may hold
      // several folders joined by colons, kept here as one string. Both the newer and the older
      // tag count.
      if (entry.d_tag == DT_RUNPATH || entry.d_tag == DT_RPATH)
        paths.emplace_back(bytes.c_str() + strings.sh_offset + entry.d_un.d_val);
    }
  }
  return paths;
}

// An empty entry in a search path is the working folder: the program would load its libraries
// from wherever it is run, first trying a dozen names there for each.
TEST(Program, LooksForItsLibrariesInNoEmptyPath) {
  // A program that names no search path gives an empty list, and the test passes without a check.
  for (const std::string& paths : SearchPaths(HALVANE_PROGRAM)) {
    SCOPED_TRACE(paths);
    // An empty entry shows as an empty string, a colon at either end, or two in a row: "/a:" and
    // "/a::/b" each hold one. The test for an empty string comes first because front() and back()
    // need a character.
    EXPECT_FALSE(paths.empty() || paths.front() == ':' || paths.back() == ':' || paths.find("::") != std::string::npos);
  }
}

TEST(Program, VersionIsTheLibrarys) {
  const TProgramRun run = RunProgram(TestFolder(), {"render", "--version"});
  EXPECT_EQ(run.ExitCode, 0);
  // The whole output is compared, so the program must have been built with the version these tests
  // see in the header.
  EXPECT_EQ(run.Out, std::string("halvane ") + HALVANE_VERSION_STRING + "\n");
}

TEST(Program, ViewWithNoWindowSystemSaysSoInOneLine) {
  const std::filesystem::path folder = TestFolder();
  // Holds copies of the values, because the pointer from getenv need not stay valid once the
  // variable is unset.
  std::vector<std::pair<const char*, std::string>> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value) saved.emplace_back(name, value);
    // Changed in this process because the program, started through the shell, inherits this
    // environment.
    unsetenv(name);
  }
  for (const std::vector<std::string>& args : {std::vector<std::string>{"view"},
                                               std::vector<std::string>{"view", "--screen", "wayland"},
                                               std::vector<std::string>{"view", "--screen=x11"}}) {
    SCOPED_TRACE(args.back());
    const TProgramRun run = RunProgram(folder, args);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(Lines(run.Errors).size(), 1u) << run.Errors;
    // rfind with position 0 can match nowhere but at the start, so this asks whether the line
    // begins with the prefix.
    EXPECT_EQ(run.Errors.rfind("halvane view: ", 0), 0u) << run.Errors;
  }
  // The checks above are EXPECTs, which do not return early, so a failure still reaches this line.
  // A variable that was not set before stays unset.
  for (const auto& [name, value] : saved) setenv(name, value.c_str(), 1);
}

}  // namespace
