/*
 * Checks where controls stand after a form text has been loaded, with expected sizes measured at
 * run time instead of fixed numbers for one font. LoadStandard turns a text into a component tree,
 * and the parameterized tests then measure text on the control's own canvas to derive the
 * rectangles. The label suite compares bounds only. The container tests also show the form on a
 * headless screen and look for a red square at the corner where children start.
 */
#include <gtest/gtest.h>

#include <halvane/controls/Form.h>
#include <halvane/controls/GroupBox.h>
#include <halvane/controls/Label.h>
#include <halvane/controls/PageControl.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/screen/headless/HeadlessScreen.h>

// Where controls stand once a form file is loaded: sizes that follow from the text and font, as
// the class library fits them after reading.
namespace {

// The extension of the file name matters: the same group box text is expected to land differently
// as box.dfm and as box.lfm. The caller owns the returned tree and must keep it alive while using
// what FindComponent gives.
std::unique_ptr<TComponent> LoadStandard(const AnsiString& text, const AnsiString& file = "placed.dfm") {
  RegisterStandardClasses();
  TFormLoadOptions options;
  options.RootClass = &FormClassInfo();
  return LoadFormText(text, file, options);
}

// Without Fits the label stays at the file's 300 x 50. KeepsWidth holds the 300 and lets only the
// height follow the wrapped lines. KeepsRight pins the right edge at 100 + 300 = 400 instead of
// the left one.
struct TAutoSizeCase {
  const char* Caption;
  const char* Extra;  // more property lines of the label
  bool Fits;
  bool KeepsWidth;
  bool KeepsRight;
};

// The caption quoted, then the further lines without their indent.
void PrintTo(const TAutoSizeCase& c, std::ostream* out) {
  *out << "'" << c.Caption << "'";
  for (const char* at = c.Extra; *at;) {
    while (*at == ' ') ++at;
    const char* end = at;
    while (*end && *end != '\n') ++end;
    if (end != at) *out << " " << std::string(at, end);
    // Steps over a line break but stays on the terminating null, which ends the loop; one step
    // more would read beyond the string.
    at = *end ? end + 1 : end;
  }
}

class LabelAutoSizeAtLoad : public testing::TestWithParam<TAutoSizeCase> {};

// The file gives the label 300 x 50 at (100, 10), which no font makes of these captions.
TEST_P(LabelAutoSizeAtLoad, FitsTheSizeToTheTextOnceLoaded) {
  const TAutoSizeCase& c = GetParam();
  std::unique_ptr<TComponent> root =
      LoadStandard(AnsiString("object F: TForm\n  ClientWidth = 500\n  ClientHeight = 200\n  object L: TLabel\n"
                              "    Left = 100\n    Top = 10\n    Width = 300\n    Height = 50\n    Caption = '") +
                   c.Caption + "'\n" + c.Extra + "  end\nend\n");
  auto& label = static_cast<TLabel&>(*root->FindComponent("L"));
  TCanvas& canvas = label.Canvas();
  // The canvas measures with its own font, so it must take the label's before any text is
  // measured; the case with Font.Height = -40 depends on it.
  canvas.Font().Assign(label.Font());
  const std::vector<AnsiString> lines = label.Lines();
  int widest = 0;
  for (const AnsiString& line : lines) widest = std::max(widest, canvas.TextWidth(line));
  // An empty caption is still expected to be as wide as one blank, not zero.
  if (AnsiString(c.Caption).empty()) widest = canvas.TextWidth(" ");
  const int width = !c.Fits || c.KeepsWidth ? 300 : widest;
  const int height = c.Fits ? static_cast<int>(lines.size()) * canvas.TextHeight("0") : 50;
  EXPECT_EQ(label.Width(), width);
  EXPECT_EQ(label.Height(), height);
  // A right-justified text 40 wide would stand at 400 - 40 = 360.
  EXPECT_EQ(label.Left(), c.KeepsRight ? 400 - width : 100);
  EXPECT_EQ(label.Top(), 10);
  // Makes sure the long caption really wrapped; with a single line the height check would say
  // nothing about wrapping.
  if (c.KeepsWidth) {
    EXPECT_GT(lines.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelAutoSizeAtLoad,
    testing::Values(TAutoSizeCase{"Name:", "", true, false, false}, TAutoSizeCase{"", "", true, false, false},
                    TAutoSizeCase{"Name:", "    AutoSize = False\n", false, false, false},
                    TAutoSizeCase{"Total", "    Alignment = taRightJustify\n", true, false, true},
                    TAutoSizeCase{"one two three four five six seven eight nine ten eleven twelve thirteen fourteen",
                                  "    WordWrap = True\n", true, true, false},
                    TAutoSizeCase{"Big", "    Font.Height = -40\n", true, false, false}));

// Client is in the container's own coordinates, Aligned in those of the children's bounds. In
// box.lfm the client area starts at (2, th + 2), so the child that fills it starts at (0, 0).
struct TClientCase {
  const char* File;
  const char* Class;
  const char* Lines;  // the container's own property lines
  // Where the client area lies in the container, and the area aligned children share in it,
  // given the caption line's height th (the group box's only).
  TRect (*Client)(int th);
  TRect (*Aligned)(int th);
};

void PrintTo(const TClientCase& c, std::ostream* out) { *out << c.File; }

class ClientAreaAtLoad : public testing::TestWithParam<TClientCase> {};

// A 100 x 80 container at (10, 10) holds a red 5 x 5 square at its (0, 0) and a spacer aligned
// to its client area.
TEST_P(ClientAreaAtLoad, PlacesChildrenWhereTheClassLibraryDoes) {
  const TClientCase& c = GetParam();
  std::unique_ptr<TComponent> root = LoadStandard(
      AnsiString("object F: TForm\n  ClientWidth = 200\n  ClientHeight = 120\n  Color = clBlack\n  object C: ") +
          c.Class + "\n    Left = 10\n    Top = 10\n    Width = 100\n    Height = 80\n" + c.Lines +
          "    object At: TShape\n      Width = 5\n      Height = 5\n      Brush.Color = clRed\n"
          "      Pen.Style = psClear\n    end\n    object Fill: TBevel\n      Align = alClient\n"
          "      Shape = bsSpacer\n    end\n  end\nend\n",
      c.File);
  auto& container = static_cast<TWinControl&>(*root->FindComponent("C"));
  TCanvas& canvas = container.Canvas();
  canvas.Font().Assign(container.Font());
  const int th = canvas.TextHeight("0");
  const TRect client = c.Client(th);
  EXPECT_EQ(static_cast<TControl*>(root->FindComponent("Fill"))->BoundsRect(), c.Aligned(th));

  auto& form = static_cast<TForm&>(*root);
  THeadlessScreen screen;
  screen.Show(form);
  screen.ProcessMessages();
  const TBitmap& pixels = screen.Pixels(form);
  const int x = 10 + client.Left, y = 10 + client.Top;
  EXPECT_EQ(pixels.ScanLine(y)[x], ColorToPixel(clRed)) << "at " << x << ", " << y;
  // The diagonal neighbour must differ, or a square placed too far up and left would pass as well.
  EXPECT_NE(pixels.ScanLine(y - 1)[x - 1], ColorToPixel(clRed));
}

TRect Whole(int) { return Rect(0, 0, 100, 80); }
TRect Edge(int) { return Rect(2, 2, 98, 78); }

// The insets add up from the frame parts. In border.dfm the outer bevel's 1 and BorderWidth's 3
// make 4. In bevels.dfm the single border takes 2 on each side and leaves 96 x 76, which two
// bevels of 2 inset by 4, giving (4, 4, 92, 72).
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientAreaAtLoad,
    testing::Values(
        // Delphi counts a group box's children from its corner and aligns them inside the frame.
        TClientCase{"box.dfm", "TGroupBox", "    Caption = 'Box'\n", Whole,
                    [](int th) { return Rect(2, th + 2, 98, 78); }},
        // Lazarus counts them from inside the frame, which is the client area.
        TClientCase{"box.lfm", "TGroupBox", "    Caption = 'Box'\n", [](int th) { return Rect(2, th + 2, 98, 78); },
                    [](int th) { return Rect(0, 0, 96, 76 - th); }},
        TClientCase{"edge.dfm", "TPanel", "    BevelOuter = bvNone\n    BorderStyle = bsSingle\n", Edge,
                    [](int) { return Rect(0, 0, 96, 76); }},
        TClientCase{"border.dfm", "TPanel", "    BorderWidth = 3\n", Whole, [](int) { return Rect(4, 4, 96, 76); }},
        TClientCase{"bevels.dfm", "TPanel",
                    "    BevelInner = bvLowered\n    BevelWidth = 2\n    BorderStyle = bsSingle\n", Edge,
                    [](int) { return Rect(4, 4, 92, 72); }},
        TClientCase{"scroll.dfm", "TScrollBox", "", Edge, [](int) { return Rect(0, 0, 96, 76); }},
        TClientCase{"plain.dfm", "TScrollBox", "    BorderStyle = bsNone\n", Whole, Whole},
        TClientCase{"frame.dfm", "TFrame", "", Whole, Whole}));

// The expected corner comes from PageRect itself, so this checks that the sheet's children agree
// with it, not how tall the tabs are.
TEST(ClientAreaAtLoad, PutsATabSheetsChildrenInThePageArea) {
  std::unique_ptr<TComponent> root = LoadStandard(
      "object F: TForm\n  ClientWidth = 200\n  ClientHeight = 120\n  object Pages: TPageControl\n    Left = 10\n"
      "    Top = 10\n    Width = 150\n    Height = 100\n    object Sheet: TTabSheet\n      Caption = 'One'\n"
      "      object At: TShape\n        Width = 5\n        Height = 5\n        Brush.Color = clRed\n"
      "        Pen.Style = psClear\n      end\n    end\n  end\nend\n");
  auto& pages = static_cast<TPageControl&>(*root->FindComponent("Pages"));
  const TRect page = pages.PageRect();
  auto& form = static_cast<TForm&>(*root);
  THeadlessScreen screen;
  screen.Show(form);
  screen.ProcessMessages();
  const TBitmap& pixels = screen.Pixels(form);
  EXPECT_EQ(pixels.ScanLine(10 + page.Top)[10 + page.Left], ColorToPixel(clRed));
  EXPECT_NE(pixels.ScanLine(10 + page.Top - 1)[10 + page.Left - 1], ColorToPixel(clRed));
}

}  // namespace
