/*
 * Compares caption drawing pixel by pixel with the same lines drawn one at a time at positions
 * worked out here. Layout sets caption and room and runs the size check, CaptionPos gives the
 * corner of the text block, Placed derives each line's position and ExpectDrawn renders both
 * versions in the control's buffer. Layout has to come first, since the other steps read the lines
 * and sizes it produces. The last test makes the same comparison through a real paint of the form.
 */
#include "CaptionFixture.h"

namespace {

// Where one line is expected, and in which colour.
struct TPlacedLine {
  // The top left corner of the text, in the coordinates of the canvas it is drawn on.
  int X, Y;
  AnsiString Text;
  TColor Color;
};

class TCaptionDrawingTest : public TCaptionTest {
 protected:
  // Lines of a control that is not disabled are expected in this font colour throughout the tests.
  void SetUp() override { Control->Font().SetColor(clNavy); }

  // Asks the control's own canvas, so the tests rest on no fixed font metrics.
  int W(const AnsiString& text) { return THalvaneTestAccess::CanvasTextWidth(*Control, text); }

  // Lays the caption out with this much room and returns the workable region it is drawn in.
  TRect Layout(const AnsiString& caption, int roomWidth, int roomHeight) {
    // Caption and room are both set before CheckSize, so that it works from the new values; the
    // region is read only after that.
    Control->SetCaption(caption);
    SetRoom(roomWidth, roomHeight);
    THalvaneTestAccess::CheckSize(*Control);
    return THalvaneTestAccess::WorkableRegion(*Control);
  }

  // Both renderings go into the same buffer. It is filled with white first so that nothing is left
  // from the one before, and the pixels are returned as a copy that the next call cannot
  // overwrite.
  std::vector<TPixel> Drawing(const std::function<void()>& draw) {
    TBitmap& buffer = THalvaneTestAccess::Buffer(*Control);
    buffer.Canvas().Brush().SetColor(clWhite);
    buffer.Canvas().FillRect(Rect(0, 0, buffer.Width(), buffer.Height()));
    draw();
    return {buffer.Pixels(), buffer.Pixels() + buffer.Width() * buffer.Height()};
  }

  // DisplayCaption against the lines drawn one by one where they are expected.
  void ExpectDrawn(const TRect& region, const std::vector<TPlacedLine>& expected) {
    const std::vector<TPixel> actual = Drawing([&] { THalvaneTestAccess::DisplayCaption(*Control, region); });
    const std::vector<TPixel> wanted = Drawing([&] {
      // With a clear brush the text leaves its background alone, so a line drawn over another, as
      // in the engraved case, does not wipe it out.
      THalvaneTestAccess::Canvas(*Control).Brush().SetStyle(bsClear);
      for (const TPlacedLine& line : expected) {
        THalvaneTestAccess::Canvas(*Control).Font().SetColor(line.Color);
        THalvaneTestAccess::CanvasTextOut(*Control, line.X, line.Y, line.Text);
      }
    });
    EXPECT_TRUE(SamePixels(actual, wanted, THalvaneTestAccess::Buffer(*Control).Width()));
    EXPECT_EQ(THalvaneTestAccess::Canvas(*Control).Brush().Style(), bsClear);
  }

  // Each line's left edge by alignment in a block of text width blockWidth at (x0, y0), tops
  // stacked by line height.
  std::vector<TPlacedLine> Placed(int x0, int y0, int blockWidth, TColor color) {
    std::vector<TPlacedLine> placed;
    int y = y0;
    for (const AnsiString& line : Lines()) {
      // The room a line leaves in the block. With a block of 80 and a line of 50 it is 30: the
      // line starts at x0 on the left, x0 + 30 on the right and x0 + 15 centred. An odd remainder
      // is rounded down.
      const int free = blockWidth - W(line);
      const int x = Control->Alignment() == taLeftJustify    ? x0
                    : Control->Alignment() == taRightJustify ? x0 + free
                                                             : x0 + free / 2;
      placed.push_back({x, y, line, color});
      // Each line moves the next one down by its own height, which differs between lines with
      // raised or lowered characters.
      y += THalvaneTestAccess::CanvasTextHeight(*Control, line);
    }
    return placed;
  }
};

// Three words of different widths with the widest first. With room for little more than that one,
// each word takes a line, and the shorter ones have space left to be aligned in.
const AnsiString ThreeWidths = "aaaaaaaa aaaaa aaaaaaa";

TEST_F(TCaptionDrawingTest, AlignsEachLineInTheBlock) {
  for (const bool markup : {false, true}) {
    Control->SetAllowSubAndSuperChars(markup);
    const AnsiString caption = markup ? "a^aaaaaaa a_aaaa^ a_aa^aaaa" : ThreeWidths;
    // Two pixels more than the first word is too little for a second word on the same line.
    const TRect region = Layout(caption, W(markup ? "a^aaaaaaa" : "aaaaaaaa") + 2, 200);
    // With any other wrapping the positions below would mean nothing, so the test stops here.
    ASSERT_EQ(Control->CaptionLines().Count(), 3);
    // Taken once for all three alignments: alignment moves the lines within the block, not the
    // block itself.
    const TPoint p = THalvaneTestAccess::CaptionPos(*Control, region);

    for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
      SCOPED_TRACE(static_cast<int>(alignment));
      Control->SetAlignment(alignment);
      // The computed positions are first checked against the edges of the block and only then used
      // as the expected drawing.
      const std::vector<TPlacedLine> placed = Placed(p.X, p.Y, Control->CaptionWidth(), clNavy);
      for (size_t i = 0; i < placed.size(); ++i) {
        const int x = placed[i].X;
        const int w = W(placed[i].Text);
        const int blockRight = p.X + Control->CaptionWidth();
        if (alignment == taLeftJustify) {
          EXPECT_EQ(x, p.X);
        } else if (alignment == taRightJustify) {
          EXPECT_EQ(x + w, blockRight);
        } else {
          // Compares doubled centres to avoid halves. With 5 pixels free the line starts 2 in,
          // leaving 3 on the right, and the doubled centres differ by 1.
          EXPECT_LE(std::abs(2 * x + w - (p.X + blockRight)), 1);
        }
      }
      ExpectDrawn(region, placed);
    }
  }
}

TEST_F(TCaptionDrawingTest, LinesStackByTheirOwnHeights) {
  Control->SetAllowSubAndSuperChars(true);
  Control->SetAlignment(taLeftJustify);
  const TRect region = Layout("ab^2^ ab ab_1", std::max(W("ab^2^"), W("ab_1")) + 1, 200);
  ASSERT_EQ(Lines(), (std::vector<AnsiString>{"ab^2^", "ab", "ab_1"}));
  const TPoint p = THalvaneTestAccess::CaptionPos(*Control, region);
  const int first = THalvaneTestAccess::CanvasTextHeight(*Control, "ab^2^");
  const int second = THalvaneTestAccess::CanvasTextHeight(*Control, "ab");
  // The raised character has to make its line taller; with equal heights the test could not tell
  // whether each line uses its own.
  ASSERT_GT(first, second);
  // The third top is the sum of both heights above it, so using one line's height for all would
  // misplace it.
  ExpectDrawn(region, {{p.X, p.Y, "ab^2^", clNavy},
                       {p.X, p.Y + first, "ab", clNavy},
                       {p.X, p.Y + first + second, "ab_1", clNavy}});
  // The caption height is one pixel more than the sum of the line heights.
  EXPECT_EQ(Control->CaptionHeight(),
            first + second + THalvaneTestAccess::CanvasTextHeight(*Control, "ab_1") + 1);
}

TEST_F(TCaptionDrawingTest, SkipsTheGlyphDistanceOnTheGlyphsSide) {
  SetGlyph(*Control, 16, 16);
  const int dist = Control->CaptionToBitmapDist();
  // Dx and Dy are how far the text starts from the caption position. Beside marks the displays
  // whose caption width includes the distance, on whichever side the glyph is.
  struct {
    THalvaneCaptionDisplay Display;
    int Dx, Dy;
    bool Beside;
  } const cases[] = {
      {cdBitmapLeft, dist, 0, true}, {cdBitmapRight, 0, 0, true}, {cdBitmapTop, 0, dist, false},
      {cdBitmapBottom, 0, 0, false}, {cdTopLeft, 0, 0, false},
  };
  // Right alignment makes the block width visible: a distance wrongly left in it would shift the
  // lines sideways, which left alignment would not show.
  Control->SetAlignment(taRightJustify);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Display));
    Control->SetCaptionDisplay(c.Display);
    // Room for the 16 pixel glyph, the distance and the widest word, so the caption still breaks
    // into three lines.
    const TRect region = Layout(ThreeWidths, 16 + dist + W("aaaaaaaa") + 2, 200);
    ASSERT_EQ(Control->CaptionLines().Count(), 3);
    const TPoint p = THalvaneTestAccess::CaptionPos(*Control, region);
    // For cdBitmapRight the text does not shift, yet the distance still has to come off the width
    // it is aligned in.
    const int textWidth = Control->CaptionWidth() - (c.Beside ? dist : 0);
    ExpectDrawn(region, Placed(p.X + c.Dx, p.Y + c.Dy, textWidth, clNavy));
  }

  // Without a glyph no distance is skipped.
  Control->SetBitmap(nullptr);
  Control->SetCaptionDisplay(cdBitmapLeft);
  const TRect region = Layout(ThreeWidths, W("aaaaaaaa") + 2, 200);
  const TPoint p = THalvaneTestAccess::CaptionPos(*Control, region);
  ExpectDrawn(region, Placed(p.X, p.Y, Control->CaptionWidth(), clNavy));
}

TEST_F(TCaptionDrawingTest, DisabledLinesAreEngraved) {
  Control->SetAlignment(taLeftJustify);
  const TRect upRegion = Layout(ThreeWidths, W("aaaaaaaa") + 2, 200);
  const TPoint p = THalvaneTestAccess::CaptionPos(*Control, upRegion);
  ExpectDrawn(upRegion, Placed(p.X, p.Y, Control->CaptionWidth(), clNavy));

  Control->SetState(stDisabled);
  // Region and position are taken again after the state change instead of reusing those of the up
  // state.
  const TRect region = Layout(ThreeWidths, W("aaaaaaaa") + 2, 200);
  const TPoint q = THalvaneTestAccess::CaptionPos(*Control, region);
  std::vector<TPlacedLine> engraved;
  for (const TPlacedLine& line : Placed(q.X, q.Y, Control->CaptionWidth(), clGrayText)) {
    // The highlight goes one pixel right and down, and before the grey line, so that grey wins
    // where the two overlap.
    engraved.push_back({line.X + 1, line.Y + 1, line.Text, clHighlightText});
    engraved.push_back(line);
  }
  ExpectDrawn(region, engraved);
  EXPECT_EQ(THalvaneTestAccess::Canvas(*Control).Font().Color(), clGrayText);
}

// The whole way: a paint of the form shows the picture without a caption with the lines
// drawn over it where the caption drawing places them.
TEST_F(TCaptionDrawingTest, APaintDrawsTheLinesOverTheRestOfThePicture) {
  Form.Show();
  SetRoom(W("aaaaaaaa") + 2, 200);
  // Lets the form finish painting before its pixels are copied as the background of the expected
  // picture.
  Form.ProcessMessages();
  TBitmap expected(Control->Width(), Control->Height());
  for (int y = 0; y < Control->Height(); ++y)
    for (int x = 0; x < Control->Width(); ++x)
      expected.Canvas().SetPixel(x, y, Form.PixelAt(Control->Left() + x, Control->Top() + y));

  // Only the caption changes between the two paints, so a difference anywhere but in the lines
  // fails the comparison.
  Control->SetCaption(ThreeWidths);
  Form.ProcessMessages();
  ASSERT_EQ(Control->CaptionLines().Count(), 3);
  const TPoint p = THalvaneTestAccess::CaptionPos(*Control, THalvaneTestAccess::WorkableRegion(*Control));
  TCanvas& canvas = expected.Canvas();
  // The font is copied from the control's canvas so that the glyphs match; the colour is then set
  // line by line.
  canvas.Font().Assign(THalvaneTestAccess::Canvas(*Control).Font());
  canvas.Brush().SetStyle(bsClear);
  for (const TPlacedLine& line : Placed(p.X, p.Y, Control->CaptionWidth(), clNavy)) {
    canvas.Font().SetColor(line.Color);
    canvas.TextOut(line.X, line.Y, line.Text);
  }
  // The assertion ends the test at the first pixel that differs and names its position within the
  // control.
  for (int y = 0; y < Control->Height(); ++y)
    for (int x = 0; x < Control->Width(); ++x)
      ASSERT_EQ(Form.PixelAt(Control->Left() + x, Control->Top() + y),
                ColorToRGB(canvas.Pixel(x, y)))
          << x << "," << y;
}

}  // namespace
