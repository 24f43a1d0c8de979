/*
 * Checks how subscript and superscript markup in a caption is scanned, measured and drawn. Tables
 * of scan cases state which characters remain and in which mode, and CheckCase compares the
 * control's widths, heights and pixels with values built up from single characters on a plain
 * canvas. Both drawings use the control's one buffer, so each is copied out before the next
 * begins. The last tests cover the setters of the markup properties: which values they take, and
 * whether a refused one leaves the value and the refresh flag alone.
 */
#include <vector>

#include "CaptionFixture.h"
#include "platform/graphics/Utf8.h"

namespace {

// A string with the markup on, and what the scan makes of it: the characters drawn, the mode of
// each code point of them (N normal, S subscript, P superscript), and what the two tests find.
struct TScanCase {
  AnsiString Text;
  AnsiString Drawn;
  // Indexed by the position of a code point in Drawn, so it needs one letter for each of them.
  AnsiString Modes;
  bool HasSub;
  bool HasSuper;
};

// The flags tell whether an unquoted marker occurs, not whether anything is drawn in its mode:
// a__b opens and closes at once, draws two normal letters and still has HasSub. In W_a^b^c the
// first ^ leads straight from subscript to superscript and the second back to normal, which gives
// NSPN.
const TScanCase DefaultMarkerCases[] = {
    {"H_2_O", "H2O", "NSN", true, false},
    {"x^2", "x2", "NP", false, true},
    {"a_1^2", "a12", "NSP", true, true},
    {"\\\\", "\\", "N", false, false},
    {"\\_", "_", "N", false, false},
    {"a\\", "a", "N", false, false},
    {"a\\b", "ab", "NN", false, false},
    {"a\\\\", "a\\", "NN", false, false},
    {"_^", "", "", true, true},
    {"x_", "x", "N", true, false},
    {"x^", "x", "N", false, true},
    {"\\_x", "_x", "NN", false, false},
    {"a^b_c", "abc", "NPS", true, true},
    {"a__b", "ab", "NN", true, false},
    {"W_a^b^c", "Wabc", "NSPN", true, true},
    {"", "", "", false, false},
};

class TMarkupTest : public TCaptionTest {
 protected:
  // The letter heights must be computed before anything is measured. Tests that change the font or
  // a size difference and then measure call ComputeCaptionSize again for the same reason.
  void SetUp() override {
    Control->SetCaption("X");
    THalvaneTestAccess::ComputeCaptionSize(*Control, true, false);
  }

  // Reads the differences at each call, so the expected sizes follow whatever a test has set.
  int SizeOf(char mode) {
    if (mode == 'S') return BaseSize() - Control->SubFontSizeDiff();
    if (mode == 'P') return BaseSize() - Control->SuperFontSizeDiff();
    return BaseSize();
  }

  // Splits by code point and does not join combining marks, because the modes are counted per code
  // point.
  static std::vector<AnsiString> CodePoints(const AnsiString& text) {
    std::vector<AnsiString> points;
    for (size_t pos = 0; pos < text.size();) {
      const auto length = static_cast<size_t>(DecodeUtf8(text, pos).Length);
      points.push_back(text.substr(pos, length));
      pos += length;
    }
    return points;
  }

  // Adds up each character at the size of its mode. One extra pixel is added to a width other than
  // zero, so "_^", which draws nothing, is expected to measure 0 and not 1.
  int ExpectedWidth(const TScanCase& c) {
    int w = 0;
    const std::vector<AnsiString> drawn = CodePoints(c.Drawn);
    for (size_t i = 0; i < drawn.size(); ++i) w += WidthAt(drawn[i], SizeOf(c.Modes[i]));
    return w != 0 ? w + 1 : 0;
  }

  // Each kind of marker adds the part of its letters that sticks out beyond half a normal letter.
  // With a letter of 16, subscript letters of 12 and no distance, the height is 16 + 12 - 8 + 1 =
  // 21. The flags decide, so "x_" is as tall as a text with a drawn subscript.
  int ExpectedHeight(const TScanCase& c) {
    if (c.Text.empty()) return HeightAt(BaseSize()) + 1;
    const int letter = HeightAt(BaseSize()) + 1;
    const int half = letter / 2;
    int h = letter;
    if (c.HasSub) h += HeightAt(SizeOf('S')) + Control->SubCharDist() - half;
    if (c.HasSuper) h += HeightAt(SizeOf('P')) + Control->SuperCharDist() - half;
    return h + 1;
  }

  // The buffer after drawing on white in black.
  std::vector<TPixel> Drawing(const std::function<void(TCanvas&)>& draw) {
    // The fill wipes what the previous drawing left in the shared buffer. The brush is made clear
    // only after it, so that characters drawn next to each other do not paint a background over
    // their neighbours.
    TBitmap& buffer = THalvaneTestAccess::Buffer(*Control);
    TCanvas& canvas = buffer.Canvas();
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(Rect(0, 0, buffer.Width(), buffer.Height()));
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(clBlack);
    draw(canvas);
    // A copy, since the next call draws over the same buffer.
    return {buffer.Pixels(), buffer.Pixels() + buffer.Width() * buffer.Height()};
  }

  // Each drawn character by itself with the plain canvas, at the pen position and row that its
  // mode gives; everything measured before the canvas font changes.
  void DrawExpected(TCanvas& canvas, const TScanCase& c, int x, int y) {
    const int letter = HeightAt(BaseSize()) + 1;
    const int half = letter / 2;
    const int superHeight = HeightAt(SizeOf('P'));
    const int superAllowance = superHeight + Control->SuperCharDist() - half;
    // A superscript pushes the base row down by the part that rises above it. With y 30, a letter
    // of 16, superscript letters of 12 and no distance, the base is 34, a superscript starts at 34
    // + 8 - 12 = 30, the top of the line, and a subscript at 34 + 8 = 42.
    const int base = c.HasSuper ? y + superAllowance : y;
    const std::vector<AnsiString> drawn = CodePoints(c.Drawn);
    std::vector<int> pens;
    int pen = x;
    for (size_t i = 0; i < drawn.size(); ++i) {
      pens.push_back(pen);
      pen += WidthAt(drawn[i], SizeOf(c.Modes[i]));
    }
    const int baseHeight = canvas.Font().Height();
    for (size_t i = 0; i < drawn.size(); ++i) {
      const char mode = c.Modes[i];
      int top = base;
      if (mode == 'S') top = base + (letter - half) + Control->SubCharDist();
      if (mode == 'P') top = base + half - superHeight - Control->SuperCharDist();
      // Each character starts again from the saved height, as the one before may have set a
      // smaller size. Going back by height and not by point size also keeps a height that no point
      // size gives.
      canvas.Font().SetHeight(baseHeight);
      if (mode != 'N') canvas.Font().SetSize(SizeOf(mode));
      canvas.TextOut(pens[i], top, drawn[i]);
    }
    canvas.Font().SetHeight(baseHeight);
  }

  void CheckCase(const TScanCase& c) {
    SCOPED_TRACE("\"" + c.Text + "\"");
    // Taken before any measuring, so the last check covers the measuring calls as well as the
    // drawing.
    const int fontHeight = THalvaneTestAccess::Canvas(*Control).Font().Height();
    EXPECT_EQ(THalvaneTestAccess::HasSubChars(*Control, c.Text), c.HasSub);
    EXPECT_EQ(THalvaneTestAccess::HasSuperChars(*Control, c.Text), c.HasSuper);
    EXPECT_EQ(THalvaneTestAccess::HasSubOrSuperChars(*Control, c.Text, true, true), c.HasSub || c.HasSuper);
    // With both kinds switched off in the arguments nothing may be found, even in a text that
    // holds both markers.
    EXPECT_FALSE(THalvaneTestAccess::HasSubOrSuperChars(*Control, c.Text, false, false));
    EXPECT_EQ(THalvaneTestAccess::CanvasTextWidth(*Control, c.Text), ExpectedWidth(c));
    EXPECT_EQ(THalvaneTestAccess::CanvasTextHeight(*Control, c.Text), ExpectedHeight(c));
    const std::vector<TPixel> drawn =
        Drawing([&](TCanvas&) { THalvaneTestAccess::CanvasTextOut(*Control, 20, 30, c.Text); });
    EXPECT_TRUE(SamePixels(drawn,
                           Drawing([&](TCanvas& canvas) { DrawExpected(canvas, c, 20, 30); }),
                           THalvaneTestAccess::Buffer(*Control).Width()));
    EXPECT_EQ(THalvaneTestAccess::Canvas(*Control).Font().Height(), fontHeight)
        << "the font size is put back";
  }
};

TEST_F(TMarkupTest, LetterHeightsComeFromTheFontAtEachSize) {
  // Only the normal letter height carries the extra pixel; the subscript and superscript heights
  // are the bare font heights.
  EXPECT_EQ(THalvaneTestAccess::TextHeight(*Control), HeightAt(BaseSize()) + 1);
  EXPECT_EQ(THalvaneTestAccess::SubTextHeight(*Control), HeightAt(BaseSize() - Control->SubFontSizeDiff()));
  EXPECT_EQ(THalvaneTestAccess::SuperTextHeight(*Control),
            HeightAt(BaseSize() - Control->SuperFontSizeDiff()));
}

TEST_F(TMarkupTest, DefaultMarkersMeasureAndDrawEachCharacterWhereItIsCounted) {
  Control->SetAllowSubAndSuperChars(true);
  for (const TScanCase& c : DefaultMarkerCases) CheckCase(c);
}

TEST_F(TMarkupTest, DistancesShiftTheRunsAndGrowTheLine) {
  Control->SetAllowSubAndSuperChars(true);
  // The two distances differ, so swapping one for the other would show in the heights and the
  // pixels.
  Control->SetSubCharDist(3);
  Control->SetSuperCharDist(2);
  Control->SetSuperFontSizeDiff(2);
  // The superscript letter height depends on the size difference just set and would otherwise be
  // the one from SetUp.
  THalvaneTestAccess::ComputeCaptionSize(*Control, true, false);
  for (const TScanCase& c : DefaultMarkerCases) CheckCase(c);
}

TEST_F(TMarkupTest, CollidingAndDisabledMarkers) {
  struct TMarkerCase {
    AnsiString Escape, Sub, Super;
    TScanCase Case;
  };
  // The first row traced: _ is met as the escape and quotes b, so b is drawn normal, and then ^
  // raises c, which gives NNP with HasSub false although _ is also the subscript marker.
  const TMarkerCase cases[] = {
      // Escape wins over sub, sub over super.
      {"_", "_", "^", {"a_b^c", "abc", "NNP", false, true}},
      {"\\", "^", "^", {"a^b^c", "abc", "NSN", true, false}},
      // An escape of other than one character quotes nothing.
      {"", "_", "^", {"\\_x", "\\x", "NS", true, false}},
      {"\\\\", "_", "^", {"\\_x", "\\x", "NS", true, false}},
      // A marker may quote or switch on a space.
      {" ", "_", "^", {"a _b", "a_b", "NNN", false, false}},
      {"\\", " ", "^", {"a b c", "abc", "NSN", true, false}},
      // Markers beyond ASCII are one character each, whatever their byte count, and so is the
      // text they mark.
      {"\u00A7", "\u2193", "\u00B2", {"H\u21932\u2193O x\u00B23", "H2O x3", "NSNNNP", true, true}},
      {"\\", "\u2193", "\u00B2",
       {"Za\u017C\u2193\u00F3\u0142\u2193\u0107\u00B2\u0119", "Za\u017C\u00F3\u0142\u0107\u0119", "NNNSSNP", true, true}},
      {"\u00A7", "_", "^", {"a\u00A7_b\u00A7\u00A7\u4E2D", "a_b\u00A7\u4E2D", "NNNNN", false, false}},
      {"\\", "_", "\U0001D11E", {"\u4E2D\U0001D11E\u6587", "\u4E2D\u6587", "NP", false, true}},
  };
  Control->SetAllowSubAndSuperChars(true);
  // The markers stay on the control from one round to the next, so every row sets all three. None
  // of them affects the letter heights, and those from SetUp still hold.
  for (const TMarkerCase& m : cases) {
    Control->SetEscapeChar(m.Escape);
    Control->SetSubChar(m.Sub);
    Control->SetSuperChar(m.Super);
    CheckCase(m.Case);
  }
}

// The markup is never switched on here, so the test also relies on its being off in a new control.
// The markers are then ordinary characters: the text is measured in one piece, and the height is
// that of one letter without the further pixel that marked-up text gets.
TEST_F(TMarkupTest, MarkupOffMeasuresAndDrawsPlainText) {
  for (const AnsiString text : {"H_2O", "a\\b^", ""}) {
    SCOPED_TRACE(text);
    const int plain = WidthAt(text, BaseSize());
    EXPECT_EQ(THalvaneTestAccess::CanvasTextWidth(*Control, text), plain != 0 ? plain + 1 : 0);
    EXPECT_EQ(THalvaneTestAccess::CanvasTextHeight(*Control, text), HeightAt(BaseSize()) + 1);
    const std::vector<TPixel> drawn =
        Drawing([&](TCanvas&) { THalvaneTestAccess::CanvasTextOut(*Control, 5, 7, text); });
    EXPECT_TRUE(SamePixels(drawn, Drawing([&](TCanvas& canvas) { canvas.TextOut(5, 7, text); }),
                           THalvaneTestAccess::Buffer(*Control).Width()));
  }
}

// A font height that its point size does not give back (-14 pixels is 11 points, and 11 points
// is -15 pixels) is measured and drawn as it is, and left as it was.
TEST_F(TMarkupTest, AFontHeightThatNoPointSizeGivesIsKept) {
  Control->Font().SetHeight(-14);
  // Shows that the buffer's canvas has taken over the exact height before anything is measured
  // with it.
  ASSERT_EQ(THalvaneTestAccess::Canvas(*Control).Font().Height(), -14);
  Control->SetAllowSubAndSuperChars(true);
  THalvaneTestAccess::ComputeCaptionSize(*Control, true, false);
  EXPECT_EQ(THalvaneTestAccess::Canvas(*Control).Font().Height(), -14);
  EXPECT_EQ(THalvaneTestAccess::TextHeight(*Control), HeightAt(BaseSize()) + 1);
  CheckCase({"Wx^2", "Wx2", "NNP", false, true});
  // Without any marker the letters must still be drawn at the exact height, not at one derived
  // from the point size.
  CheckCase({"Wide", "Wide", "NNNN", false, false});
}

// An allowance may be negative; the base row then lies above the top of the line.
TEST_F(TMarkupTest, NegativeAllowanceIsNotClamped) {
  // The size comes first, because a difference is accepted only below the font size. At 24 points
  // the difference becomes 23, which leaves superscripts of one point, far less than half a normal
  // letter.
  Control->Font().SetSize(24);
  Control->SetAllowSubAndSuperChars(true);
  Control->SetSuperFontSizeDiff(BaseSize() - 1);
  THalvaneTestAccess::ComputeCaptionSize(*Control, true, false);
  // Guards the premise: if the superscript were not shorter than half a letter, the case below
  // would not reach a negative allowance.
  ASSERT_LT(THalvaneTestAccess::SuperTextHeight(*Control) - THalvaneTestAccess::TextHeight(*Control) / 2, 0);
  CheckCase({"x^2", "x2", "NP", false, true});
}

// A markup property seen as a string: how to set it and how to read it.
struct TStringProperty {
  std::function<void(THalvane&, const AnsiString&)> Set;
  std::function<AnsiString(const THalvane&)> Get;
};
const TStringProperty SubCharProperty{[](THalvane& h, const AnsiString& v) { h.SetSubChar(v); },
                                      [](const THalvane& h) { return h.SubChar(); }};
const TStringProperty SuperCharProperty{[](THalvane& h, const AnsiString& v) { h.SetSuperChar(v); },
                                        [](const THalvane& h) { return h.SuperChar(); }};
const TStringProperty EscapeCharProperty{
    [](THalvane& h, const AnsiString& v) { h.SetEscapeChar(v); },
    [](const THalvane& h) { return h.EscapeChar(); }};

// An accepted value is stored and asks for the control's own repaint; any other is ignored
// without a trace.
TEST_F(TMarkupTest, MarkersOfOneCharacterAndEscapesOfAnyLength) {
  // The rows run in order on one control, so a row can depend on an earlier one: the second "~"
  // and the second "ab" are refused only because they equal the value already stored.
  struct {
    const TStringProperty& Property;
    AnsiString Value;
    bool Taken;
  } const cases[] = {
      {SubCharProperty, "ab", false},    {SubCharProperty, "", false},
      {SubCharProperty, "~", true},      {SubCharProperty, "~", false},
      {SuperCharProperty, "xy", false},  {SuperCharProperty, "_", true},
      {EscapeCharProperty, "", true},    {EscapeCharProperty, "ab", true},
      {EscapeCharProperty, "ab", false},
      // One character is one code point: two bytes, three, four, but not a letter with its mark
      // nor a byte that is not UTF-8.
      {SubCharProperty, "\u2193", true},    {SuperCharProperty, "\u00B2", true},
      {SuperCharProperty, "\U0001D11E", true}, {SubCharProperty, "e\u0301", false},
      {SubCharProperty, "\xE9", false},     {EscapeCharProperty, "\u00A7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.Value + "\"");
    const AnsiString before = c.Property.Get(*Control);
    // Cleared before each assignment, so the flag tells about this one alone.
    THalvaneTestAccess::ClearInternalRefresh(*Control);
    c.Property.Set(*Control, c.Value);
    EXPECT_EQ(c.Property.Get(*Control), c.Taken ? c.Value : before);
    EXPECT_EQ(THalvaneTestAccess::InternalRefresh(*Control), c.Taken);
  }
}

// The largest difference leaves letters of one point. For a font of 8 points, 1 to 7 are accepted,
// while 8 would leave a size of zero.
TEST_F(TMarkupTest, SizeDiffsStayFromOneToBelowTheFontSize) {
  const int size = BaseSize();
  const std::function<void(int)> setters[] = {[&](int v) { Control->SetSubFontSizeDiff(v); },
                                              [&](int v) { Control->SetSuperFontSizeDiff(v); }};
  const std::function<int()> getters[] = {[&] { return Control->SubFontSizeDiff(); },
                                          [&] { return Control->SuperFontSizeDiff(); }};
  // The same index picks a setter and its matching getter, so the two arrays must keep the same
  // order.
  for (int which = 0; which < 2; ++which) {
    for (const int refused : {0, -1, size, size + 1}) {
      const int before = getters[which]();
      THalvaneTestAccess::ClearInternalRefresh(*Control);
      setters[which](refused);
      EXPECT_EQ(getters[which](), before) << refused;
      EXPECT_FALSE(THalvaneTestAccess::InternalRefresh(*Control)) << refused;
    }
    // Both ends of the accepted range.
    for (const int taken : {size - 1, 1}) {
      setters[which](taken);
      EXPECT_EQ(getters[which](), taken);
    }
  }
}

}  // namespace
