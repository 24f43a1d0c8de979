/*
 * Takes captions in several scripts through loading, saving and drawing. FormWithCaption wraps a
 * caption, already spelled as a form file would hold it, into the text of a small form;
 * LoadFormText turns that into components, and SaveFormText must give back the same spelling.
 * CodeUnits produces the #nnn spelling that the saved text is compared with. For drawing, Shown
 * puts the loaded form on a headless screen and returns its pixels, which are compared with those
 * of other captions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <halvane/core/Halvane.h>
#include "core/HalvaneProperties.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include "platform/graphics/Utf8.h"
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

struct TLanguage {
  const char* Name;
  AnsiString Text;  // UTF-8
};

// Every entry holds something beyond ASCII, which lets the ASCII check on the saved text tell the
// two spellings apart. The emoji lies above 0xFFFF and so needs two code units.
const TLanguage Languages[] = {
    {"Polish", "Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144"},
    {"Greek", "\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1 \u03BA\u03CC\u03C3\u03BC\u03B5"},
    {"Cyrillic", "\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440"},
    {"Hebrew", "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"},
    {"Chinese", "\u4F60\u597D\uFF0C\u4E16\u754C"},
    {"Japanese", "\u3053\u3093\u306B\u3061\u306F\u4E16\u754C"},
    {"emoji", "Smile \U0001F600"},
};

// Delphi's spelling of a string: ASCII in quotes, every other character as #nnn UTF-16 code units.
AnsiString CodeUnits(const AnsiString& text) {
  AnsiString out;
  bool quoted = false;
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    pos += static_cast<size_t>(c.Length);
    if (c.Code < 0x80) {
      if (!quoted) out += '\'';
      quoted = true;
      out += static_cast<char>(c.Code);
      continue;
    }
    if (quoted) out += '\'';
    quoted = false;
    // Characters above 0xFFFF are split into a surrogate pair. For U+1F600 the remainder is
    // 0xF600: its upper bits give 55296 + 61 = 55357 and its lower ten bits 56320 + 512 = 56832,
    // hence #55357#56832.
    if (c.Code > 0xFFFF)
      out += "#" + std::to_string(0xD800 + ((c.Code - 0x10000) >> 10)) + "#" + std::to_string(0xDC00 + ((c.Code - 0x10000) & 0x3FF));
    else
      out += "#" + std::to_string(c.Code);
  }
  return quoted ? out + '\'' : out;
}

// The caption goes in as it stands, so the caller supplies the quotes. The button covers the whole
// client area of the form.
AnsiString FormWithCaption(const AnsiString& spelledCaption) {
  return "object Form1: TForm\n"
         "  ClientWidth = 240\n"
         "  ClientHeight = 60\n"
         "  object Button1: THalvane\n"
         "    Left = 0\n"
         "    Top = 0\n"
         "    Width = 240\n"
         "    Height = 60\n"
         "    Caption = " + spelledCaption + "\n"
         "  end\n"
         "end\n";
}

class TCaptionLanguages : public ::testing::Test {
 protected:
  // The form text names its classes, so they have to be registered before a form is loaded.
  void SetUp() override {
    RegisterStandardClasses();
    RegisterClass(HalvaneClassInfo());
  }

  static THalvane& Button(TComponent& root) { return *dynamic_cast<THalvane*>(root.FindComponent("Button1")); }

  // The form's pixels as the headless screen shows it.
  static std::vector<TPixel> Shown(TComponent& root) {
    // The root must be a TForm, or the reference cast throws.
    auto& form = dynamic_cast<TForm&>(root);
    THeadlessScreen screen;
    screen.Show(form);
    // Lets pending messages run, so that painting is done before the surface is read.
    screen.ProcessMessages();
    const TBitmap& surface = form.Surface();
    // Copied out as one block from the first row, since the surface belongs to the form and
    // changes when it is shown with another caption.
    return {surface.ScanLine(0), surface.ScanLine(0) + surface.Width() * surface.Height()};
  }
};

// Each caption comes in through the three spellings and out again in the spelling it came in.
TEST_F(TCaptionLanguages, EveryLanguageLoadsFromEachSpellingAndSavesTheSameWay) {
  for (const TLanguage& language : Languages) {
    SCOPED_TRACE(language.Name);
    struct TSpelling {
      const char* File;
      AnsiString Caption;
      bool Utf8;  // what the saved file holds beyond ASCII
    } const spellings[] = {
        {"lazarus.lfm", "'" + language.Text + "'", true},
        {"delphi.dfm", CodeUnits(language.Text), false},
        {"utf8.dfm", "'" + language.Text + "'", true},
        {"bom.dfm", "'" + language.Text + "'", true},
    };
    for (const TSpelling& spelling : spellings) {
      SCOPED_TRACE(spelling.File);
      const AnsiString bom = AnsiString(spelling.File) == "bom.dfm" ? "\xEF\xBB\xBF" : "";
      const std::unique_ptr<TComponent> root = LoadFormText(bom + FormWithCaption(spelling.Caption), spelling.File);
      EXPECT_EQ(Button(*root).Caption(), language.Text);

      const AnsiString saved = SaveFormText(*root);
      // Searching backwards from position 0 can match only at the very start, so a byte order mark
      // that came in must also be the first thing written.
      EXPECT_EQ(saved.rfind(bom, 0), 0u);
      // The cast matters where char is signed: a byte above 0x7F would be negative there and pass
      // as ASCII.
      const bool ascii = std::all_of(saved.begin(), saved.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      EXPECT_EQ(ascii, !spelling.Utf8);
      EXPECT_NE(saved.find("Caption = " + (spelling.Utf8 ? "'" + language.Text + "'" : CodeUnits(language.Text))),
                AnsiString::npos)
          << saved;
      // A second round through the saved text must change nothing, neither the caption nor a
      // single byte of the file.
      const std::unique_ptr<TComponent> again = LoadFormText(saved, spelling.File);
      EXPECT_EQ(Button(*again).Caption(), language.Text);
      EXPECT_EQ(SaveFormText(*again), saved);
    }
  }
}

// Old files hold Windows-1252 bytes; #nnn below 256 read the same, and the file is written back
// with #nnn.
TEST_F(TCaptionLanguages, AWindows1252FileReadsItsBytesAsTheirCharacters) {
  // Numbers from 256 up are UTF-16 code units, so the last row joins two of them into one
  // character. The byte 0x80 and #128 both give the euro sign.
  const struct {
    AnsiString Spelled;
    AnsiString Caption;
  } cases[] = {
      {"'Caf'#233", "Caf\u00E9"},
      {"'Caf\xE9'", "Caf\u00E9"},
      {"'\x80 5, \x9Cuvre'", "\u20AC 5, \u0153uvre"},
      {"#128' 5'", "\u20AC 5"},
      {"'U'#380'ytkownik'", "U\u017Cytkownik"},
      {"'ControlItem'#23646#24615", "ControlItem\u5C5E\u6027"},
      {"#55357#56832", "\U0001F600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Spelled);
    const std::unique_ptr<TComponent> root = LoadFormText(FormWithCaption(c.Spelled), "old.dfm");
    EXPECT_EQ(Button(*root).Caption(), c.Caption);
    const AnsiString saved = SaveFormText(*root);
    // The saved number is that of the character, not the one read: the euro sign that came in as
    // #128 goes out as #8364.
    EXPECT_NE(saved.find("Caption = " + CodeUnits(c.Caption)), AnsiString::npos) << saved;
  }
}

// Real glyphs: a caption differs from a blank one and from boxes of the same count, and two
// captions in the same script differ from each other.
TEST_F(TCaptionLanguages, EveryLanguageIsDrawnWithItsOwnGlyphs) {
  const std::unique_ptr<TComponent> blank = LoadFormText(FormWithCaption("''"), "blank.lfm");
  const std::vector<TPixel> empty = Shown(*blank);
  std::vector<std::vector<TPixel>> drawn;
  for (const TLanguage& language : Languages) {
    SCOPED_TRACE(language.Name);
    const std::unique_ptr<TComponent> root = LoadFormText(FormWithCaption("'" + language.Text + "'"), "x.lfm");
    drawn.push_back(Shown(*root));
    AnsiString boxes;
    // One box for each code point, so the comparison cannot succeed merely because the two
    // captions differ in length.
    for (size_t i = 0; i < CodePointCount(language.Text); ++i) boxes += "\u0378";  // unassigned
    Button(*root).SetCaption(boxes);
    EXPECT_NE(drawn.back(), Shown(*root));
    EXPECT_NE(drawn.back(), empty);
  }
  for (size_t a = 0; a < drawn.size(); ++a)
    for (size_t b = a + 1; b < drawn.size(); ++b) EXPECT_NE(drawn[a], drawn[b]) << Languages[a].Name << " " << Languages[b].Name;

  const std::unique_ptr<TComponent> other = LoadFormText(FormWithCaption("'\u6587\u5B57\u7B26\u53F7'"), "x.lfm");
  const std::unique_ptr<TComponent> chinese = LoadFormText(FormWithCaption("'\u4F60\u597D\u4E16\u754C'"), "x.lfm");
  EXPECT_NE(Shown(*other), Shown(*chinese));
}

}  // namespace
