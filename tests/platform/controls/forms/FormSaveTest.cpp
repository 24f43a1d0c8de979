/*
 * Checks the form writer from both ends: forms built in code are saved and compared with expected
 * text, and texts are loaded, saved and compared with the input or with a second save. The
 * FormSave fixture supplies do-nothing event handlers so that event lines can be loaded. The
 * FormSaveKept tests load names the library does not know with SkipUnknown set, and require them
 * to survive the save. Where equal text alone could hide a loss, the loaded objects are checked
 * too.
 */
#include <gtest/gtest.h>

#include "FormTestText.h"
#include "Probe.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/Image.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/Shape.h>
#include <halvane/controls/forms/FormFiles.h>

namespace {

class FormSave : public testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    for (const char* name : {"QClick", "QDown", "PanelClick"}) Names.push_back(name);
    // Chooses by the event's type alone and ignores the name, so a text may name QClick or
    // PanelClick without such a function existing. A type other than these two gets an empty
    // std::any.
    Handlers.SetFallback([](const AnsiString&, const std::type_info& type) -> std::any {
      if (type == typeid(TNotifyEvent)) return TNotifyEvent([](TObject*) {});
      if (type == typeid(TMouseEvent)) return TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) {});
      return {};
    });
  }

  std::unique_ptr<TComponent> Load(const AnsiString& text) {
    TFormLoadOptions options;
    options.Handlers = &Handlers;
    return LoadFormText(text, "saved.dfm", options);
  }

  TEventHandlers Handlers;
  std::vector<AnsiString> Names;
};

// Nothing here was read from a file, so the writer's own order shows. Position and size are
// expected even where they are zero. The panel's Caption = 'P' comes from SetName, as the test
// sets no caption on it.
TEST_F(FormSave, WritesOnlyWhatDiffersFromTheDefaultsInPublishedOrder) {
  TForm form(nullptr);
  form.SetName("F");
  form.SetClientWidth(120);
  form.SetClientHeight(80);
  form.SetCaption("Demo");
  auto* panel = new TPanel(&form);
  panel->SetName("P");
  panel->SetParent(&form);
  panel->SetBounds(5, 6, 50, 40);
  panel->SetColor(clRed);
  auto* probe = new TProbe(&form);
  probe->SetName("Q");
  probe->SetParent(panel);
  probe->SetBounds(1, 1, 10, 10);
  probe->SetTag(3);
  probe->Mode = 1;
  // RGB puts red in the lowest byte, so 1, 2, 3 is written in reverse as $00030201.
  probe->Tint = RGB(1, 2, 3);
  // Setting just the name is enough to bring out the whole Font group and ParentFont = False in
  // the expected text.
  probe->Font().SetName("DejaVu Sans");
  // The height is never set here, so the expected text takes what the font reports.
  const int height = probe->Font().Height();

  EXPECT_EQ(SaveFormText(form),
            "object F: TForm\n"
            "  Left = 0\n"
            "  Top = 0\n"
            "  ClientWidth = 120\n"
            "  ClientHeight = 80\n"
            "  Caption = 'Demo'\n"
            "  object P: TPanel\n"
            "    Left = 5\n"
            "    Top = 6\n"
            "    Width = 50\n"
            "    Height = 40\n"
            "    Caption = 'P'\n"
            "    Color = clRed\n"
            "    object Q: TProbe\n"
            "      Left = 1\n"
            "      Top = 1\n"
            "      Width = 10\n"
            "      Height = 10\n"
            "      Mode = mdSlow\n"
            "      Tint = $00030201\n"
            "      Label = ''\n"
            "      Font.Charset = DEFAULT_CHARSET\n"
            "      Font.Color = clWindowText\n"
            "      Font.Height = " + std::to_string(height) + "\n"
            "      Font.Name = 'DejaVu Sans'\n"
            "      Font.Style = []\n"
            "      ParentFont = False\n"
            "      Tag = 3\n"
            "    end\n"
            "  end\n"
            "end\n");
}

// The second save must equal the first; neither is compared with the input. PopupMenu = Menu names
// a component declared after the panel, so the link can be made only once the later object exists.
TEST_F(FormSave, LoadingWhatItWroteAndWritingAgainGivesTheSameText) {
  TBitmap glyph, picture;
  PaintTestImage(glyph, 4, 3);
  PaintTestImage(picture, 5, 2);
  const AnsiString text =
      "object F: TForm\n"
      "  ClientWidth = 300\n"
      "  ClientHeight = 200\n"
      "  Caption = 'All kinds'\n"
      "  Color = clWindow\n"
      "  Font.Height = -13\n"
      "  Font.Style = [fsItalic]\n"
      "  object Back: TImage\n"
      "    Align = alClient\n"
      "    Center = True\n"
      "    Picture.Data = {" + Hex(PictureData(picture)) + "}\n"
      "    Stretch = True\n"
      "    Transparent = True\n"
      "    Enabled = False\n"
      "  end\n"
      "  object Panel: TPanel\n"
      "    Caption = 'Panel'\n"
      "    Color = $00808081\n"
      "    ShowHint = True\n"
      "    Hint = 'a hint'\n"
      "    Visible = False\n"
      "    DragMode = dmAutomatic\n"
      "    DragCursor = crHandPoint\n"
      "    PopupMenu = Menu\n"
      "    OnClick = PanelClick\n"
      "    object Q: TProbe\n"
      "      Count = -2147483648\n"
      "      Flag = True\n"
      "      Mode = mdFast\n"
      "      Options = [opA, opB, opC]\n"
      "      Tint = clHighlight\n"
      "      Pointer = -100\n"
      "      Label = 'x'#9'y'#233\n"
      "      Glyph.Data = {" + Hex(BitmapData(glyph)) + "}\n"
      "      Buddy = Back\n"
      "      OnClick = QClick\n"
      "      OnMouseDown = QDown\n"
      "    end\n"
      "  end\n"
      "  object Menu: TPopupMenu\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TComponent> first = Load(text);
  const AnsiString written = SaveFormText(*first);
  std::unique_ptr<TComponent> second = Load(written);
  EXPECT_EQ(SaveFormText(*second), written);

  // The texts would also be equal if the first save had lost a value for good, so the second
  // tree's objects are checked directly.
  auto& probe = static_cast<TProbe&>(*second->FindComponent("Q"));
  EXPECT_EQ(probe.Count, -2147483648LL);
  EXPECT_EQ(probe.Label, "x\ty\u00E9");
  EXPECT_EQ(probe.Pointer, -100);
  EXPECT_TRUE(probe.Glyph.SamePixels(glyph));
  // The link has to lead to the Back of this tree, not to the one in the first tree, which is
  // still alive.
  EXPECT_EQ(probe.Buddy, second->FindComponent("Back"));
  EXPECT_TRUE(static_cast<TImage&>(*second->FindComponent("Back")).Picture().Bitmap().SamePixels(picture));
  auto& panel = static_cast<TPanel&>(*second->FindComponent("Panel"));
  EXPECT_EQ(panel.PopupMenu(), second->FindComponent("Menu"));
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(panel.ShowHint());
}

TEST_F(FormSave, WritesPicturesInTheClassicLayouts) {
  TForm form(nullptr);
  form.SetName("F");
  auto* image = new TImage(&form);
  image->SetName("I");
  image->SetParent(&form);
  PaintTestImage(image->Picture().Bitmap(), 3, 3);
  auto* probe = new TProbe(&form);
  probe->SetName("Q");
  probe->SetParent(&form);
  PaintTestImage(probe->Glyph, 2, 2);
  // Parsing the saved text turns its hex digits back into bytes, so the line breaks inside the hex
  // block do not affect the comparison. The children come in the order of creation, the image
  // first.
  const TFormObject tree = ParseForm(SaveFormText(form), "written.dfm");
  // A property that was not written gives an empty vector, so its absence shows up as a failed
  // comparison and not as a crash.
  auto bytesOf = [](const TFormObject& object, const AnsiString& name) {
    for (const TFormProperty& p : object.Properties)
      if (p.Name == name) return p.Value.Bytes;
    return std::vector<uint8_t>{};
  };
  EXPECT_EQ(bytesOf(tree.Children[0], "Picture.Data"), PictureData(image->Picture().Bitmap()));
  EXPECT_EQ(bytesOf(tree.Children[1], "Glyph.Data"), BitmapData(probe->Glyph));
}

// An event line holds a handler's name, and a function assigned in code has none to write.
TEST_F(FormSave, LeavesOutEventsAssignedInCode) {
  TForm form(nullptr);
  form.SetName("F");
  auto* probe = new TProbe(&form);
  probe->SetName("Q");
  probe->SetParent(&form);
  probe->OnClick = [](TObject*) {};
  EXPECT_EQ(SaveFormText(form).find("OnClick"), AnsiString::npos);
}

}  // namespace

namespace {

// A form of a vendor's classes, in the writer's own layout, so that a load and save with
// unknown classes allowed must give it back byte for byte.
const char* const VendorForm =
    "object MainForm: TMainForm\n"
    "  Left = 10\n"
    "  ClientWidth = 200\n"
    "  ClientHeight = 120\n"
    "  PixelsPerInch = 96\n"
    "  Caption = 'Vendor'\n"
    "  OnCreate = FormCreate\n"
    "  object Grid: TVendorGrid\n"
    "    Left = 4\n"
    "    Top = 4\n"
    "    Width = 150\n"
    "    Height = 90\n"
    "    Options = [goEditing, goTabs]\n"
    "    DefaultRowHeight = 18\n"
    "    Ratio = 0.5\n"
    "    Title = 'Totals'\n"
    "    Style = gsFlat\n"
    "    Cells.Strings = (\n"
    "      'a'\n"
    "      'b')\n"
    "    Columns = <\n"
    "      item\n"
    "        Width = 40\n"
    "      end\n"
    "      item [1]\n"
    "        Title.Caption = 'Sum'\n"
    "      end>\n"
    "    Logo.Data = {\n"
    "      0A0B0C}\n"
    "    OnDrawCell = GridDrawCell\n"
    "    object Footer: TPanel\n"
    "      Left = 2\n"
    "      Top = 60\n"
    "      Width = 100\n"
    "      Height = 20\n"
    "      Caption = 'Inside'\n"
    "    end\n"
    "  end\n"
    "  inherited Shared: TSharedFrame [1]\n"
    "    Width = 30\n"
    "    Height = 30\n"
    "  end\n"
    "  object Ticker: TVendorTimer\n"
    "    Interval = 250\n"
    "    Left = 8\n"
    "  end\n"
    "end\n";

// The text gives the shape no position or size, and the save must not add them, unlike for a form
// built in code.
TEST(FormSaveShapes, KeepsEveryBrushAndPenStyleAsWritten) {
  RegisterStandardClasses();
  // Follows the enumeration from its second value on, because the cast of i + 1 below relies on
  // that order: bsHorizontal at index 1 is value 2.
  const char* brushes[] = {"bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};
  // Paired with the brushes by index, so it needs at least as many entries; psDash stands twice to
  // fill the seventh.
  const char* pens[] = {"psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame", "psDash"};
  for (size_t i = 0; i < std::size(brushes); ++i) {
    const AnsiString text = AnsiString("object F: TForm\n  object S: TShape\n    Brush.Style = ") + brushes[i] +
                            "\n    Pen.Style = " + pens[i] + "\n  end\nend\n";
    TFormLoadOptions options;
    options.RootClass = &FormClassInfo();
    std::unique_ptr<TComponent> root = LoadFormText(text, "shape.dfm", options);
    const auto& shape = static_cast<const TShape&>(*root->FindComponent("S"));
    EXPECT_EQ(shape.BrushStyle(), static_cast<TBrushStyle>(i + 1));
    EXPECT_EQ(SaveFormText(*root), text);
  }
}

TEST(FormSaveKept, KeepsEnumeratorsAndSetMembersOfOtherLibrariesAsRead) {
  RegisterStandardClasses();
  const AnsiString text =
      "object F: TForm\n  BorderIcons = [biSystemMenu, biRollUp]\n  object S: TShape\n    Brush.Style = bsImage\n"
      "    Pen.Style = psPattern\n"
      "    Shape = stEllipse\n  end\nend\n";
  std::vector<AnsiString> warnings;
  TFormLoadOptions options;
  options.SkipUnknown = true;
  options.Warning = [&warnings](const AnsiString& warning) { warnings.push_back(warning); };
  std::unique_ptr<TComponent> root = LoadFormText(text, "shape.lfm", options);
  // An assertion, because the lines below index the vector and must not run on a shorter one.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("shape.lfm:2:17: warning: 'biRollUp' is not a member of BorderIcons"), AnsiString::npos);
  EXPECT_NE(warnings[1].find("shape.lfm:4:19: warning: 'bsImage' is not a value of Brush.Style"), AnsiString::npos);
  EXPECT_EQ(static_cast<TShape&>(*root->FindComponent("S")).Shape(), stEllipse);
  EXPECT_EQ(SaveFormText(*root), text);
  options.SkipUnknown = false;
  try {
    LoadFormText(text, "shape.lfm", options);
    ADD_FAILURE() << "no error for an unknown enumerator";
  } catch (const EFormError& error) {
    EXPECT_NE(AnsiString(error.what()).find("(--skip-unknown loads the rest)"), AnsiString::npos) << error.what();
  }
}

TEST(FormSaveKept, WritesAnUnknownVendorClassBackWithEveryProperty) {
  RegisterStandardClasses();
  TFormLoadOptions options;
  options.SkipUnknown = true;
  // The text calls its root TMainForm; RootClass says which class to build it from.
  options.RootClass = &FormClassInfo();
  std::unique_ptr<TComponent> root = LoadFormText(VendorForm, "vendor.dfm", options);
  EXPECT_EQ(SaveFormText(*root), VendorForm);
  // Footer is a standard panel inside a vendor's grid, so the object made for the grid has to
  // serve as a parent.
  EXPECT_EQ(static_cast<TPanel*>(root->FindComponent("Footer"))->Parent(), root->FindComponent("Grid"));
}

// Lines read from the file keep their order when values change, so BevelKind stays ahead of the
// new caption and Font.Pitch behind the new font height. Tag had no line in the file and only has
// to come after Height.
TEST(FormSaveKept, WritesAChangedPropertyInItsPlaceAndANewOneAfterItsPredecessor) {
  RegisterStandardClasses();
  TFormLoadOptions options;
  options.SkipUnknown = true;
  std::unique_ptr<TComponent> root = LoadFormText(
      "object F: TForm\n  object P: TPanel\n    Left = 1\n    Top = 2\n    Width = 3\n    Height = 4\n"
      "    BevelKind = bkTile\n    Caption = 'old'\n    Font.Height = -11\n    Font.Pitch = fpFixed\n  end\nend\n",
      "p.dfm", options);
  auto& panel = static_cast<TPanel&>(*root->FindComponent("P"));
  panel.SetCaption("new");
  panel.SetTag(7);
  panel.Font().SetHeight(-20);
  const AnsiString saved = SaveFormText(*root);
  const size_t bevel = saved.find("BevelKind = bkTile"), caption = saved.find("Caption = 'new'");
  const size_t font = saved.find("Font.Height = -20"), pitch = saved.find("Font.Pitch = fpFixed");
  const size_t tag = saved.find("Tag = 7"), height = saved.find("Height = 4");
  // A failed find gives npos, the largest size_t, which would pass as the right side of EXPECT_LT,
  // so these assertions come first. Height needs none, because no position is greater than npos.
  ASSERT_NE(bevel, AnsiString::npos);
  ASSERT_NE(caption, AnsiString::npos);
  ASSERT_NE(font, AnsiString::npos);
  ASSERT_NE(pitch, AnsiString::npos);
  ASSERT_NE(tag, AnsiString::npos);
  EXPECT_LT(bevel, caption);
  EXPECT_LT(caption, font);
  EXPECT_LT(font, pitch);
  EXPECT_GT(tag, height);
  EXPECT_EQ(saved.find("'old'"), AnsiString::npos);
}

}  // namespace
