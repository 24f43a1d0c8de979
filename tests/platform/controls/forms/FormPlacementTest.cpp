#include <gtest/gtest.h>

#include <halvane/controls/Form.h>
#include <halvane/controls/Label.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>

// Where controls stand once a form file is loaded: sizes that follow from the text and font, as
// the class library fits them after reading.
namespace {

std::unique_ptr<TComponent> LoadStandard(const AnsiString& text, const AnsiString& file = "placed.dfm") {
  RegisterStandardClasses();
  TFormLoadOptions options;
  options.RootClass = &FormClassInfo();
  return LoadFormText(text, file, options);
}

struct TAutoSizeCase {
  const char* Caption;
  const char* Extra;  // more property lines of the label
  bool Fits;
  bool KeepsWidth;
  bool KeepsRight;
};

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
  canvas.Font().Assign(label.Font());
  const std::vector<AnsiString> lines = label.Lines();
  int widest = 0;
  for (const AnsiString& line : lines) widest = std::max(widest, canvas.TextWidth(line));
  if (AnsiString(c.Caption).empty()) widest = canvas.TextWidth(" ");
  const int width = !c.Fits || c.KeepsWidth ? 300 : widest;
  const int height = c.Fits ? static_cast<int>(lines.size()) * canvas.TextHeight("0") : 50;
  EXPECT_EQ(label.Width(), width);
  EXPECT_EQ(label.Height(), height);
  EXPECT_EQ(label.Left(), c.KeepsRight ? 400 - width : 100);
  EXPECT_EQ(label.Top(), 10);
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

}  // namespace
