/*
 * Turns form-file text into live component trees with LoadFormText and compares the outcome with
 * the text: property values, parents, references, events, alignment, warnings and error positions.
 * The FormLoad tests share a fixture that registers the test classes, paints two small images and
 * binds one click handler before the test body runs; its sample text is built from those images.
 * The remaining tests call RegisterStandardClasses themselves where they load or look up classes,
 * and several also save the tree and expect the same text back. Closures that log events hold
 * references to local variables, so those locals have to outlive the components that fire the
 * events.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <utility>

#include "Probe.h"
#include "FormTestText.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/Image.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

// Shared state for the loading tests. SetUp has to paint the two bitmaps before SampleText is
// called, because that function encodes their current pixels into the text.
class FormLoad : public testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    // The two images differ in both dimensions, 3 by 2 and 2 by 5, so a load that put one where
    // the other belongs could not pass the pixel comparisons.
    PaintTestImage(Glyph, 3, 2);
    PaintTestImage(Picture, 2, 5);
    // The name must match the OnClick value in SampleText. The closure captures the fixture and
    // records the sender, which lets a test prove both that the event fired and which component
    // fired it.
    Handlers.Add<TNotifyEvent>("Probe1Click", [this](TObject* sender) { Clicked = sender; });
  }

  // Probe1 covers the kinds of value the format has: negative and hexadecimal numbers, named
  // constants, sets, a quoted string with character codes, binary data, a component name and an
  // event name. Its Buddy names Probe2, which is declared later, so the text contains a forward
  // reference. Probe2 carries ExplicitLeft and the DesignSize list, which a load has to get past
  // without SkipUnknown being set.
  AnsiString SampleText() const {
    return "object Form1: TForm\n"
           "  ClientWidth = 200\n"
           "  ClientHeight = 100\n"
           "  Caption = 'Probe'\n"
           "  object Panel1: TPanel\n"
           "    Left = 10\n"
           "    Top = 10\n"
           "    Width = 150\n"
           "    Height = 80\n"
           "    Color = clTeal\n"
           "    object Probe1: TProbe\n"
           "      Left = 1\n"
           "      Top = 2\n"
           "      Width = 30\n"
           "      Height = 20\n"
           "      Count = -5\n"
           "      Flag = True\n"
           "      Mode = mdFast\n"
           "      Options = [opA, opC]\n"
           "      Tint = $00123456\n"
           "      Pointer = crHandPoint\n"
           "      Label = 'It''s'#13#10'two'\n"
           "      Font.Charset = ANSI_CHARSET\n"
           "      Font.Color = clRed\n"
           "      Font.Height = -15\n"
           "      Font.Name = 'DejaVu Sans'\n"
           "      Font.Style = [fsBold, fsItalic]\n"
           "      Glyph.Data = {\n"
           "        " + Hex(BitmapData(Glyph)) + "}\n"
           "      Picture.Data = {" + Hex(PictureData(Picture)) + "}\n"
           "      Buddy = Probe2\n"
           "      Tag = 7\n"
           "      OnClick = Probe1Click\n"
           "    end\n"
           "  end\n"
           "  object Probe2: TProbe\n"
           "    ExplicitLeft = 4\n"
           "    DesignSize = (\n"
           "      566\n"
           "      61)\n"
           "  end\n"
           "end\n";
  }

  // SkipUnknown keeps its default here, so a property or class that the tables do not know makes
  // the load throw instead of warn. The caller owns the returned root. The handler table belongs
  // to the fixture, while the options themselves end with this call.
  std::unique_ptr<TComponent> Load(const AnsiString& text) {
    TFormLoadOptions options;
    options.Handlers = &Handlers;
    return LoadFormText(text, "probe.dfm", options);
  }

  TBitmap Glyph;
  TBitmap Picture;
  TEventHandlers Handlers;
  // Stays null until the handler bound in SetUp runs, so a click that reaches no handler shows up
  // as a mismatch with the probe.
  TObject* Clicked = nullptr;
};

// Follows SampleText from top to bottom. The casts are asserted before use, since a wrong class or
// a missing name gives null and the lines after it dereference the pointer.
TEST_F(FormLoad, AppliesEveryKindOfValueThroughTheTables) {
  std::unique_ptr<TComponent> root = Load(SampleText());
  auto* form = dynamic_cast<TForm*>(root.get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ClientWidth(), 200);
  EXPECT_EQ(form->Caption(), "Probe");
  // The text spells the name Panel1; finding it as panel1 shows that component names are matched
  // without regard to case.
  auto* panel = dynamic_cast<TPanel*>(form->FindComponent("panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Parent(), form);
  EXPECT_EQ(panel->Color(), clTeal);
  auto* probe = dynamic_cast<TProbe*>(form->FindComponent("Probe1"));
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->Parent(), panel);
  // Bounds takes left, top, width and height, and the position is relative to the panel. The probe
  // therefore keeps 1, 2 from the file although the panel itself sits at 10, 10.
  EXPECT_EQ(probe->BoundsRect(), Bounds(1, 2, 30, 20));
  EXPECT_EQ(probe->Count, -5);
  EXPECT_TRUE(probe->Flag);
  EXPECT_EQ(probe->Mode, 2);
  // A set is stored as bits numbered by the order of its members: opA is bit 0 and opC is bit 2,
  // which gives 0b101, while opB between them stays clear.
  EXPECT_EQ(probe->Options, 0b101u);
  EXPECT_EQ(probe->Tint, 0x123456);
  EXPECT_EQ(probe->Pointer, -21);
  // The doubled quote inside the literal stands for one quote, and #13#10 adds a carriage return
  // and a line feed between the two quoted pieces, so three adjacent parts become one string.
  EXPECT_EQ(probe->Label, "It's\r\ntwo");
  EXPECT_EQ(probe->Font().Charset(), 0);
  EXPECT_EQ(probe->Font().Color(), clRed);
  EXPECT_EQ(probe->Font().Height(), -15);
  EXPECT_EQ(probe->Font().Name(), "DejaVu Sans");
  EXPECT_EQ(probe->Font().Style(), (TFontStyles{fsBold, fsItalic}));
  // The text never mentions ParentFont. Setting parts of the font has to clear it by itself, or
  // the probe would go on following its parent's font and lose the values just read.
  EXPECT_FALSE(probe->ParentFont());
  EXPECT_TRUE(probe->Glyph.SamePixels(Glyph));
  EXPECT_TRUE(probe->Picture.SamePixels(Picture));
  EXPECT_EQ(probe->Buddy, form->FindComponent("Probe2"));
  EXPECT_EQ(probe->Tag(), 7);
  // Clicking goes through the bound event, so this checks that the name in the text was turned
  // into a callable handler. The name itself also has to remain readable through EventBinding.
  probe->Click();
  EXPECT_EQ(Clicked, probe);
  EXPECT_EQ(probe->EventBinding("OnClick"), "Probe1Click");
}

TEST_F(FormLoad, PlacesEachControlBeforeItsSettersRunInStreamOrder) {
  std::unique_ptr<TComponent> root = Load(SampleText());
  auto& probe = static_cast<TProbe&>(*root->FindComponent("Probe1"));
  // Calls lists the recorded setters in the order they ran, which has to be the order of the lines
  // in the text. Reordering the properties in SampleText means changing this list too.
  EXPECT_EQ(probe.Calls, (std::vector<std::string>{"Count", "Flag", "Mode", "Options", "Tint", "Pointer", "Label",
                                                   "Glyph"}));
  EXPECT_FALSE(probe.Loading());
}

TEST_F(FormLoad, ResolvesReferencesBeforeLoadedRuns) {
  std::unique_ptr<TComponent> root = Load(SampleText());
  // Probe1 is read before Probe2 exists, so its Buddy cannot be settled at the moment the line is
  // read. It has to be settled once the tree is there but before Loaded runs, as Loaded may
  // already use the reference.
  EXPECT_EQ(static_cast<TProbe&>(*root->FindComponent("Probe1")).LoadedBuddy, "Probe2");
}

// Aligning waits for the end of the load, so the positions in the file decide the stacking
// order (Upper above Lower though Lower comes first), and a container aligns its own controls
// in the size its parent gave it.
TEST_F(FormLoad, AlignsOnceLoadedFromThePositionsInTheFile) {
  std::unique_ptr<TComponent> root = Load(
      "object Form1: TForm\n"
      "  ClientWidth = 200\n"
      "  ClientHeight = 100\n"
      "  object Lower: TPanel\n"
      "    Top = 60\n"
      "    Height = 20\n"
      "    Align = alTop\n"
      "  end\n"
      "  object Upper: TPanel\n"
      "    Top = 0\n"
      "    Height = 30\n"
      "    Align = alTop\n"
      "  end\n"
      "  object Body: TPanel\n"
      "    Align = alClient\n"
      "    BevelOuter = bvNone\n"
      "    object Side: TPanel\n"
      "      Width = 40\n"
      "      Align = alRight\n"
      "    end\n"
      "  end\n"
      "end\n");
  // Looks a control up by name and returns its rectangle in its parent's coordinates. It holds a
  // reference to root, so it can be used only while the tree is alive.
  const auto bounds = [&root](const char* name) { return static_cast<TControl*>(root->FindComponent(name))->BoundsRect(); };
  EXPECT_EQ(bounds("Upper"), Bounds(0, 0, 200, 30));
  // Upper takes rows 0 to 30, so Lower moves from its Top of 60 up to 30 and keeps its height of
  // 20. That leaves 100 - 50 = 50 rows for Body.
  EXPECT_EQ(bounds("Lower"), Bounds(0, 30, 200, 20));
  EXPECT_EQ(bounds("Body"), Bounds(0, 50, 200, 50));
  // Side is measured inside Body: 200 - 40 = 160 from the left and the full 50 rows high. Body has
  // no outer bevel, so no edge is taken off this area. Had Side been aligned before Body got its
  // final size, these numbers would differ.
  EXPECT_EQ(bounds("Side"), Bounds(160, 0, 40, 50));
}

TEST_F(FormLoad, MakesHandlersForUnregisteredNamesThroughTheFallback) {
  TEventHandlers handlers;
  std::vector<std::string> log;
  // The fallback is asked with the name from the text and the type of the event it is for. An
  // empty std::any means that it has no handler to offer.
  handlers.SetFallback([&log](const AnsiString& name, const std::type_info& type) -> std::any {
    if (type != typeid(TNotifyEvent)) return {};
    // The result is wrapped as a TNotifyEvent because std::any gives its content back only under
    // the exact type stored. The name is copied into the closure, which runs long after this call
    // has returned; log is held by reference and is declared before root, so it outlives the
    // probe.
    return TNotifyEvent([&log, name](TObject*) { log.push_back(name); });
  });
  TFormLoadOptions options;
  options.Handlers = &handlers;
  std::unique_ptr<TComponent> root = LoadFormText(
      "object F: TForm\n  object P: TProbe\n    OnClick = PClick\n  end\nend\n", "f.dfm", options);
  static_cast<TProbe*>(root->FindComponent("P"))->Click();
  EXPECT_EQ(log, (std::vector<std::string>{"PClick"}));
  // OnMouseDown has another event type than TNotifyEvent, so the fallback returns an empty value
  // and the load has to fail instead of leaving the event unbound.
  EXPECT_THROW(LoadFormText("object F: TForm\n  object P: TProbe\n    OnMouseDown = PDown\n  end\nend\n", "f.dfm",
                            options),
               EFormError);
}

TEST_F(FormLoad, ReadsUnknownClassesAsPlaceholdersAndKeepsUnknownPropertiesWithAWarningEach) {
  std::vector<AnsiString> warnings;
  TFormLoadOptions options;
  options.SkipUnknown = true;
  options.Warning = [&warnings](const AnsiString& line) { warnings.push_back(line); };
  std::unique_ptr<TComponent> root = LoadFormText(
      "object F: TForm\n"
      "  object B: TButton\n"
      "    Caption = 'x'\n"
      "    object Inner: TPanel\n"
      "    end\n"
      "  end\n"
      "  object P: TPanel\n"
      "    BevelKind = bkFlat\n"
      "    Font.Pitch = fpVariable\n"
      "    Color = clRed\n"
      "  end\n"
      "end\n",
      "other.dfm", options);
  // The placeholder has to be a windowed control, because Inner is loaded as its child. It is
  // asked for as TWinControl, while ClassName still reports the name from the text.
  auto* button = dynamic_cast<TWinControl*>(root->FindComponent("B"));
  ASSERT_NE(button, nullptr);
  EXPECT_STREQ(button->ClassName(), "TButton");
  auto* inner = dynamic_cast<TPanel*>(root->FindComponent("Inner"));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Parent(), button);
  ASSERT_NE(root->FindComponent("P"), nullptr);
  EXPECT_EQ(static_cast<TPanel*>(root->FindComponent("P"))->Color(), clRed);
  // One warning comes from TButton, one from BevelKind and one from Font.Pitch. The Caption of the
  // placeholder adds none, since the warning about its class already covers it.
  ASSERT_EQ(warnings.size(), 3u);
  // Positions count from 1 and point at the class name: in the second line, two spaces, the word
  // object and the name B with its colon put TButton at column 13.
  EXPECT_EQ(warnings[0], "other.dfm:2:13: warning: unknown class 'TButton' (object B); skipped");
  // Searching backwards from position 0 can match only at the start, so this compares a prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(warnings[1].rfind("other.dfm:8:5: warning: unknown property 'BevelKind' of TPanel", 0), 0u);
  EXPECT_EQ(warnings[2].rfind("other.dfm:9:5: warning:", 0), 0u);
}

TEST_F(FormLoad, ChecksTheRootClassWhenAskedAndTakesAnApplicationsOwnFormClassForIt) {
  TFormLoadOptions options;
  options.RootClass = &FormClassInfo();
  EXPECT_NO_THROW(LoadFormText("object F: TForm\nend\n", "f.dfm", options));
  // TForm1 is not a class that this test registers. As the root it is accepted in place of the
  // requested TForm, and its properties are read through the form's table.
  std::unique_ptr<TComponent> own = LoadFormText("object Form1: TForm1\n  Caption = 'Own'\nend\n", "f.dfm", options);
  ASSERT_NE(dynamic_cast<TForm*>(own.get()), nullptr);
  EXPECT_EQ(static_cast<TForm&>(*own).Caption(), "Own");
  try {
    LoadFormText("object P: TPanel\nend\n", "p.dfm", options);
    FAIL();
  } catch (const EFormError& error) {
    // The position is that of the class name, column 11 of the first line, and the message names
    // the class that was asked for as well as the one found.
    EXPECT_STREQ(error.what(), "p.dfm:1:11: the root object must be a TForm, not a TPanel");
  }
}

TEST_F(FormLoad, SetsOneLivePropertyFromItsFormFileSpelling) {
  std::unique_ptr<TComponent> root = Load(SampleText());
  auto& probe = static_cast<TProbe&>(*root->FindComponent("Probe1"));
  // The two positions are those of the property name and of its value in the script. A set value
  // replaces the old set, so the bold and italic styles from the loaded text are gone afterwards.
  SetPropertyFromText(probe, "Font.Style", {4, 5}, "[fsUnderline]", {4, 20}, "s.txt");
  EXPECT_EQ(probe.Font().Style(), (TFontStyles{fsUnderline}));
  // The tree is complete here, so the component name can be looked up at once among the components
  // of the probe's form.
  SetPropertyFromText(probe, "Buddy", {5, 5}, "Panel1", {5, 20}, "s.txt");
  EXPECT_EQ(probe.Buddy, root->FindComponent("Panel1"));
  struct TBadSet {
    const char* Property;
    const char* Value;
    const char* Error;
  };
  // An unknown property is reported at the name's position, 7:5, and a bad value at the value's
  // position, 7:20. An error inside the value moves on from there: in [1] the digit is one
  // character after the bracket, hence 7:21.
  for (const TBadSet& bad : {TBadSet{"Mode", "mdWarp", "s.txt:7:20: 'mdWarp' is not a value of Mode"},
                             TBadSet{"Label", "'open", "s.txt:7:20: unterminated string"},
                             TBadSet{"Count", "[1]", "s.txt:7:21: identifier expected"},
                             TBadSet{"Colour", "clRed", "s.txt:7:5: unknown property 'Colour' of TProbe"},
                             TBadSet{"Buddy", "Nobody", "s.txt:7:20: no component named 'Nobody'"}}) {
    try {
      SetPropertyFromText(probe, bad.Property, {7, 5}, bad.Value, {7, 20}, "s.txt");
      ADD_FAILURE() << bad.Property;
    } catch (const EFormError& error) {
      EXPECT_STREQ(error.what(), bad.Error);
    }
  }
}

// Images set one at a time on a live form, as script steps set them: what the form holds at once
// stays within the limit of one form, while one glyph replaced again and again always fits, and
// a refused image leaves the picture it would have replaced.
TEST_F(FormLoad, LiveImagesTogetherStayWithinTheLimitOfOneForm) {
  std::unique_ptr<TComponent> root =
      Load("object F: TForm\n  object P: TProbe\n  end\n  object Q: TProbe\n  end\n  object I: TImage\n  end\nend\n");
  auto& p = static_cast<TProbe&>(*root->FindComponent("P"));
  auto& q = static_cast<TProbe&>(*root->FindComponent("Q"));
  auto& image = static_cast<TImage&>(*root->FindComponent("I"));
  // 6000 x 6000 pixels at 4 bytes are 144,000,000 bytes. The limit of 256 MiB is 268,435,456, so
  // one such image fits in a form and two, at 288,000,000, do not.
  const AnsiString large = "{" + Hex(BlankRunLengthBitmapData(6000, 6000)) + "}";  // 144 MB of pixels
  // The second and third rounds pass only if the glyph being replaced is left out of the sum;
  // counting old and new together would already exceed the limit in round two.
  for (int line = 1; line <= 3; ++line) SetPropertyFromText(p, "Glyph.Data", {line, 5}, large, {line, 18}, "s.txt");
  EXPECT_EQ(p.Glyph.Width(), 6000);
  SetPropertyFromText(q, "Glyph.Data", {4, 5}, "{" + Hex(BitmapData(Glyph)) + "}", {4, 18}, "s.txt");
  SetPropertyFromText(image, "Picture.Data", {5, 5}, "{" + Hex(PictureData(Picture)) + "}", {5, 20}, "s.txt");
  // Picture.Data starts with the name of the picture class, preceded by its length, here 7 for
  // TBitmap. Glyph.Data has no such name, since a glyph has one fixed class.
  const AnsiString largePicture = "{" + Hex(Joined({7, 'T', 'B', 'i', 't', 'm', 'a', 'p'},
                                                  BlankRunLengthBitmapData(6000, 6000))) + "}";
  struct TBadSet {
    TComponent* Component;
    const char* Property;
    AnsiString Value;
    const char* Error;
  };
  // The probe P still holds its 144,000,000 bytes, so one more large image on another component
  // must be refused, whichever property it goes through. The error points at the value.
  for (const TBadSet& bad :
       {TBadSet{&q, "Glyph.Data", large,
                "s.txt:7:20: Glyph.Data: the form's images together pass the limit of 256 MiB of pixels"},
        TBadSet{&image, "Picture.Data", largePicture,
                "s.txt:7:20: Picture.Data (TBitmap): the form's images together pass the limit of 256 MiB of pixels"}}) {
    try {
      SetPropertyFromText(*bad.Component, bad.Property, {7, 5}, bad.Value, {7, 20}, "s.txt");
      ADD_FAILURE() << bad.Property;
    } catch (const EFormError& error) {
      EXPECT_STREQ(error.what(), bad.Error);
    }
  }
  // These sizes are those of the small images set before the refused ones. The check therefore has
  // to come before the old image is given up.
  EXPECT_EQ(q.Glyph.Width(), Glyph.Width());
  EXPECT_EQ(image.Picture().Graphic().Width(), Picture.Width());
  EXPECT_EQ(image.Picture().Graphic().Height(), Picture.Height());
  // Once the first glyph is replaced by a small one, its pixels no longer count.
  SetPropertyFromText(p, "Glyph.Data", {8, 5}, "{" + Hex(BitmapData(Glyph)) + "}", {8, 18}, "s.txt");
  // This is the same value that was refused above. It fits now, since P holds a few bytes of
  // pixels and the large picture is the only one of its size on the form.
  SetPropertyFromText(image, "Picture.Data", {9, 5}, largePicture, {9, 20}, "s.txt");
  EXPECT_EQ(image.Picture().Graphic().Width(), 6000);
}

TEST(StandardClasses, PublishInTheClassLibrarysOrder) {
  // Collects the names in the order that AllProperties yields them, which is what the lists below
  // fix.
  auto names = [](const TClassInfo& info) {
    std::vector<AnsiString> list;
    for (const TPropInfo* p : info.AllProperties()) list.push_back(p->Name);
    return list;
  };
  // The panel's list is compared in full, so adding, removing or moving a published property
  // requires a change here. For the image and the form only the first nine and seven names are
  // compared, and later ones may change.
  EXPECT_EQ(names(PanelClassInfo()),
            (std::vector<AnsiString>{"Left", "Top", "Width", "Height", "Align", "Alignment", "Anchors", "BevelInner", "BevelOuter",
                                     "BevelWidth", "BorderWidth", "BorderStyle", "Caption", "Color",
                                     "ParentBackground", "ParentColor", "Enabled", "Font",
                                     "ParentFont", "ShowHint", "ParentShowHint", "Hint", "TabOrder", "Visible", "DragMode",
                                     "DragCursor", "PopupMenu", "Tag", "OnClick", "OnMouseDown", "OnMouseMove",
                                     "OnMouseUp", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag"}));
  const std::vector<AnsiString> image = names(ImageClassInfo());
  EXPECT_EQ((std::vector<AnsiString>(image.begin(), image.begin() + 9)),
            (std::vector<AnsiString>{"Left", "Top", "Width", "Height", "Align", "Center", "Picture", "Stretch",
                                     "Transparent"}));
  const std::vector<AnsiString> form = names(FormClassInfo());
  EXPECT_EQ((std::vector<AnsiString>(form.begin(), form.begin() + 7)),
            (std::vector<AnsiString>{"Left", "Top", "Width", "Height", "ClientWidth", "ClientHeight", "Caption"}));
}

}  // namespace

namespace {

// Each standard class is found under its own name, in any case, as the one description that
// its accessor gives, however often it is looked up; a replacement registered later wins.
TEST(FormLoadClasses, TheStandardClassesAreFoundUnderTheirNames) {
  RegisterStandardClasses();
  // The accessors return references. The small functions turn them into addresses, so that the
  // loop can check for the very same object and not just for an equal description.
  const std::pair<const char*, const TClassInfo* (*)()> cases[] = {
      {"TForm", [] { return &FormClassInfo(); }},           {"TPanel", [] { return &PanelClassInfo(); }},
      {"TImage", [] { return &ImageClassInfo(); }},         {"TPopupMenu", [] { return &PopupMenuClassInfo(); }},
      {"TLabel", [] { return &LabelClassInfo(); }},         {"TShape", [] { return &ShapeClassInfo(); }},
      {"TBevel", [] { return &BevelClassInfo(); }},         {"TGroupBox", [] { return &GroupBoxClassInfo(); }},
      {"TScrollBox", [] { return &ScrollBoxClassInfo(); }}, {"TFrame", [] { return &FrameClassInfo(); }},
      {"TTabSheet", [] { return &TabSheetClassInfo(); }},   {"TPageControl", [] { return &PageControlClassInfo(); }}};
  for (const auto& [name, info] : cases) {
    SCOPED_TRACE(name);
    AnsiString lower = name;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may have.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const TClassInfo* found = FindClass(lower);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ClassName, name);
    EXPECT_EQ(found, info());
    EXPECT_EQ(FindClass(name), found);
  }
  // FindClass hands back the address of this local, so the registry keeps a pointer to it and not
  // a copy. The standard classes have to be registered again before the test returns, or later
  // lookups of TPanel would reach a destroyed object.
  TClassInfo replacement = PanelClassInfo();
  RegisterClass(replacement);
  EXPECT_EQ(FindClass("TPanel"), &replacement);
  RegisterStandardClasses();
  EXPECT_EQ(FindClass("TPanel"), &PanelClassInfo());
}

// The standard containers take the focus order that nearly every real form gives them, strictly
// loaded, and write it back; a container made in code writes none.
TEST(FormLoadTabOrder, TheStandardContainersKeepTheirPlaceInTheFocusOrder) {
  RegisterStandardClasses();
  for (const char* container : {"TPanel", "TGroupBox", "TScrollBox", "TPageControl", "TFrame"}) {
    SCOPED_TRACE(container);
    // The same text serves as input and as the expected output of the save, so its spelling,
    // indentation and property order must be those that the writer uses.
    const AnsiString text = AnsiString("object F: TForm\n  object C: ") + container +
                            "\n    TabOrder = 3\n  end\n  object D: " + container + "\n    TabOrder = 40000\n  end\nend\n";
    std::unique_ptr<TComponent> root = LoadFormText(text, "order.dfm");
    EXPECT_EQ(static_cast<TWinControl*>(root->FindComponent("C"))->TabOrder(), 3);
    // A live focus order goes no higher than 32767, so 40000 is cut down to it.
    EXPECT_EQ(static_cast<TWinControl*>(root->FindComponent("D"))->TabOrder(), 32767);
    // The save still has to write 40000, so it takes the value that was read and not the limited
    // one the control holds.
    EXPECT_EQ(SaveFormText(*root), text);
    const TClassInfo* info = FindClass(container);
    ASSERT_NE(info, nullptr);
    // Created without an owner, so the unique_ptr is the one that deletes it. Its focus order of
    // -1 means that none was given, and such a value is not stored.
    std::unique_ptr<TComponent> made(info->Create(nullptr));
    EXPECT_EQ(static_cast<TWinControl&>(*made).TabOrder(), -1);
    EXPECT_FALSE(IsPropertyStored(*made, *info->FindProperty("TabOrder")));
  }
}

// Lazarus writes a container's client size after its bounds: a strict load takes it, the bounds
// stay the file's, and a save writes it back; on a control that is not a container it is unknown.
TEST(FormLoadClientSize, AContainersClientSizeFromLazarusFollowsItsBounds) {
  RegisterStandardClasses();
  const AnsiString text =
      "object F: TForm\n  LCLVersion = '2.0.10.0'\n  object P: TPanel\n    Left = 4\n    Height = 50\n    Top = 6\n"
      "    Width = 70\n    BevelOuter = bvNone\n    ClientHeight = 50\n    ClientWidth = 70\n    TabOrder = 0\n  end\nend\n";
  std::unique_ptr<TComponent> root = LoadFormText(text, "panel.lfm");
  // Rect takes edges where Bounds takes sizes: 4 + 70 = 74 and 6 + 50 = 56. The client size read
  // afterwards must not move these edges.
  EXPECT_EQ(static_cast<TControl*>(root->FindComponent("P"))->BoundsRect(), Rect(4, 6, 74, 56));
  EXPECT_EQ(SaveFormText(*root), text);
  try {
    LoadFormText("object F: TForm\n  object L: TLabel\n    ClientWidth = 70\n  end\nend\n", "label.lfm");
    ADD_FAILURE() << "a label took a client size";
  } catch (const EFormError& error) {
    EXPECT_NE(AnsiString(error.what()).find("label.lfm:3:5: unknown property 'ClientWidth' of TLabel"), AnsiString::npos)
        << error.what();
  }
}

TEST(FormLoadWindow, ReadsTheFormsWindowSettingsAndCallsItsEventsWhereTheClassLibraryDoes) {
  RegisterStandardClasses();
  // Declared before the handlers and the form, because the closures hold a reference to it and the
  // form's destruction still writes to it.
  std::vector<std::string> log;
  TEventHandlers handlers;
  for (const char* name : {"FormCreate", "FormShow", "FormActivate", "FormPaint", "FormResize", "FormDeactivate",
                           "FormHide", "FormDestroy"})
    handlers.Add(name, TNotifyEvent([&log, name](TObject*) { log.push_back(name); }));
  handlers.Add("FormCloseQuery", TCloseQueryEvent([&log](TObject*, bool& canClose) {
                 log.push_back("FormCloseQuery");
                 canClose = true;
               }));
  handlers.Add("FormClose", TCloseEvent([&log](TObject*, TCloseAction& action) {
                 log.push_back("FormClose");
                 // Hiding keeps the form object alive after Close, so the test can go on to query
                 // it and see its destruction as a separate event.
                 action = caHide;
               }));
  TFormLoadOptions options;
  options.Handlers = &handlers;
  options.RootClass = &FormClassInfo();
  // Menu names MainMenu1 before that object appears, so it too is a forward reference. The window
  // settings are mixed with design-time ones such as TextHeight, and since SkipUnknown is not set,
  // an unknown one among them would stop the load.
  std::unique_ptr<TComponent> root = LoadFormText(
      "object Form1: TForm1\n  Left = 10\n  Top = 20\n  BorderIcons = [biSystemMenu]\n  BorderStyle = bsDialog\n"
      "  ClientWidth = 60\n  ClientHeight = 40\n  Constraints.MinWidth = 50\n  FormStyle = fsStayOnTop\n"
      "  KeyPreview = True\n  Menu = MainMenu1\n  OldCreateOrder = False\n  Position = poScreenCenter\n"
      "  Scaled = False\n  WindowState = wsMaximized\n  DesignTimePPI = 144\n  LCLVersion = '2.0.10.0'\n"
      "  OnActivate = FormActivate\n  OnClose = FormClose\n  OnCloseQuery = FormCloseQuery\n  OnCreate = FormCreate\n"
      "  OnDeactivate = FormDeactivate\n  OnDestroy = FormDestroy\n  OnHide = FormHide\n  OnPaint = FormPaint\n"
      "  OnResize = FormResize\n  OnShow = FormShow\n  PixelsPerInch = 120\n  TextHeight = 13\n"
      "  object MainMenu1: TPopupMenu\n  end\nend\n",
      "window.dfm", options);
  auto& form = static_cast<TForm&>(*root);
  EXPECT_EQ(form.BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_EQ(form.BorderStyle(), bsDialog);
  EXPECT_EQ(form.Constraints().MinWidth, 50);
  EXPECT_EQ(form.FormStyle(), fsStayOnTop);
  EXPECT_TRUE(form.KeyPreview());
  EXPECT_EQ(form.Menu(), form.FindComponent("MainMenu1"));
  EXPECT_EQ(form.Position(), poScreenCenter);
  EXPECT_FALSE(form.Scaled());
  EXPECT_EQ(form.WindowState(), wsMaximized);
  EXPECT_EQ(form.DesignTimePPI(), 144);
  EXPECT_EQ(form.PixelsPerInch(), 120);
  EXPECT_EQ(form.LCLVersion(), "2.0.10.0");
  // Loading fires OnCreate and nothing else. OnResize is bound and the client size is set by the
  // text, yet no resize is reported while the form is being read.
  EXPECT_EQ(log, (std::vector<std::string>{"FormCreate"}));

  THeadlessScreen screen;
  screen.Show(form);
  EXPECT_EQ(log, (std::vector<std::string>{"FormCreate", "FormShow", "FormActivate"}));
  // Painting waits for the message loop: showing the form logged no FormPaint, and processing the
  // messages brings it. A resize, in contrast, is reported directly from SetClientWidth.
  screen.ProcessMessages();
  EXPECT_EQ(log.back(), "FormPaint");
  form.SetClientWidth(80);
  EXPECT_EQ(log.back(), "FormResize");
  log.clear();
  EXPECT_TRUE(form.Close());
  EXPECT_FALSE(form.Shown());
  // The query comes first because it can still stop the close, then the close action is chosen,
  // and after that the form loses activation and is hidden.
  EXPECT_EQ(log, (std::vector<std::string>{"FormCloseQuery", "FormClose", "FormDeactivate", "FormHide"}));
  log.clear();
  // The form is already hidden, so destroying it must add just FormDestroy and not repeat the
  // deactivate or hide events.
  root.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"FormDestroy"}));
}

}  // namespace
