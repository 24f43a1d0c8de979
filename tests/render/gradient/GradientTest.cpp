#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include <halvane/core/Halvane.h>
#include "support/HeadlessForm.h"

namespace {

constexpr TColor Grey(int level) { return RGB(level, level, level); }

// A gradient panel with no frame, so that the gradient covers the whole control.
THalvane* AddPanel(THeadlessForm& form, int width, int height, THalvaneGradientType type, TColor gradient,
                   TColor background, int bands = 0) {
  auto* panel = form.Add<THalvane>(10, 10, width, height);
  panel->SetLook(loPanel);
  panel->SetBevelOuter(bvNone);
  panel->SetBevelInner(bvNone);
  panel->SetGradientEnabled(true);
  panel->SetGradientType(type);
  panel->SetGradientColor(gradient);
  panel->SetBackgroundColor(background);
  panel->SetGradientNbOfColors(bands);
  return panel;
}

bool Horizontal(THalvaneGradientType type) {
  return type == grLeftToRight || type == grRightToLeft || type == grHorizCenterToBorder ||
         type == grHorizBorderToCenter;
}

struct TBandCase {
  const char* Name;
  THalvaneGradientType Type;
  TColor Gradient, Background;
  int Extent, Bands;
  std::vector<std::pair<int, TColor>> Expected;  // position along the axis, colour
};
void PrintTo(const TBandCase& c, std::ostream* os) { *os << c.Name; }

class GradientBandTest : public testing::TestWithParam<TBandCase> {};

// Read back from the painted control, every pixel across the axis included.
TEST_P(GradientBandTest, PaintsTheBands) {
  const TBandCase& c = GetParam();
  constexpr int kAcross = 3;
  const bool horizontal = Horizontal(c.Type);
  const int side = std::max(200, c.Extent + 20);
  THeadlessForm form(side, side, clWhite);
  THalvane* panel = AddPanel(form, horizontal ? c.Extent : kAcross, horizontal ? kAcross : c.Extent, c.Type,
                             c.Gradient, c.Background, c.Bands);
  form.Show();
  for (const auto& [position, color] : c.Expected)
    for (int across = 0; across < kAcross; ++across) {
      const int x = horizontal ? position : across, y = horizontal ? across : position;
      EXPECT_EQ(form.PixelAt(panel->Left() + x, panel->Top() + y), color)
          << "at " << position << ", " << across;
    }
  EXPECT_EQ(panel->GradientNbOfColors(), c.Bands);
}

std::vector<std::pair<int, TColor>> Run(const std::vector<TColor>& colors) {
  std::vector<std::pair<int, TColor>> run;
  for (size_t i = 0; i < colors.size(); ++i) run.emplace_back(static_cast<int>(i), colors[i]);
  return run;
}

// The halves are not mirror images: MulDiv rounds a half away from zero, upward in the first
// half and downward in the second.
const std::vector<TColor> kBorderToCenter = {Grey(0),   Grey(64),  Grey(128), Grey(191),
                                             Grey(255), Grey(191), Grey(127), Grey(64)};
const std::vector<TColor> kCenterToBorder = {Grey(255), Grey(191), Grey(127), Grey(64),
                                             Grey(0),   Grey(64),  Grey(128), Grey(191)};
const std::vector<std::pair<int, TColor>> kHundred = {
    {0, Grey(0)}, {49, Grey(124)}, {50, Grey(127)}, {99, Grey(252)}};
const std::vector<TColor> kFourBands = {Grey(0),   Grey(0),   Grey(0),   Grey(64),  Grey(64),
                                        Grey(127), Grey(127), Grey(127), Grey(191), Grey(191)};
const std::vector<TColor> kRedToBlue = {RGB(255, 0, 0), RGB(191, 0, 64), RGB(128, 0, 127), RGB(85, 0, 170),
                                        RGB(43, 0, 212)};
const TColor kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// The reversed types start from BackgroundColor, so the colours swap to give the same bands.
INSTANTIATE_TEST_SUITE_P(
    WorkedBands, GradientBandTest,
    testing::Values(
        TBandCase{"HorizBorderToCenter", grHorizBorderToCenter, clBlack, clWhite, 8, 0, Run(kBorderToCenter)},
        TBandCase{"HorizCenterToBorder", grHorizCenterToBorder, clBlack, clWhite, 8, 0, Run(kCenterToBorder)},
        TBandCase{"VertBorderToCenter", grVertBorderToCenter, clBlack, clWhite, 8, 0, Run(kBorderToCenter)},
        TBandCase{"VertCenterToBorder", grVertCenterToBorder, clBlack, clWhite, 8, 0, Run(kCenterToBorder)},
        TBandCase{"LeftToRightHundred", grLeftToRight, clBlack, clWhite, 100, 0, kHundred},
        TBandCase{"RightToLeftHundred", grRightToLeft, clWhite, clBlack, 100, 0, kHundred},
        TBandCase{"LeftToRightFourBands", grLeftToRight, clBlack, clWhite, 10, 4, Run(kFourBands)},
        TBandCase{"TopToBottomFourBands", grTopToBottom, clBlack, clWhite, 10, 4, Run(kFourBands)},
        TBandCase{"TopToBottomRedToBlue", grTopToBottom, kRed, kBlue, 5, 0, Run(kRedToBlue)},
        TBandCase{"BottomToTopRedToBlue", grBottomToTop, kBlue, kRed, 5, 0, Run(kRedToBlue)},
        TBandCase{"LeftToRightRedToBlue", grLeftToRight, kRed, kBlue, 5, 0, Run(kRedToBlue)},
        // 256 automatic bands over 600 pixels: the last band of each half is two or three wide
        // and one step short of its end colour.
        TBandCase{"AutomaticBandsStopAt256", grLeftToRight, clBlack, clWhite, 600, 0,
                  {{0, Grey(0)}, {2, Grey(1)}, {299, Grey(126)}, {300, Grey(127)}, {599, Grey(254)}}},
        // Bands of no width paint nothing; the others keep their own colours.
        TBandCase{"MoreBandsThanPixels", grLeftToRight, clBlack, clWhite, 3, 8,
                  Run({Grey(32), Grey(127), Grey(191)})},
        // One position: the first half is empty and the second starts at the middle colour,
        // or, symmetric, at the middle's colour C2.
        TBandCase{"LinearExtentOne", grLeftToRight, clBlack, clWhite, 1, 0, {{0, Grey(127)}}},
        TBandCase{"SymmetricExtentOne", grVertBorderToCenter, clBlack, clWhite, 1, 0, {{0, Grey(255)}}},
        TBandCase{"CenterToBorderExtentOne", grHorizCenterToBorder, clBlack, clWhite, 1, 0, {{0, Grey(0)}}}),
    [](const testing::TestParamInfo<TBandCase>& info) { return info.param.Name; });

// The gradient fills the workable region, inside the frame, and a system colour is resolved.
TEST(GradientTest, FillsTheWorkableRegionAndResolvesSystemColours) {
  THeadlessForm form(200, 200, clWhite);
  THalvane* panel = AddPanel(form, 12, 6, grHorizBorderToCenter, clBlack, clBtnFace);
  panel->SetBevelOuter(bvRaised);
  panel->SetBevelWidth(2);
  form.Show();
  const TColor face = ColorToRGB(clBtnFace);
  // Each channel from 0 toward the face colour in the first half, back from it in the second.
  auto scaled = [&](int numerator, int sign) {
    auto channel = [&](int value) { return (sign < 0 ? value : 0) + MulDiv(numerator, sign * value, 4); };
    return RGB(channel(GetRValue(face)), channel(GetGValue(face)), channel(GetBValue(face)));
  };
  auto at = [&](int x) { return form.PixelAt(panel->Left() + x, panel->Top() + 3); };
  EXPECT_EQ(at(2), Grey(0));
  EXPECT_EQ(at(2 + 1), scaled(1, 1));
  EXPECT_EQ(at(2 + 4), face);
  EXPECT_EQ(at(2 + 7), scaled(3, -1));
  EXPECT_EQ(at(0), ColorToRGB(clBtnHighlight));
}

// Nothing is kept from one paint to the next: a new colour shows at the next paint.
TEST(GradientTest, IsComputedAnewAtEveryPaint) {
  THeadlessForm form(200, 200, clWhite);
  THalvane* panel = AddPanel(form, 8, 4, grHorizBorderToCenter, clBlack, clWhite);
  form.Show();
  EXPECT_EQ(form.PixelAt(panel->Left(), panel->Top()), Grey(0));
  panel->SetGradientColor(kRed);
  EXPECT_EQ(form.PixelAt(panel->Left(), panel->Top()), kRed);
  panel->SetBounds(panel->Left(), panel->Top(), 4, 4);
  form.ProcessMessages();
  EXPECT_EQ(form.PixelAt(panel->Left() + 2, panel->Top()), clWhite);
}

}  // namespace
