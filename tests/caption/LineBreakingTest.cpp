/*
 * Checks which lines a caption is broken into for a given room, and the block size reported for
 * them. Most tests set the options first, then call Layout, which runs one layout pass, and read
 * the lines and sizes back from the control. Rooms are given as measured widths of sample texts
 * plus or minus a pixel, so the expected lines do not depend on the pixel widths of a particular
 * font. The tests of markup call the line cutter and the prefix measurement directly.
 */
#include "CaptionFixture.h"
#include "LiteralLineBreaking.h"
#include "platform/graphics/Utf8.h"

namespace {

class TLineBreakingTest : public TCaptionTest {
 protected:
  void SetUp() override { Control->SetCaption("X"); }

  int W(const AnsiString& text) { return THalvaneTestAccess::CanvasTextWidth(*Control, text); }
  // The height one line needs as a block: its text height and the block's extra 1.
  int OneLineHeight(const AnsiString& caption) {
    return THalvaneTestAccess::CanvasTextHeight(*Control, caption) + 1;
  }

  // The caption and the size must both be in place before CheckSize, which does the pass without a
  // paint. Options that affect the layout, such as the display or the line budget, are to be set
  // before this call.
  void Layout(const AnsiString& caption, int roomWidth, int roomHeight) {
    Control->SetCaption(caption);
    SetRoom(roomWidth, roomHeight);
    THalvaneTestAccess::CheckSize(*Control);
  }

  // The block as the lines make it: widest line and stacked heights, each with its own 1.
  void ExpectBlockOfLines(int extraWidth = 0, int extraHeight = 0) {
    // The extras are for the distance to a glyph, which the block includes on one axis: width when
    // the glyph is beside the caption, height when it is above or below.
    int widest = 0;
    int height = 0;
    for (const AnsiString& line : Lines()) {
      widest = std::max(widest, W(line));
      height += THalvaneTestAccess::CanvasTextHeight(*Control, line);
    }
    EXPECT_EQ(Control->CaptionWidth(), widest + 1 + extraWidth);
    EXPECT_EQ(Control->CaptionHeight(), height + 1 + extraHeight);
  }
};

// One caption with a line budget and a room, and the lines expected from them. A RoomExtra of -1
// makes the room one pixel too narrow for RoomFor, which tests the exact edge of a fit.
struct TBreakCase {
  const char* Name;
  AnsiString Caption;
  int NbLines;
  AnsiString RoomFor;  // the room is the width of this text, plus RoomExtra
  int RoomExtra;
  std::vector<AnsiString> Lines;
};

const AnsiString SevenWords = "ab ab ab ab ab ab ab";

// The first two cases differ by the block's extra pixel: without it the caption goes through the
// line breaking and still comes out whole. A break at a space drops that one space, so of two
// spaces the other stays, at the end of the line or at the start of the next. A line that can take
// nothing comes out empty and ends the layout, even with budget left. The last case spends 2 + 2
// words on two lines and marks the remaining three as cut with "ab ab...".
const TBreakCase BreakCases[] = {
    {"fits with its margin", "aaa bbb", 3, "aaa bbb", 1, {"aaa bbb"}},
    {"fits only without the block's margin", "aaa bbb", 3, "aaa bbb", 0, {"aaa bbb"}},
    {"breaks at a word", "aaa bbb ccc", 3, "aaa bbb", 0, {"aaa bbb", "ccc"}},
    {"cuts inside a first word", "abcdefgh", 3, "abcde", 0, {"abcde", "fgh"}},
    {"last line at a word with dots", SevenWords, 1, "ab ab...", 0, {"ab ab..."}},
    {"last line inside the first word", "abcdefgh ij", 1, "abc...", 0, {"abc..."}},
    {"not one letter with the dots", "abcdefgh", 1, "a...", -1, {""}},
    {"nothing fits", "abc def", 3, "a", -1, {""}},
    {"two spaces, the first kept", "aaa  bb", 3, "aaa ", 0, {"aaa ", "bb"}},
    {"two spaces, the second kept", "aaa  bb", 3, "aaa ", -1, {"aaa", " bb"}},
    {"line budget", SevenWords, 3, "ab ab...", 0, {"ab ab", "ab ab", "ab ab..."}},
};

TEST_F(TLineBreakingTest, BreaksIntoTheLinesThatFit) {
  for (const TBreakCase& c : BreakCases) {
    SCOPED_TRACE(c.Name);
    Control->SetCaptionNbLines(c.NbLines);
    Layout(c.Caption, W(c.RoomFor) + c.RoomExtra, 200);
    EXPECT_EQ(Lines(), c.Lines);
    ExpectBlockOfLines();
  }
}

// The number of lines is the room divided by the height of one line, rounded down. If a line took
// 14, a room of 42 would give three lines, 41 and 28 two, 27 and 14 one. The last line allowed
// carries the dots, because seven words need more than three lines of two.
TEST_F(TLineBreakingTest, TheRoomInHeightLimitsTheLines) {
  const int lineHeight = OneLineHeight(SevenWords);
  struct {
    int RoomHeight;
    std::vector<AnsiString> Lines;
  } const cases[] = {
      {3 * lineHeight, {"ab ab", "ab ab", "ab ab..."}},
      {3 * lineHeight - 1, {"ab ab", "ab ab..."}},
      {2 * lineHeight + lineHeight / 2, {"ab ab", "ab ab..."}},
      {2 * lineHeight, {"ab ab", "ab ab..."}},
      {2 * lineHeight - 1, {"ab ab..."}},
      {lineHeight, {"ab ab..."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.RoomHeight);
    Layout(SevenWords, W("ab ab..."), c.RoomHeight);
    EXPECT_EQ(Lines(), c.Lines);
  }

  // One pixel short of a single line leaves no lines and a block of 0 by 0, unlike an empty
  // caption, which still reports a small block.
  Layout(SevenWords, W("ab ab..."), lineHeight - 1);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Control->CaptionWidth(), 0);
  EXPECT_EQ(Control->CaptionHeight(), 0);
}

TEST_F(TLineBreakingTest, AutoSizeLaysOutOneLineOrAsManyAsTheBudgetAllows) {
  Control->SetAutoSize(true);
  for (const THalvaneAutoSize params : {asBoth, asWidthOnly}) {
    Control->SetAutoSizeParams(params);
    // The room holds only "ab" and is one pixel high, yet neither counts when the width follows
    // the caption.
    Layout(SevenWords, W("ab"), 1);
    EXPECT_EQ(Lines(), std::vector<AnsiString>{SevenWords});
    EXPECT_EQ(Control->CaptionWidth(), W(SevenWords) + 1);
  }

  // Now the width holds and the height follows, so only the line budget ends the caption.
  Control->SetAutoSizeParams(asHeightOnly);
  Layout(SevenWords, W("ab ab..."), 1);
  EXPECT_EQ(Lines(), (std::vector<AnsiString>{"ab ab", "ab ab", "ab ab..."}));
  Layout("ab", W("abc"), 1);
  EXPECT_EQ(Lines(), std::vector<AnsiString>{"ab"});
}

// A simulated size lays the caption out for that size, leaving the control's own alone.
TEST_F(TLineBreakingTest, ASimulationLaysOutForTheSimulatedSize) {
  Layout("aaa bbb ccc", W("aaa bbb"), 200);
  const int width = Control->Width();
  ASSERT_EQ(Lines().size(), 2u);
  // What surrounds the caption keeps its size, so a change in control width reaches the room pixel
  // for pixel. This adds enough for " ccc" and the block's extra pixel.
  Control->SimulateNewWidth(width + W(" ccc") + 1);
  EXPECT_EQ(Lines(), std::vector<AnsiString>{"aaa bbb ccc"});
  EXPECT_EQ(Control->Width(), width);
  // Brings the room down to the widest single word, so each word gets its own line. The sum starts
  // from the real width, which the first simulation left alone.
  Control->SimulateNewWidth(width - W("aaa bbb") + std::max({W("aaa"), W("bbb"), W("ccc")}));
  EXPECT_EQ(Lines(), (std::vector<AnsiString>{"aaa", "bbb", "ccc"}));
}

TEST_F(TLineBreakingTest, TheGlyphTakesItsCellAndTheDistance) {
  SetGlyph(*Control, 16, 20);
  const int dist = Control->CaptionToBitmapDist();
  const int lineHeight = OneLineHeight("aaa bbb ccc");

  for (const THalvaneCaptionDisplay display : {cdBitmapLeft, cdBitmapRight}) {
    SCOPED_TRACE(static_cast<int>(display));
    Control->SetCaptionDisplay(display);
    // The glyph's 16 pixels and the distance come off the room first, leaving exactly the width of
    // "aaa bbb".
    Layout("aaa bbb ccc", 16 + dist + W("aaa bbb"), 200);
    EXPECT_EQ(Lines(), (std::vector<AnsiString>{"aaa bbb", "ccc"}));
    ExpectBlockOfLines(dist, 0);

    // No room beside the glyph at all, then room for the distance only.
    Layout("aaa bbb ccc", 16, 200);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Control->CaptionWidth(), 0);
    EXPECT_EQ(Control->CaptionHeight(), 0);
    // Zero pixels are left for text, which still gives one empty line: its width is 0, plus the
    // block's 1 and the distance. A negative remainder, as in the layout before, gives no line.
    Layout("aaa bbb ccc", 16 + dist, 200);
    EXPECT_EQ(Lines(), std::vector<AnsiString>{""});
    EXPECT_EQ(Control->CaptionWidth(), 1 + dist);
  }

  for (const THalvaneCaptionDisplay display : {cdBitmapTop, cdBitmapBottom}) {
    SCOPED_TRACE(static_cast<int>(display));
    Control->SetCaptionDisplay(display);
    // Less the glyph's 20 and one distance, this leaves at least two line heights.
    Layout("aaa bbb ccc", W("aaa bbb"), 20 + 2 * (lineHeight + dist));
    EXPECT_EQ(Lines(), (std::vector<AnsiString>{"aaa bbb", "ccc"}));
    ExpectBlockOfLines(0, dist);
    // Here the remainder is one pixel less than a line needs.
    Layout("aaa bbb ccc", W("aaa bbb"), 20 + lineHeight + dist - 1);
    EXPECT_TRUE(Lines().empty());
  }

  // Placed on its own, the caption keeps no distance from the glyph.
  Control->SetCaptionDisplay(cdMiddleCenter);
  Layout("aaa bbb ccc", W("aaa bbb"), 200);
  EXPECT_EQ(Lines(), (std::vector<AnsiString>{"aaa bbb", "ccc"}));
  ExpectBlockOfLines();
}

// The width is 1 although a glyph stands beside the caption, so the distance is not added when
// there is no text.
TEST_F(TLineBreakingTest, EmptyCaptionHasNoLinesAndTheSmallestBlock) {
  SetGlyph(*Control, 16, 16);
  Control->SetCaptionDisplay(cdBitmapLeft);
  for (const bool markup : {false, true}) {
    Control->SetAllowSubAndSuperChars(markup);
    Layout("", 100, 100);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Control->CaptionWidth(), 1);
    EXPECT_EQ(Control->CaptionHeight(), HeightAt(BaseSize()) + 2);
  }
}

TEST_F(TLineBreakingTest, TheNextLineGoesOnInTheModeAndQuotingTheLineEndedIn) {
  struct {
    AnsiString Text;
    AnsiString RoomFor;
    AnsiString Line;
    AnsiString Rest;
  } const cases[] = {
      {"a^bc def", "a^bc", "a^bc", "^def"}, {"ab\\_cd", "ab", "ab", "\\_cd"},
      {"ab_ cd", "ab", "ab_", "_cd"},       {"_ ab", "", "_", "_ab"},
      {"a\\ b", "a", "a", "\\b"},           {"a_b^c de", "a_b^c", "a_b^c", "^de"},
  };
  Control->SetAllowSubAndSuperChars(true);
  THalvaneTestAccess::ComputeCaptionSize(*Control, true, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    AnsiString text = c.Text;
    EXPECT_EQ(THalvaneTestAccess::GetACaptionLine(*Control, text, W(c.RoomFor), false), c.Line);
    EXPECT_EQ(text, c.Rest);
  }

  // A cut last line keeps its text and is not carried over; its dots take the line's mode.
  AnsiString text = "x^2 yyyy";
  EXPECT_EQ(THalvaneTestAccess::GetACaptionLine(*Control, text, W("x^2..."), true), "x^2...");
  EXPECT_EQ(text, "x^2 yyyy");

  Layout("a^bc def", W("a^bc"), 200);
  EXPECT_EQ(Lines(), (std::vector<AnsiString>{"a^bc", "^def"}));
}

TEST_F(TLineBreakingTest, TheDotsAreReadByTheMarkup) {
  Control->SetAllowSubAndSuperChars(true);
  const int base = BaseSize();
  const int super = base - Control->SuperFontSizeDiff();
  // The prefix "a^" has just switched superscript on, so all three dots are measured at the
  // smaller size.
  EXPECT_EQ(CrtWidth(*Control, "a^bc", 2, 4, true),
            WidthAt("a", base) + 3 * WidthAt(".", super) + 1);
  // A prefix as long as the text has nothing cut off, so no dots are added although they are asked
  // for.
  EXPECT_EQ(CrtWidth(*Control, "a^bc", 4, 4, true), W("a^bc"));

  // An escape ending the prefix quotes the first dot; the other two switch superscript on and off.
  Control->SetSuperChar(".");
  EXPECT_EQ(CrtWidth(*Control, "ab\\cd", 3, 5, true), WidthAt("ab.", base) + 1);
}

}  // namespace

// A narrow control breaks text beyond ASCII between whole characters: every line is valid UTF-8,
// none begins with a combining mark, and with lines enough nothing is lost but the spaces at the
// breaks.
TEST_F(TLineBreakingTest, LinesBeyondASCIIHoldWholeCharacters) {
  const AnsiString captions[] = {
      "Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144",
      "\u0179d\u017Ab\u0142o \u017C\u00F3\u0142tej \u0142\u0105ki",
      "Cafe\u0301 e\u0301e\u0301e\u0301e\u0301o\u0308o\u0308",
      "\u4E2D\u6587\u5B57\u7B26\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8",
  };
  // Fifty lines and a height of 2000 keep both limits out of play; a line cut with dots would add
  // characters and fail the comparison below.
  Control->SetCaptionNbLines(50);
  for (const AnsiString& caption : captions) {
    const int full = W(caption);
    int widest = 0;  // the room for any one character, so that no line comes out empty
    const std::vector<size_t> cuts = CutPoints(caption);
    for (size_t i = 1; i < cuts.size(); ++i) widest = std::max(widest, W(caption.substr(cuts[i - 1], cuts[i] - cuts[i - 1])));
    for (int room = widest; room <= full + 2; ++room) {
      SCOPED_TRACE(caption + " in " + std::to_string(room));
      Layout(caption, room, 2000);
      AnsiString joined;
      for (const AnsiString& line : Lines()) {
        // Stops here on an empty line, because the check below decodes the character at position
        // 0.
        ASSERT_FALSE(line.empty());
        EXPECT_TRUE(IsValidUtf8(line)) << line;
        EXPECT_FALSE(IsCombiningMark(DecodeUtf8(line, 0).Code)) << line;
        joined += line;
      }
      // A break drops a space but others may stay within a line, so both sides are compared
      // without them.
      AnsiString withoutSpaces = caption;
      std::erase(withoutSpaces, ' ');
      std::erase(joined, ' ');
      EXPECT_EQ(joined, withoutSpaces);
    }
  }
}
