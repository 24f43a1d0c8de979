#include <random>
#include <sstream>

#include "CaptionFixture.h"
#include "LiteralLineBreaking.h"

namespace {

struct TMarkers {
  const char* Name;
  AnsiString Escape, Sub, Super;
};

// Default markers, escaping turned off both ways, and markers that share a character with each
// other, with the space or with the dots of "...".
const TMarkers MarkerSets[] = {
    {"default", "\\", "_", "^"},           {"no escape", "", "_", "^"},
    {"two-char escape", "\\\\", "_", "^"}, {"escape is sub", "\\", "\\", "^"},
    {"sub is super", "\\", "_", "_"},      {"all one", "_", "_", "_"},
    {"dot sub", "\\", ".", "^"},           {"dot super", "\\", "_", "."},
    {"dot escape", ".", "_", "^"},         {"space escape", " ", "_", "^"},
    {"space sub", "\\", " ", "^"},
    {"non-ASCII", "\u00A7", "\u2193", "\u00B2"},  // section sign, down arrow, superscript two
    {"mark sub", "\\", "\u0301", "\U0001D11E"},  // a combining accent, a character beyond 16 bits
};

// Pieces a caption is made of: narrow and wide letters, single and double spaces, markers,
// escapes, dots, a tab (no break), a byte that is not UTF-8, and characters of two, three and
// four bytes, combining marks (after a letter, after a space, alone) and the non-ASCII markers.
const char* const Pieces[] = {"a",      "W",      "i",       "m",           "x",           " ",
                              "  ",     "\\",     "_",       "^",           ".",           "ab",
                              "WWW",    "\t",     "\xE9",    "\u0142",      "\u00F3",      "\u4E2D\u6587",
                              "\u05E9", "e\u0301", " \u0301", "\u0308",      "\U0001F600",   "\u00A7",
                              "\u2193", "\u00B2",  "\u3042",  "\U0001D11E", "\u041A\u0438"};

std::vector<AnsiString> Captions() {
  std::vector<AnsiString> captions = {
      "aaa bbb ccc", "a^bc def", "ab\\_cd",    "a\\ b",     "H_2_O x^2 a_1^2", "aaa  bbb",
      "_ ab",        "ab_ cd",   "WWWWWWWWWW", "x^ y_ z\\", "a.b.c ... d",     "\\\\ \\_ \\^",
      "Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144", "\u4E2D\u6587\u5B57\u7B26 \u65E5\u672C\u8A9E",
      "H\u2193\u2082\u2193O x\u00B2\u00B3", "a\u00A7 b\u00A7\u2193c",
  };
  std::mt19937 random(20261222);
  std::uniform_int_distribution<size_t> piece(0, std::size(Pieces) - 1);
  std::uniform_int_distribution<int> length(1, 9);
  for (int i = 0; i < 150; ++i) {
    AnsiString caption;
    for (int n = length(random); n > 0; --n) caption += Pieces[piece(random)];
    captions.push_back(caption);
  }
  return captions;
}

class TLineBreakingEquivalence : public TCaptionTest {
 protected:
  // Breaks the caption both ways, call by call, and compares each line and each remainder.
  void Compare(const AnsiString& caption, int widthLimit, int budget, const char* markers) {
    AnsiString literalText = caption;
    AnsiString text = caption;
    bool lastLine = false;
    int lineNumber = 0;
    do {
      lastLine = budget == 1;
      const AnsiString literal = LiteralCaptionLine(*Control, literalText, widthLimit, lastLine);
      const AnsiString line = THalvaneTestAccess::GetACaptionLine(*Control, text, widthLimit, lastLine);
      ASSERT_EQ(line, literal) << Describe(caption, widthLimit, budget, markers, lineNumber);
      ASSERT_EQ(text, literalText) << Describe(caption, widthLimit, budget, markers, lineNumber);
      --budget;
      ++lineNumber;
    } while (!lastLine && !text.empty());
  }

  std::string Describe(const AnsiString& caption, int widthLimit, int budget, const char* markers,
                       int line) {
    std::ostringstream out;
    out << "caption \"" << caption << "\", width " << widthLimit << ", budget " << budget
        << ", markup " << (Control->AllowSubAndSuperChars() ? markers : "off") << ", line " << line;
    return out.str();
  }

  void CompareAllWidths(const AnsiString& caption, const char* markers) {
    const int full = THalvaneTestAccess::CanvasTextWidth(*Control, caption);
    for (int width = -1; width <= full + 2; ++width)
      for (const int budget : {1, 2, 3, 50}) Compare(caption, width, budget, markers);
  }
};

TEST_F(TLineBreakingEquivalence, CutsTheSameLinesAsTheLiteralRuleForEveryWidth) {
  const std::vector<AnsiString> captions = Captions();
  for (const AnsiString& caption : captions) {
    Control->SetAllowSubAndSuperChars(false);
    // A fatal assertion only leaves the function it is in, so Compare returns and the sweep goes
    // on to the next width; this macro is what ends the test afterwards.
    ASSERT_NO_FATAL_FAILURE(CompareAllWidths(caption, ""));
    Control->SetAllowSubAndSuperChars(true);
    for (const TMarkers& markers : MarkerSets) {
      Control->SetEscapeChar(markers.Escape);
      Control->SetSubChar(markers.Sub);
      Control->SetSuperChar(markers.Super);
      ASSERT_NO_FATAL_FAILURE(CompareAllWidths(caption, markers.Name));
    }
    // Puts the default markers back, so the next caption's run without markup does not start with
    // the space as subscript marker.
    Control->SetEscapeChar("\\");
    Control->SetSubChar("_");
    Control->SetSuperChar("^");
  }
}

// The layout pass, which shares one table of widths among its measurements, gives the lines of
// the literal rule too.
TEST_F(TLineBreakingEquivalence, TheLayoutPassGivesTheLiteralLines) {
  const TLineCutter literal = [&](AnsiString& text, int limit, bool last) {
    return LiteralCaptionLine(*Control, text, limit, last);
  };
  const std::vector<AnsiString> captions = Captions();
  for (const bool markup : {false, true}) {
    Control->SetAllowSubAndSuperChars(markup);
    for (size_t i = 0; i < 40; ++i) {
      const AnsiString& caption = captions[i];
      Control->SetCaption(caption);
      const AnsiString shown = Control->Caption();
      const int full = THalvaneTestAccess::CanvasTextWidth(*Control, shown) + 1;
      for (int width = 1; width <= full + 1; ++width) {
        SetRoom(width, 1000);
        THalvaneTestAccess::CheckSize(*Control);
        const std::vector<AnsiString> expected =
            shown.empty()   ? std::vector<AnsiString>{}
            : full <= width ? std::vector<AnsiString>{shown}
                            : BreakCaption(literal, shown, width, Control->CaptionNbLines());
        ASSERT_EQ(Lines(), expected) << "caption \"" << shown << "\", width " << width;
      }
    }
  }
}

}  // namespace
