/*
 * Feeds faulty form texts to the loader and checks that each stops with an EFormError giving file,
 * line, column and message, and that no probe outlives the failed load. Small builders make the
 * texts that are too long or too binary to write out, and a table pairs each text with its
 * expected error. The last test covers loading with SkipUnknown, where a bad string counts only if
 * its value is used.
 */
#include <gtest/gtest.h>

#include "FormTestText.h"
#include "Probe.h"
#include "platform/graphics/image/PngBuilder.h"
#include <halvane/controls/forms/FormFiles.h>

namespace {

// Line and Column count from 1. Message is a fragment searched for in the error, so it need not be
// the whole text.
struct TBadLoad {
  AnsiString Text;
  int Line;
  int Column;
  const char* Message;
};

// GoogleTest finds this by its name and uses it to print a parameter; leaving Text out keeps the
// large hex dumps from the output.
void PrintTo(const TBadLoad& bad, std::ostream* out) { *out << bad.Line << ":" << bad.Column << " " << bad.Message; }

// The objects around every bad property: a form holding one probe.
AnsiString InProbe(const AnsiString& line) {
  return "object F: TForm\n  object P: TProbe\n    " + line + "\n  end\nend\n";
}

// A BMP header that asks for more pixels than any image may have, with no pixels behind it.
AnsiString HugeImage() {
  // The vector ends up 54 bytes long, a 14-byte file header and a 40-byte info header, which is
  // also the file size and pixel offset it states.
  std::vector<uint8_t> bmp{'B', 'M'};
  auto put = [&bmp](uint32_t v, int bytes) {
    // Writes the low byte first, as BMP does: 40000 is 0x9C40 and becomes 40 9C 00 00.
    for (int i = 0; i < bytes; ++i) bmp.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(54, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(40000, 4);
  put(40000, 4);
  put(1, 2);
  put(24, 2);
  for (int i = 0; i < 6; ++i) put(0, 4);
  // The data begins with its own length in four bytes. It has to match, or the load would stop at
  // the byte count before it looks at the image size.
  return "Glyph.Data = {" + Hex(Joined(LittleEndian32(bmp.size()), bmp)) + "}";
}

// Two probes whose glyphs are each within the limit of one image, but not together: 6000 x 6000
// pixels each.
AnsiString TwoLargeGlyphs() {
  const AnsiString glyph = "    Glyph.Data = {" + Hex(BlankRunLengthBitmapData(6000, 6000)) + "}\n";
  return "object F: TForm\n  object P: TProbe\n" + glyph + "  end\n  object Q: TProbe\n" + glyph + "  end\nend\n";
}

// A TPngImage picture whose header asks for 40000 x 40000 pixels: a 1 x 1 PNG with its header
// rewritten and its checksum made again.
AnsiString HugePngPicture() {
  TPngRecipe recipe;
  recipe.Rows = {{0, 0, 0}};
  std::vector<uint8_t> png = BuildPng(recipe);
  const size_t header = 12;  // the header chunk's type, after the signature and its length
  // Width and height follow the four letters of the chunk type, high byte first: 40000 becomes 00
  // 00 9C 40.
  for (size_t at : {header + 4, header + 8}) {
    png[at] = 0;
    png[at + 1] = 0;
    png[at + 2] = 40000 >> 8;
    png[at + 3] = 40000 & 0xFF;
  }
  // The checksum covers the type and the 13 bytes of header data, 17 in all. Left as it was, it
  // would no longer match, and a decoder that checks it could stop there instead of at the size.
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = header; i < header + 17; ++i) {
    crc ^= png[i];
    // The bracket with 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so
    // the polynomial is applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  crc = ~crc;
  // PNG stores the checksum high byte first, right behind the 17 bytes it covers.
  for (int i = 0; i < 4; ++i) png[header + 17 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  const AnsiString className = "TPngImage";
  // The class name comes first, led by its length in one byte (9 here), then the length of the PNG
  // in four bytes, then the PNG itself.
  std::vector<uint8_t> data{static_cast<uint8_t>(className.size())};
  data.insert(data.end(), className.begin(), className.end());
  return "object F: TForm\n  object I: TImage\n    Picture.Data = {" +
         Hex(Joined(data, Joined(LittleEndian32(png.size()), png))) + "}\n  end\nend\n";
}

AnsiString DeepForm() {
  AnsiString text = "object F: TForm\n";
  // The form and its MaxFormNesting panels make one level too many. With one object to a line, the
  // innermost panel is on line MaxFormNesting + 1, where the error is expected.
  for (int i = 0; i < MaxFormNesting; ++i) text += "object P" + std::to_string(i) + ": TPanel\n";
  for (int i = 0; i <= MaxFormNesting; ++i) text += "end\n";
  return text;
}

class FormLoadErrors : public testing::TestWithParam<TBadLoad> {
 protected:
  void SetUp() override { RegisterTestClasses(); }
};

TEST_P(FormLoadErrors, StopWithFileLineColumnAndLeaveNothingBehind) {
  const TBadLoad& bad = GetParam();
  TEventHandlers handlers;
  // The one registered handler serves two cases: "Nobody" is not found at all, and "Clicked" is
  // found but has the wrong signature for OnMouseDown.
  handlers.Add<TNotifyEvent>("Clicked", [](TObject*) {});
  TFormLoadOptions options;
  options.Handlers = &handlers;
  try {
    LoadFormText(bad.Text, "bad.dfm", options);
    FAIL() << "no error for:\n" << bad.Text;
  } catch (const EFormError& error) {
    EXPECT_EQ(error.File(), "bad.dfm");
    EXPECT_EQ(error.Position().Line, bad.Line) << error.what();
    EXPECT_EQ(error.Position().Column, bad.Column) << error.what();
    EXPECT_NE(error.Message().find(bad.Message), AnsiString::npos) << error.what();
  }
  // A load that fails halfway must free the probes it has already created. The count is shared, so
  // a probe left over from another test would fail this too.
  EXPECT_EQ(TProbe::Live, 0);
}

// An unknown or read-only property is reported at its name, column 5, and a wrong value usually
// where the value starts. Errors inside a value point at the character: in "Glyph.Data = {0G}" the
// brace is at 18 and the G at 20. A missing end is reported at the object left open, not at the
// end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormLoadErrors,
    testing::Values(
        TBadLoad{"object F: TForm\n  object X: TWidget\n  end\nend\n", 2, 13, "unknown class 'TWidget'"},
        TBadLoad{"object F: TWidget\nend\n", 1, 11, "unknown class 'TWidget'"},
        TBadLoad{"object F: TWinControl\nend\n", 1, 11, "cannot be created from a form file"},
        TBadLoad{InProbe("Colour = 1"), 3, 5, "unknown property 'Colour' of TProbe"},
        TBadLoad{InProbe("Count.Low = 1"), 3, 5, "unknown property 'Count.Low' of TProbe"},
        TBadLoad{InProbe("Count = 'x'"), 3, 13, "Count takes an integer, not a string"},
        TBadLoad{InProbe("Flag = 1"), 3, 12, "Flag takes True or False"},
        TBadLoad{InProbe("Mode = mdWarp"), 3, 12, "'mdWarp' is not a value of Mode"},
        TBadLoad{InProbe("Options = [opA, opZ]"), 3, 15, "'opZ' is not a member of Options"},
        TBadLoad{InProbe("Tint = clPlaid"), 3, 12, "unknown colour 'clPlaid'"},
        TBadLoad{InProbe("Pointer = 40000"), 3, 15, "cursor number out of range"},
        TBadLoad{InProbe("Font = 1"), 3, 5, "set through its parts"},
        TBadLoad{InProbe("Font.Charset = 300"), 3, 20, "Font.Charset out of range (0 to 255)"},
        TBadLoad{InProbe("Font.Style = [fsWide]"), 3, 18, "'fsWide' is not a member of Font.Style"},
        TBadLoad{InProbe("Label = 'open"), 3, 13, "unterminated string"},
        TBadLoad{"object F: TForm\n  object P: TProbe\n    Count = 1\n", 2, 3, "object 'P' has no 'end'"},
        TBadLoad{InProbe("Glyph.Data = {0G}"), 3, 20, "bad hex digit"},
        TBadLoad{InProbe("Glyph.Data = {05000000424D}"), 3, 18, "byte count"},
        TBadLoad{InProbe("Glyph.Data = {04000000424D0000}"), 3, 18, "Glyph.Data: truncated header"},
        TBadLoad{InProbe("Glyph.Data = 'bits'"), 3, 18, "Glyph.Data takes binary data"},
        TBadLoad{InProbe(HugeImage()), 3, 18, "Glyph.Data: image too large: 40000 x 40000 pixels"},
        TBadLoad{TwoLargeGlyphs(), 6, 18, "Glyph.Data: the form's images together pass the limit of 256 MiB"},
        TBadLoad{InProbe("Count = 99999999999"), 3, 13, "number out of range"},
        TBadLoad{DeepForm(), MaxFormNesting + 1, 1, "nesting deeper than 64"},
        TBadLoad{HugePngPicture(), 3, 20, "Picture.Data (TPngImage): image too large: 40000 x 40000 pixels"},
        TBadLoad{"object F: TForm\n  ClientWidth = 20000\n  ClientHeight = 20000\nend\n", 3, 18,
                 "ClientHeight: a form of 20000 x 20000 pixels exceeds the limit of 256 MiB of pixels"},
        TBadLoad{InProbe("OnClick = Nobody"), 3, 15, "no handler named 'Nobody' is registered for OnClick"},
        TBadLoad{InProbe("OnMouseDown = Clicked"), 3, 19, "handler 'Clicked' does not fit OnMouseDown"},
        TBadLoad{InProbe("Focused = True"), 3, 5, "read-only"},
        TBadLoad{InProbe("Buddy = Nobody"), 3, 13, "no component named 'Nobody'"},
        TBadLoad{"object F: TForm\n  object P: TProbe\n    Buddy = M\n  end\n  object M: TPopupMenu\n  end\nend\n", 3, 13,
                 "'M' is a TPopupMenu, which Buddy does not take"},
        TBadLoad{"object F: TForm\n  object P: TProbe\n  end\n  object p: TProbe\n  end\nend\n", 4, 3,
                 "a second component named 'p'"},
        TBadLoad{"object F: TForm\n  object I: TImage\n    object P: TProbe\n    end\n  end\nend\n", 3, 5,
                 "a TImage cannot hold controls"},
        TBadLoad{"object F: TForm\n  object G: TForm\n  end\nend\n", 2, 3, "a form cannot stand inside"},
        TBadLoad{"TPF0\x06TForm", 1, 1, "binary form file"},
        // Strings not valid in their file's encoding; columns count characters, and a message
        // quotes what it names in UTF-8 whatever the file's encoding.
        TBadLoad{InProbe("Label = 'a'#55357'b'"), 3, 16, "lone surrogate #55357: no low surrogate after it"},
        TBadLoad{InProbe("Label = #55357#55357"), 3, 13, "lone surrogate #55357"},
        TBadLoad{InProbe("Label = #56832"), 3, 13, "lone surrogate #56832: no high surrogate before it"},
        TBadLoad{InProbe("Label = #65536"), 3, 13, "character code #65536 is above #65535"},
        TBadLoad{InProbe("Label = 'Za\u017C\u00F3\u0142\u0107' + #55357"), 3, 24, "lone surrogate #55357"},
        TBadLoad{InProbe("Count = \u017C"), 3, 13, "unexpected character '\u017C'"},
        TBadLoad{InProbe("Count = \xBF"), 3, 13, "unexpected character '\u00BF'"}));

// Under SkipUnknown a string that is not valid stops the load only where the value is used: in
// a skipped object or a skipped property it is passed over with the rest.
TEST(FormLoadInvalidStrings, StopTheLoadOnlyWhereTheyAreUsed) {
  RegisterTestClasses();
  TFormLoadOptions options;
  options.SkipUnknown = true;
  std::vector<AnsiString> warnings;
  options.Warning = [&warnings](const AnsiString& line) { warnings.push_back(line); };
  const std::unique_ptr<TComponent> root = LoadFormText(
      "object F: TForm\n"
      "  object W: TWidget\n"
      "    Caption = 'ControlItem'#55357\n"
      "  end\n"
      "  object P: TProbe\n"
      "    Tooltip = #70000\n"
      "    Label = 'Za'#380#243#322#263\n"
      "  end\n"
      "end\n",
      "skip.dfm", options);
  // The codes are decimal: #380 is U+017C, #243 is U+00F3, #322 is U+0142 and #263 is U+0107.
  EXPECT_EQ(static_cast<TProbe*>(root->FindComponent("P"))->Label, "Za\u017C\u00F3\u0142\u0107");
  // Two things are skipped, the object W and the property Tooltip; the bad strings in them add no
  // warnings of their own.
  EXPECT_EQ(warnings.size(), 2u);
  try {
    // The same options are used, so SkipUnknown is still on and does not excuse a bad value for a
    // known property.
    LoadFormText("object F: TForm\n  object P: TProbe\n    Label = 'x'#55357\n  end\nend\n", "skip.dfm", options);
    FAIL() << "a used string that is not valid loads";
  } catch (const EFormError& error) {
    EXPECT_EQ(AnsiString(error.what()), "skip.dfm:3:16: lone surrogate #55357: no low surrogate after it");
  }
  // The first form is still held by root, so its probe counts; the one from the failed load must
  // be gone.
  EXPECT_EQ(TProbe::Live, 1) << "only the probe of the first form";
}

}  // namespace
