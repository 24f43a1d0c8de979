#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "GlyphAccess.h"
#include "support/HeadlessForm.h"

namespace {

using TAccess = THalvaneTestAccess;

const TColor kGrey = RGB(128, 128, 128);
const TColor kOpaque = RGB(200, 30, 60);

// A control whose buffer is a grey sheet, to compose a glyph on it directly.
struct TSheet {
  explicit TSheet(const TBitmap& glyph, int width = 40, int height = 40) {
    Control.SetBitmap(&glyph);
    TAccess::GetBitmapWidth(Control);
    TAccess::CaptionWidth(Control) = 0;
    TAccess::CaptionHeight(Control) = 0;
    TAccess::Buffer(Control).SetSize(width, height);
    FillArea(TAccess::Buffer(Control), Rect(0, 0, width, height), kGrey);
  }
  TColor At(int x, int y) { return PixelOf(TAccess::Buffer(Control), x, y); }
  THalvane Control{nullptr};
};

// Every pixel a colour of its own, none of them the fixed transparent colour.
std::unique_ptr<TBitmap> NumberedGlyph(int width, int height) {
  auto glyph = std::make_unique<TBitmap>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) glyph->ScanLine(y)[x] = RGBToPixel(RGB(x * 15, y * 15, 99));
  glyph->SetTransparentColor(clFuchsia);
  return glyph;
}

struct TCropCase {
  const char* Name;
  TRect Region;
  THalvaneBitmapDisplay BitmapDisplay;
  TPoint Pos;   // where the uncropped glyph would go
  TRect Drawn;  // the part of the buffer the glyph covers
};
void PrintTo(const TCropCase& c, std::ostream* os) { *os << c.Name; }

class GlyphCropTest : public testing::TestWithParam<TCropCase> {};

// Only what lies left of or above the region is cut off; an axis that does not overflow there
// is drawn whole, past the right or bottom too.
TEST_P(GlyphCropTest, CropsAtTheTopAndLeftOfTheRegion) {
  const TCropCase& c = GetParam();
  const auto glyph = NumberedGlyph(16, 16);
  TSheet sheet(*glyph);
  sheet.Control.SetCaptionDisplay(cdTopLeft);
  sheet.Control.SetBitmapDisplay(c.BitmapDisplay);
  ASSERT_EQ(TAccess::BitmapPos(sheet.Control, c.Region), c.Pos);
  TAccess::DisplayBitmap(sheet.Control, c.Region);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const TColor expected = c.Drawn.Contains(x, y) ? PixelOf(*glyph, x - c.Pos.X, y - c.Pos.Y) : kGrey;
      ASSERT_EQ(sheet.At(x, y), expected) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphCropTest,
    testing::Values(
        TCropCase{"CentredOnAllFourSides", {10, 10, 20, 20}, bdMiddleCenter, {7, 7}, {10, 10, 20, 20}},
        TCropCase{"TopLeftDrawnWhole", {10, 10, 20, 20}, bdTopLeft, {10, 10}, {10, 10, 26, 26}},
        TCropCase{"BottomRight", {10, 10, 20, 20}, bdBottomRight, {4, 4}, {10, 10, 20, 20}},
        TCropCase{"OnlyDown", {10, 10, 40, 20}, bdMiddleCenter, {17, 7}, {17, 10, 33, 20}},
        TCropCase{"PastTheRightOnly", {10, 10, 20, 40}, bdMiddleLeft, {10, 17}, {10, 17, 26, 33}}),
    [](const testing::TestParamInfo<TCropCase>& info) { return info.param.Name; });

struct TStretchCase {
  const char* Name;
  THalvaneCaptionDisplay CaptionDisplay;
  TRect Drawn;
};
void PrintTo(const TStretchCase& c, std::ostream* os) { *os << c.Name; }

class GlyphStretchTest : public testing::TestWithParam<TStretchCase> {};

// Stretched, the glyph fills the region less the caption block on the caption's side.
TEST_P(GlyphStretchTest, FillsTheRegionLessTheCaption) {
  const TStretchCase& c = GetParam();
  auto glyph = std::make_unique<TBitmap>(5, 3);
  FillArea(*glyph, Rect(0, 0, 5, 3), kOpaque);
  glyph->SetTransparentColor(clFuchsia);
  TSheet sheet(*glyph, 60, 50);
  sheet.Control.SetStretch(true);
  sheet.Control.SetCaptionDisplay(c.CaptionDisplay);
  sheet.Control.SetBitmapDisplay(bdBottomRight);
  TAccess::CaptionWidth(sheet.Control) = 12;
  TAccess::CaptionHeight(sheet.Control) = 9;
  TAccess::DisplayBitmap(sheet.Control, Rect(4, 4, 54, 44));
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 60; ++x)
      ASSERT_EQ(sheet.At(x, y), c.Drawn.Contains(x, y) ? kOpaque : kGrey) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Sides, GlyphStretchTest,
                         testing::Values(TStretchCase{"CaptionRight", cdBitmapLeft, {4, 4, 42, 44}},
                                         TStretchCase{"CaptionLeft", cdBitmapRight, {16, 4, 54, 44}},
                                         TStretchCase{"CaptionBelow", cdBitmapTop, {4, 4, 54, 35}},
                                         TStretchCase{"CaptionAbove", cdBitmapBottom, {4, 13, 54, 44}},
                                         TStretchCase{"CaptionOver", cdMiddleCenter, {4, 4, 54, 44}},
                                         TStretchCase{"CaptionOnItsOwnPlace", cdTopLeft, {4, 4, 54, 44}}),
                         [](const testing::TestParamInfo<TStretchCase>& info) { return info.param.Name; });

TEST(GlyphStretchTest, ACaptionWiderThanTheRegionLeavesNoRoom) {
  auto glyph = std::make_unique<TBitmap>(5, 3);
  FillArea(*glyph, Rect(0, 0, 5, 3), kOpaque);
  glyph->SetTransparentColor(clFuchsia);
  TSheet sheet(*glyph);
  sheet.Control.SetStretch(true);
  sheet.Control.SetCaptionDisplay(cdBitmapRight);
  TAccess::CaptionWidth(sheet.Control) = 50;
  TAccess::DisplayBitmap(sheet.Control, Rect(0, 0, 40, 40));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(sheet.At(x, y), kGrey);
}

// The mask is stretched like the glyph, so transparency stays in register: a glyph transparent
// on its left half stays transparent exactly where that half lands.
TEST(GlyphStretchTest, StretchesTheMaskWithTheGlyph) {
  auto glyph = std::make_unique<TBitmap>(4, 4);
  FillArea(*glyph, Rect(0, 0, 2, 4), kRing);
  FillArea(*glyph, Rect(2, 0, 4, 4), kOpaque);
  TSheet sheet(*glyph, 60, 50);
  sheet.Control.SetStretch(true);
  sheet.Control.SetCaptionDisplay(cdBitmapLeft);
  TAccess::CaptionWidth(sheet.Control) = 12;
  TAccess::DisplayBitmap(sheet.Control, Rect(4, 4, 54, 44));
  // 38 columns sample source column (d * 4) / 38: the first 19 fall on the transparent half.
  for (int d = 0; d < 38; ++d) EXPECT_EQ(sheet.At(4 + d, 20), d < 19 ? kGrey : kOpaque) << d;
}

struct TBackgroundCase {
  const char* Name;
  std::function<void(THalvane&)> Setup;
};
void PrintTo(const TBackgroundCase& c, std::ostream* os) { *os << c.Name; }

class GlyphTransparencyTest : public testing::TestWithParam<TBackgroundCase> {};

// Where the glyph has its transparent colour the control shows what it shows without a glyph:
// the form beneath, the flat fill or the gradient.
TEST_P(GlyphTransparencyTest, ShowsTheBackgroundThroughTransparentPixels) {
  const TBackgroundCase& c = GetParam();
  THeadlessForm form(240, 120, RGB(0, 128, 128));
  auto* withGlyph = form.Add<THalvane>(10, 10, 90, 70);
  auto* without = form.Add<THalvane>(120, 10, 90, 70);
  const auto glyph = RingedStrip(20, 14, kRing, Cells(1));
  // The transparent colour inside the cell too.
  FillArea(*glyph, Rect(8, 5, 12, 9), kRing);
  for (THalvane* control : {withGlyph, without}) {
    control->SetCaptionDisplay(cdBottomCenter);
    c.Setup(*control);
  }
  withGlyph->SetBitmap(glyph.get());
  form.Show();

  const TPoint pos = TAccess::BitmapPos(*withGlyph, TAccess::WorkableRegion(*withGlyph));
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 20; ++x) {
      const int cx = pos.X + x, cy = pos.Y + y;
      const TColor expected = PixelOf(*glyph, x, y) == kRing
                                  ? form.PixelAt(without->Left() + cx, without->Top() + cy)
                                  : PixelOf(*glyph, x, y);
      ASSERT_EQ(form.PixelAt(withGlyph->Left() + cx, withGlyph->Top() + cy), expected) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, GlyphTransparencyTest,
    testing::Values(TBackgroundCase{"SeeThrough", [](THalvane& c) { c.SetAllowFullTransparency(true); }},
                    TBackgroundCase{"FlatFill",
                                    [](THalvane& c) {
                                      c.SetLook(loPanel);
                                      c.SetBackgroundColor(RGB(250, 240, 200));
                                    }},
                    TBackgroundCase{"Gradient",
                                    [](THalvane& c) {
                                      c.SetLook(loPanel);
                                      c.SetGradientEnabled(true);
                                      c.SetGradientType(grHorizBorderToCenter);
                                      c.SetGradientColor(RGB(0, 0, 120));
                                    }}),
    [](const testing::TestParamInfo<TBackgroundCase>& info) { return info.param.Name; });

}  // namespace
