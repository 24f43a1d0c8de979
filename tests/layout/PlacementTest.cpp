#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ostream>

#include "support/HalvaneAccess.h"

namespace {

using TAccess = THalvaneTestAccess;

// The content placement works on: a glyph cell of GW x GH and a caption block of CW x CH.
struct TContent {
  int GW, GH, CW, CH;
};

void Arrange(THalvane& control, const TContent& content, THalvaneCaptionDisplay captionDisplay,
             THalvaneBitmapDisplay bitmapDisplay, bool stretch = false) {
  control.SetCaptionDisplay(captionDisplay);
  control.SetBitmapDisplay(bitmapDisplay);
  control.SetStretch(stretch);
  TAccess::Glyph(control).SetSize(content.GW, content.GH);
  TAccess::GetBitmapWidth(control);
  TAccess::CaptionWidth(control) = content.CW;
  TAccess::CaptionHeight(control) = content.CH;
}

TEST(GlyphCellWidthTest, DividesTheBitmapByItsCellsDroppingTheRemainder) {
  struct TCase {
    int Width;
    THalvaneBitmapNumber Number;
    int Expected;
  };
  const TCase cases[] = {{100, bn1, 100}, {100, bn2, 50}, {100, bn3, 33}, {100, bn4, 25},
                         {7, bn4, 1},     {3, bn4, 0},    {0, bn3, 0}};
  THalvane control(nullptr);
  for (const TCase& c : cases) {
    control.SetBitmapNumber(c.Number);
    TAccess::Glyph(control).SetSize(c.Width, c.Width == 0 ? 0 : 10);
    EXPECT_EQ(TAccess::GetBitmapWidth(control), c.Expected) << c.Width << " / " << c.Number + 1;
    EXPECT_EQ(control.BitmapWidth(), c.Expected);
  }
}

struct TWorkedCase {
  const char* Name;
  TRect Region;
  TContent Content;
  THalvaneCaptionDisplay CaptionDisplay;
  THalvaneBitmapDisplay BitmapDisplay;
  bool Stretch;
  TPoint Glyph, Caption;
};
void PrintTo(const TWorkedCase& c, std::ostream* os) { *os << c.Name; }

class PlacementWorkedTest : public testing::TestWithParam<TWorkedCase> {};

TEST_P(PlacementWorkedTest, PlacesGlyphAndCaption) {
  const TWorkedCase& c = GetParam();
  THalvane control(nullptr);
  Arrange(control, c.Content, c.CaptionDisplay, c.BitmapDisplay, c.Stretch);
  EXPECT_EQ(TAccess::BitmapPos(control, c.Region), c.Glyph);
  EXPECT_EQ(TAccess::CaptionPos(control, c.Region), c.Caption);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementWorkedTest,
    testing::Values(
        TWorkedCase{"BesideCentred", {2, 2, 98, 38}, {16, 16, 47, 15}, cdBitmapLeft, bdMiddleCenter, false,
                    {18, 12}, {34, 12}},
        // RH - GH - CH = -3 halves to -1.
        TWorkedCase{"StackedTallerThanRegion", {2, 2, 98, 38}, {16, 16, 40, 23}, cdBitmapTop,
                    bdMiddleCenter, false, {42, 1}, {30, 17}},
        // The bottom row rounds the other way from the top row.
        TWorkedCase{"BesideBottomRow", {0, 0, 100, 50}, {16, 16, 30, 21}, cdBitmapLeft, bdBottomLeft, false,
                    {0, 32}, {16, 29}},
        TWorkedCase{"BesideTopRow", {0, 0, 100, 50}, {16, 16, 30, 21}, cdBitmapLeft, bdTopLeft, false, {0, 2},
                    {16, 0}},
        // Half of -5 is -2, not -3.
        TWorkedCase{"GlyphWiderThanRegion", {0, 0, 10, 10}, {15, 4, 3, 3}, cdTopLeft, bdMiddleCenter, false,
                    {-2, 3}, {0, 0}},
        TWorkedCase{"HiddenCaption", {0, 0, 100, 40}, {16, 16, 0, 0}, cdBitmapRight, bdMiddleCenter, false,
                    {42, 12}, {42, 20}},
        TWorkedCase{"StretchedBesideIgnoresBitmapDisplay", {2, 2, 98, 38}, {16, 16, 47, 15}, cdBitmapLeft,
                    bdTopLeft, true, {2, 2}, {51, 12}},
        TWorkedCase{"StretchedOwnPlaceAsWithout", {2, 2, 98, 38}, {16, 16, 40, 15}, cdBottomRight,
                    bdTopLeft, true, {2, 2}, {58, 23}}),
    [](const testing::TestParamInfo<TWorkedCase>& info) { return info.param.Name; });

// The placement rules read as a layout: beside, the pair is one group across and each item is
// placed down on its own; stacked, the other way round; on its own place each item is alone.
int Half(int v) { return v / 2; }

// A group or item of `size` in the region by column (or row): at the start, centred, at the end.
int Alone(int index, int start, int end, int size) {
  const int extent = end - start;
  return index == 0 ? start : index == 1 ? start + Half(extent - size) : end - size;
}
// An item of `size` beside a larger partner of `band`: centred in a band at the start, in the
// whole extent, or at end - half(band + size).
int InBand(int index, int start, int end, int band, int size) {
  if (index == 0) return start + Half(band - size);
  return index == 1 ? start + Half(end - start - size) : end - Half(band + size);
}

struct TExpected {
  TPoint Glyph, Caption;
};

TExpected Expected(const TRect& r, const TContent& k, THalvaneCaptionDisplay cd, THalvaneBitmapDisplay bd) {
  const int col = bd % 3, row = bd / 3;
  const int mw = std::max(k.GW, k.CW), mh = std::max(k.GH, k.CH);
  TExpected e;
  switch (cd) {
    case cdBitmapLeft:
    case cdBitmapRight: {
      const int group = Alone(col, r.Left, r.Right, k.GW + k.CW);
      e.Glyph.X = cd == cdBitmapLeft ? group : group + k.CW;
      e.Caption.X = cd == cdBitmapLeft ? group + k.GW : group;
      e.Glyph.Y = InBand(row, r.Top, r.Bottom, mh, k.GH);
      e.Caption.Y = InBand(row, r.Top, r.Bottom, mh, k.CH);
      break;
    }
    case cdBitmapTop:
    case cdBitmapBottom: {
      const int group = Alone(row, r.Top, r.Bottom, k.GH + k.CH);
      e.Glyph.Y = cd == cdBitmapTop ? group : group + k.CH;
      e.Caption.Y = cd == cdBitmapTop ? group + k.GH : group;
      e.Glyph.X = InBand(col, r.Left, r.Right, mw, k.GW);
      e.Caption.X = InBand(col, r.Left, r.Right, mw, k.CW);
      break;
    }
    default: {
      const int captionCol = (cd - 4) % 3, captionRow = (cd - 4) / 3;
      e.Glyph = {Alone(col, r.Left, r.Right, k.GW), Alone(row, r.Top, r.Bottom, k.GH)};
      e.Caption = {Alone(captionCol, r.Left, r.Right, k.CW), Alone(captionRow, r.Top, r.Bottom, k.CH)};
      break;
    }
  }
  return e;
}

// Odd differences everywhere, so that every halving rounds; the second and third content is
// larger than the region, so that the halved terms are negative.
const TRect kRegions[] = {{3, 4, 100, 41}, {5, 6, 16, 13}};
const TContent kContents[] = {{17, 13, 30, 9}, {15, 12, 8, 21}, {21, 5, 40, 2}, {0, 0, 13, 11}};

TEST(PlacementTableTest, EveryArrangementFollowsTheLayoutRules) {
  THalvane control(nullptr);
  for (const TRect& region : kRegions)
    for (const TContent& content : kContents)
      for (int cd = cdBitmapLeft; cd <= cdBottomRight; ++cd)
        for (int bd = bdTopLeft; bd <= bdBottomRight; ++bd) {
          const auto captionDisplay = static_cast<THalvaneCaptionDisplay>(cd);
          const auto bitmapDisplay = static_cast<THalvaneBitmapDisplay>(bd);
          Arrange(control, content, captionDisplay, bitmapDisplay);
          const TExpected e = Expected(region, content, captionDisplay, bitmapDisplay);
          const TPoint glyph = TAccess::BitmapPos(control, region);
          const TPoint caption = TAccess::CaptionPos(control, region);
          EXPECT_EQ(glyph, e.Glyph) << "glyph, cd " << cd << " bd " << bd << " GW " << content.GW << " region "
                                    << region.Left;
          EXPECT_EQ(caption, e.Caption) << "caption, cd " << cd << " bd " << bd << " GW " << content.GW
                                        << " region " << region.Left;
        }
}

// With Stretch the glyph fills the region less the caption's share, so a caption beside or
// stacked keeps to its side whatever BitmapDisplay says; on its own place nothing changes.
TEST(PlacementTableTest, StretchMovesOnlyTheCaptionBesideOrStacked) {
  THalvane control(nullptr);
  for (const TRect& r : kRegions)
    for (const TContent& k : kContents)
      for (int cd = cdBitmapLeft; cd <= cdBottomRight; ++cd)
        for (int bd = bdTopLeft; bd <= bdBottomRight; ++bd) {
          const auto captionDisplay = static_cast<THalvaneCaptionDisplay>(cd);
          const auto bitmapDisplay = static_cast<THalvaneBitmapDisplay>(bd);
          Arrange(control, k, captionDisplay, bitmapDisplay, true);
          const TExpected unstretched = Expected(r, k, captionDisplay, bitmapDisplay);
          TPoint caption = unstretched.Caption;
          const int acrossCentre = r.Left + Half(r.Right - r.Left - k.CW);
          const int downCentre = r.Top + Half(r.Bottom - r.Top - k.CH);
          if (cd == cdBitmapLeft) caption = {r.Right - k.CW, downCentre};
          if (cd == cdBitmapRight) caption = {r.Left, downCentre};
          if (cd == cdBitmapTop) caption = {acrossCentre, r.Bottom - k.CH};
          if (cd == cdBitmapBottom) caption = {acrossCentre, r.Top};
          EXPECT_EQ(TAccess::CaptionPos(control, r), caption) << "cd " << cd << " bd " << bd;
          EXPECT_EQ(TAccess::BitmapPos(control, r), unstretched.Glyph) << "cd " << cd << " bd " << bd;
        }
}

TEST(PlacementTableTest, HalvesTowardZero) {
  EXPECT_EQ(Half(-7), -3);
  // RW - GW = -5 for a centred glyph alone: L + half(-5) = L - 2.
  THalvane control(nullptr);
  Arrange(control, {15, 1, 1, 1}, cdTopLeft, bdTopCenter);
  EXPECT_EQ(TAccess::BitmapPos(control, {10, 0, 20, 10}).X, 8);
  // Beside in the bottom row with MH - GH = 5: B - half(MH + GH) = 50 - 18.
  Arrange(control, {16, 16, 10, 21}, cdBitmapRight, bdBottomRight);
  EXPECT_EQ(TAccess::BitmapPos(control, {0, 0, 100, 50}), (TPoint{84, 32}));
}

// With an empty caption the glyph sits around the small block the caption layout leaves.
TEST(PlacementTableTest, EmptyCaptionBlockStillCounts) {
  THalvane control(nullptr);
  Arrange(control, {16, 16, 1, 17}, cdBitmapTop, bdMiddleCenter);
  EXPECT_EQ(TAccess::BitmapPos(control, {0, 0, 100, 60}), (TPoint{42, 13}));
}

// A glyph distance set as high as int goes gives a caption block at the edge of int; the points
// are those of the formulas taken without overflow, held at the edge of int.
TEST(PlacementTableTest, ABlockAtTheEdgeOfIntPlacesWithoutOverflow) {
  THalvane control(nullptr);
  const TRect r{0, 0, 10, 10};
  for (int cd = cdBitmapLeft; cd <= cdBottomRight; ++cd)
    for (int bd = bdTopLeft; bd <= bdBottomRight; ++bd)
      for (const bool stretch : {false, true}) {
        Arrange(control, {15, 15, INT_MAX, INT_MAX}, static_cast<THalvaneCaptionDisplay>(cd),
                static_cast<THalvaneBitmapDisplay>(bd), stretch);
        TAccess::BitmapPos(control, r);
        TAccess::CaptionPos(control, r);
      }
  Arrange(control, {15, 15, INT_MAX, 1}, cdBitmapLeft, bdMiddleCenter);
  const int64_t across = (int64_t{10} - 15 - INT_MAX) / 2;
  EXPECT_EQ(TAccess::BitmapPos(control, r).X, across);
  EXPECT_EQ(TAccess::CaptionPos(control, r).X, across + 15);
  Arrange(control, {15, 15, INT_MAX, 1}, cdBitmapRight, bdMiddleCenter);
  EXPECT_EQ(TAccess::BitmapPos(control, r).X, across + INT_MAX);
  Arrange(control, {15, 15, INT_MAX, 1}, cdBitmapRight, bdMiddleLeft);
  EXPECT_EQ(TAccess::BitmapPos(control, r).X, INT_MAX);
}

}  // namespace
