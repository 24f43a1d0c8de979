/*
 * Exercises the form text parser and writer on plain TFormObject trees, without creating controls.
 * One sample covers the value kinds, and further tests require written text to read back
 * unchanged, in some cases line for line. Broken texts must raise EFormError with the exact
 * position and a fitting message. The limit tests generate texts at or just past the bounds on
 * nesting, items, objects and string length.
 */
#include <gtest/gtest.h>

#include <halvane/controls/forms/FormSyntax.h>

namespace {

const char* const SampleForm = R"(object Form1: TForm
  ClientWidth = 320
  Color = clBtnFace
  Tag = -7
  HexTag = $FF
  Ratio = 1.500000000000000000
  Caption = 'It''s'#13#10'two lines'
  Long = 'first half ' +
    'second half'
  Font.Style = [fsBold, fsItalic]
  Empty = []
  Bitmap.Data = {
    0A0B0c
    0D}
  DesignSize = (
    566
    61)
  Columns = <
    item
      Width = 40
    end
    item
      Caption = 'b'
    end>
  object OkButton: THalvane
    Caption = #8364'5'
  end
  inherited Frame: TFrame [0]
  end
end
)";

TEST(FormSyntax, ParsesEveryValueKind) {
  const TFormObject form = ParseForm(SampleForm, "sample.dfm");
  EXPECT_EQ(form.Name, "Form1");
  EXPECT_EQ(form.ClassName, "TForm");
  ASSERT_EQ(form.Properties.size(), 12u);
  const auto& p = form.Properties;
  EXPECT_EQ(p[0].Value.Integer, 320);
  EXPECT_EQ(p[1].Value.Kind, TFormValue::TKind::Ident);
  EXPECT_EQ(p[2].Value.Integer, -7);
  EXPECT_EQ(p[3].Value.Integer, 255);
  EXPECT_DOUBLE_EQ(p[4].Value.Float, 1.5);
  // A doubled quote inside a string gives one quote, and #13#10 between two quoted parts joins
  // them with a line break.
  EXPECT_EQ(p[5].Value.Text, "It's\r\ntwo lines");
  EXPECT_EQ(p[6].Value.Text, "first half second half");
  EXPECT_EQ(p[7].Value.Members, (std::vector<AnsiString>{"fsBold", "fsItalic"}));
  EXPECT_TRUE(p[8].Value.Members.empty());
  // Hex digits may be in either case and spread over lines: 0A0B0c and 0D give four bytes.
  EXPECT_EQ(p[9].Value.Bytes, (std::vector<uint8_t>{0x0A, 0x0B, 0x0C, 0x0D}));
  ASSERT_EQ(p[10].Value.Items.size(), 2u);
  EXPECT_EQ(p[10].Value.Items[1].Integer, 61);
  // Entries holds one property list per item, so [1][0] is the first property of the second item.
  ASSERT_EQ(p[11].Value.Entries.size(), 2u);
  EXPECT_EQ(p[11].Value.Entries[1][0].Value.Text, "b");
  ASSERT_EQ(form.Children.size(), 2u);
  EXPECT_EQ(form.Children[0].Properties[0].Value.Text, "\u20AC" "5");
  EXPECT_EQ(form.Children[1].Kind, "inherited");
  EXPECT_EQ(form.Children[0].At.Line, 25);
}

TEST(FormSyntax, WriterOutputReadsBackToTheSameText) {
  TFormObject form = ParseForm(SampleForm, "sample.dfm");
  TFormValue longText;
  longText.Kind = TFormValue::TKind::String;
  // Longer than one written piece, and ending in a control character, a non-ASCII letter and a
  // quote, so that both splitting and escaping have to be undone on reading.
  longText.Text = AnsiString(150, 'x') + "\x01\u00E9'";
  form.Properties.push_back({"Hint", {}, longText});
  TFormValue blob;
  blob.Kind = TFormValue::TKind::Binary;
  // The cast keeps the low byte, so 37 * 7 = 259 is stored as 3.
  for (int i = 0; i < 100; ++i) blob.Bytes.push_back(static_cast<uint8_t>(i * 7));
  form.Properties.push_back({"Picture.Data", {}, blob});
  const AnsiString written = WriteForm(form);
  const AnsiString again = WriteForm(ParseForm(written, "written.dfm"));
  EXPECT_EQ(written, again);
  // The sample's own properties end at index 11, so the two added ones are 12 and 13.
  EXPECT_EQ(ParseForm(written, "w").Properties[12].Value.Text, longText.Text);
  EXPECT_EQ(ParseForm(written, "w").Properties[13].Value.Bytes, blob.Bytes);
}

// Line and Column count from 1, and Message need only be a part of the error's message.
struct TBadForm {
  const char* Text;
  int Line;
  int Column;
  const char* Message;
};

void PrintTo(const TBadForm& bad, std::ostream* out) { *out << bad.Line << ":" << bad.Column << " " << bad.Message; }

class FormSyntaxErrors : public testing::TestWithParam<TBadForm> {};

TEST_P(FormSyntaxErrors, NameFileLineColumnAndWhatIsWrong) {
  const TBadForm& bad = GetParam();
  try {
    ParseForm(bad.Text, "bad.dfm");
    FAIL() << "no error for: " << bad.Text;
  } catch (const EFormError& error) {
    EXPECT_EQ(error.Position().Line, bad.Line) << error.what();
    EXPECT_EQ(error.Position().Column, bad.Column) << error.what();
    EXPECT_NE(error.Message().find(bad.Message), AnsiString::npos) << error.what();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(AnsiString(error.what()).rfind("bad.dfm:", 0), 0u);
  }
}

// An unterminated string is reported at its opening quote and a missing 'end' at the start of its
// object. A wrong hex digit is reported where it stands: the G of {0G} is in column 12. An odd
// count shows only at the closing brace: the digits of {ABC} fill columns 11 to 13, so the error
// is at 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormSyntaxErrors,
    testing::Values(TBadForm{"object A: TForm\n  Caption = 'open\nend\n", 2, 13, "unterminated string"},
                    TBadForm{"object A: TForm\n  Left = 1\n", 1, 1, "has no 'end'"},
                    TBadForm{"object A: TForm\n  Data = {0G}\nend\n", 2, 12, "bad hex digit"},
                    TBadForm{"object A: TForm\n  Data = {ABC}\nend\n", 2, 14, "odd number of hex digits"},
                    TBadForm{"object A: TForm\n  Data = {0A1B2C\n    3D4G}\nend\n", 3, 8, "bad hex digit"},
                    TBadForm{"object A: TForm\n  Data = {0A1B 2}\nend\n", 2, 17, "odd number of hex digits"},
                    TBadForm{"object A: TForm\n  Data = {0A1B2\xC3\xA9}\nend\n", 2, 16, "bad hex digit '\xC3\xA9'"},
                    TBadForm{"object A: TForm\n  Data = {aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaGBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB}\nend\n",
                             2, 49, "bad hex digit 'G'"},
                    TBadForm{"object A: TForm\n  Left = 99999999999\nend\n", 2, 10, "number out of range"},
                    TBadForm{"object A: TForm\n  Left 5\nend\n", 2, 8, "'=' expected"},
                    TBadForm{"object A: TForm\n  S = [a, b\nend\n", 3, 1, "',' or ']' expected"},
                    TBadForm{"thing A: TForm\nend\n", 1, 1, "'object' expected"},
                    TBadForm{"object A: TForm\nend\nend\n", 3, 1, "unexpected text"},
                    TBadForm{"object A: TForm\n  C = #99999\nend\n", 2, 7, "is above #65535"},
                    TBadForm{"object A: TForm\n  C = <item [1.5] end>\nend\n", 2, 14, "whole number expected"}));

TEST(FormSyntax, RefusesNestingDeeperThanTheLimit) {
  AnsiString text;
  // Counting up to and including the limit opens one object too many.
  for (int i = 0; i <= MaxFormNesting; ++i) text += "object A: TPanel\n";
  for (int i = 0; i <= MaxFormNesting; ++i) text += "end\n";
  EXPECT_THROW(ParseForm(text, "deep.dfm"), EFormError);
}

struct TNesting {
  int Levels;
  const char* Innermost;  // a line inside the innermost object
  bool Parses;
};

void PrintTo(const TNesting& nesting, std::ostream* out) {
  *out << nesting.Levels << " levels around '" << nesting.Innermost << "'";
}

class FormNesting : public testing::TestWithParam<TNesting> {};

// What the innermost object holds decides nothing unless it opens a level of its own.
TEST_P(FormNesting, CountsObjectsListsAndItemsAsLevels) {
  const TNesting& nesting = GetParam();
  AnsiString text;
  for (int i = 0; i < nesting.Levels; ++i) text += "object A: TPanel\n";
  text += AnsiString(nesting.Innermost) + "\n";
  for (int i = 0; i < nesting.Levels; ++i) text += "end\n";
  if (nesting.Parses) {
    EXPECT_NO_THROW(ParseForm(text, "deep.dfm"));
  } else {
    try {
      ParseForm(text, "deep.dfm");
      FAIL();
    } catch (const EFormError& error) {
      EXPECT_NE(error.Message().find("nesting deeper than 64 levels"), AnsiString::npos) << error.what();
    }
  }
}

// At the limit a list in parentheses fails because it opens a level, while a set in square
// brackets does not. A collection with an empty item still fits, but a property inside that item
// goes too deep. With one object fewer the list fits again.
INSTANTIATE_TEST_SUITE_P(Cases, FormNesting,
                         testing::Values(TNesting{MaxFormNesting, "", true}, TNesting{MaxFormNesting, "Tag = 1", true},
                                         TNesting{MaxFormNesting, "S = [a, b]", true},
                                         TNesting{MaxFormNesting, "L = (1)", false},
                                         TNesting{MaxFormNesting, "C = <item end>", true},
                                         TNesting{MaxFormNesting, "C = <item Tag = 1 end>", false},
                                         TNesting{MaxFormNesting - 1, "L = (1)", true},
                                         TNesting{MaxFormNesting + 1, "", false}));

// A long line of tiny properties is refused at the value past the limit, before its tree could
// outgrow the text many times over.
TEST(FormSyntax, RefusesMoreItemsThanTheLimit) {
  const AnsiString head = "object F: TForm";
  const AnsiString property = " Tag = 1";
  AnsiString text = head;
  // The 4 makes room for the closing " end".
  text.reserve(head.size() + property.size() * (MaxFormItems + 10) + 4);
  for (size_t i = 0; i < MaxFormItems + 10; ++i) text += property;
  text += " end";
  try {
    ParseForm(text, "many.dfm");
    FAIL();
  } catch (const EFormError& error) {
    // The object is the first item, so the value of property number MaxFormItems passes it.
    EXPECT_EQ(error.Position().Line, 1);
    // A property is 8 characters long and ends with its value, so after the 15 characters of the
    // head, value n stands at column 15 + 8n, the first one at 23. The error points at the value,
    // not at the property's name.
    EXPECT_EQ(error.Position().Column, static_cast<int>(head.size() + property.size() * MaxFormItems));
    EXPECT_NE(error.Message().find("more than 1000000 objects and values"), AnsiString::npos) << error.what();
  }
}

TEST(FormSyntax, RefusesMoreObjectsThanTheLimit) {
  const AnsiString object = " object THalvane end";
  AnsiString text = "object F: TForm";
  // Starts at 1 because the root counts too; the text then holds exactly MaxFormObjects objects
  // and must still parse.
  for (size_t i = 1; i < MaxFormObjects; ++i) text += object;
  EXPECT_NO_THROW(ParseForm(text + " end", "objects.dfm"));
  try {
    ParseForm(text + object + " end", "objects.dfm");
    FAIL();
  } catch (const EFormError& error) {
    // The extra object's text starts with a blank at column size + 1, so its keyword stands at
    // size + 2.
    EXPECT_EQ(error.Position().Column, static_cast<int>(text.size() + 2));
    EXPECT_NE(error.Message().find("more than 10000 objects in one file"), AnsiString::npos) << error.what();
  }
}

TEST(FormSyntax, RefusesStringsLongerThanTheLimit) {
  const AnsiString piece = "'" + AnsiString(60000, 'a') + "'";
  // The limit applies to the joined value: 21 pieces of 60000 make 1260000 characters against the
  // 1048576 of 1 MiB, though each piece alone is far below it.
  AnsiString text = "object A: TForm\n  Caption = " + piece;
  for (int i = 0; i < 20; ++i) text += " +\n    " + piece;
  text += "\nend\n";
  try {
    ParseForm(text, "long.dfm");
    FAIL();
  } catch (const EFormError& error) {
    EXPECT_NE(error.Message().find("longer than 1 MiB"), AnsiString::npos);
  }
}

TEST(FormSyntax, ParsesALoneValueAsAScriptGivesIt) {
  EXPECT_EQ(ParseFormValue("[fsBold]", "s.txt", 3).Members.size(), 1u);
  EXPECT_EQ(ParseFormValue("'a''b'", "s.txt", 3).Text, "a'b");
  try {
    // The 3 is the line on which the caller found the value, and the error has to report it
    // instead of counting from 1.
    ParseFormValue("'open", "s.txt", 3);
    FAIL();
  } catch (const EFormError& error) {
    EXPECT_EQ(error.Position().Line, 3);
  }
}

}  // namespace

namespace {

// A type letter after the digits makes the value a float even when the number is whole, as in 7D,
// which also shows that the letter's case does not matter.
TEST(FormSyntax, ReadsTypedNumbersAsTheirValues) {
  struct TCase {
    const char* Text;
    double Value;
  };
  for (TCase c : {TCase{"43132d", 43132}, TCase{"1.5s", 1.5}, TCase{"-2.25c", -2.25}, TCase{"7D", 7}}) {
    const TFormValue value = ParseFormValue(c.Text, "typed.txt", 1);
    EXPECT_EQ(value.Kind, TFormValue::TKind::Float) << c.Text;
    EXPECT_DOUBLE_EQ(value.Float, c.Value) << c.Text;
  }
  // Text after the type letter is an error; it is not dropped to leave a plain 12.
  EXPECT_THROW(ParseFormValue("12dx", "typed.txt", 1), EFormError);
}

// Value layouts of the class library's and Lazarus' writers, which a read and write keeps line
// for line (blanks at the ends of lines and the line ends themselves are the writer's own).
class FormLayoutKept : public testing::TestWithParam<const char*> {};

// Equality with the input means that the parsed tree has to carry the layout along with the
// values, for instance whether a closing bracket has a line of its own.
TEST_P(FormLayoutKept, WritesAValueInTheLinesItWasReadIn) {
  const AnsiString text = GetParam();
  EXPECT_EQ(WriteForm(ParseForm(text, "layout.dfm")), text);
}

// Some forms have the same value but must stay distinct: -$10 may not turn into -16, and a string
// longer than the writer's usual split stays on one line. An item with the index [0] may not lose
// it and become a plain item.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormLayoutKept,
    testing::Values("object F: TForm\n  Filter =\n    'All files|*.*|Text' +\n    ' files|*.txt'\nend\n",
                    "object F: TForm\n  Caption = 'one line that is longer than the writer would split at sixty-four'\nend\n",
                    "object F: TForm\n  Items.Strings = (\n    'a'\n    'b'\n  )\nend\n",
                    "object F: TForm\n  Items.Strings = (\n    'a'\n    'b')\nend\n",
                    "object F: TForm\n  Lines.Strings = (\n    ''\n    \n      'a long' +\n      ' item'\n    'c')\nend\n",
                    "object F: TForm\n  Glyph.Data = {\n    0A0B\n  }\nend\n",
                    "object F: TForm\n  Glyph.Data = {\n    0A0B}\nend\n",
                    "object F: TForm\n  inherited B: TButton [3]\n  end\nend\n",
                    "object F: TForm\n  Columns = <\n    item [2]\n      Width = 40\n    end\n    item\n    end\n    item [0]\n    end>\nend\n",
                    "object F: TForm\n  Color = $00E0E0E0\n  Ratio = 1.000000000000000000\n  Low = -$10\nend\n",
                    "object F: TForm\n  Params = <\n    item\n      Value = 43132d\n    end\n    item\n      Value = 1.5s\n"
                    "    end\n    item\n      Value = -2.25c\n    end>\nend\n"));

}  // namespace
