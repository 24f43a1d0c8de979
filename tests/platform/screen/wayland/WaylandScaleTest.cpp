#include <gtest/gtest.h>

#include "CursorTheme.h"
#include "WaylandFixture.h"
#include "support/ComponentScenarios.h"
#include "support/SampleForm.h"

namespace {

class TWaylandScaleTest : public TWaylandFixture {
 public:
  // The screenshot's top-left part of the size of expected, and expected itself, compared.
  static std::string TopLeftDifference(const TBitmap& shot, const TBitmap& expected) {
    if (shot.Width() < expected.Width() || shot.Height() < expected.Height()) return ImageDifference(shot, expected);
    TBitmap part;
    part.SetSize(expected.Width(), expected.Height());
    for (int y = 0; y < expected.Height(); ++y)
      for (int x = 0; x < expected.Width(); ++x) part.ScanLine(y)[x] = shot.ScanLine(y)[x];
    return ImageDifference(part, expected);
  }
};

}  // namespace

TEST_F(TWaylandScaleTest, AnOutputScaledTwiceStandsFor192PixelsPerInchBeforeAnyWindowShows) {
  EXPECT_EQ(Screen->PixelsPerInch(), 96);
  SetOutputScale(2);
  EXPECT_EQ(Screen->PixelsPerInch(), 192);
  SetOutputScale(3);
  EXPECT_EQ(Screen->PixelsPerInch(), 288);
}

TEST_F(TWaylandScaleTest, TheWindowFollowsItsOutputsScaleWithTheFormsPixelsOneToOne) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  EXPECT_EQ(Screen->BufferScale(*form), 1);
  SetOutputScale(2);
  ASSERT_TRUE(WaitFor([&] { return Screen->BufferScale(*form) == 2; }));
  EXPECT_EQ(Screen->PixelsPerInch(), 192);
  // Half as many of the compositor's units, each of them two pixels each way.
  EXPECT_TRUE(WaitFor([&] { return Geometry(*form) == TWindowPlace{0, 0, 120, 80}; }));
  Settle(*form);
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm)), "");
}

TEST_F(TWaylandScaleTest, AFormOfOddSizeRepeatsItsEdgeIntoTheScaledBuffer) {
  SetOutputScale(2);
  const TFormBuilder odd = SampleFormSized(241, 161);
  auto form = BuildForm(odd);
  ShowAndSettle(*form);
  EXPECT_EQ(Geometry(*form), (TWindowPlace{0, 0, 121, 81}));
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  auto expected = HeadlessRender(odd);
  EXPECT_EQ(TopLeftDifference(*shot, *expected), "");
  EXPECT_EQ(shot->ScanLine(161)[241], expected->ScanLine(160)[240]);
}

TEST_F(TWaylandScaleTest, InputOnAScaledWindowLandsOnTheControlsAsOnTheHeadlessScreen) {
  SetOutputScale(2);
  // The steps name even pixels, which are whole units of the compositor.
  ExpectComponentScenarioAsHeadless(ComponentScenarios[3], Driver());
}

TEST_F(TWaylandScaleTest, AResizeByTheCompositorIsInItsUnits) {
  SetOutputScale(2);
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  Message({"[app_id=\"halvane\"] resize set 160 100, move position 0 0"});
  ASSERT_TRUE(WaitFor([&] { return form->ClientWidth() == 320 && form->ClientHeight() == 200; }))
      << form->ClientWidth() << " x " << form->ClientHeight();
  ASSERT_TRUE(WaitFor([&] { return Geometry(*form) == TWindowPlace{0, 0, 160, 100}; }));
  Settle(*form);
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm, [](TForm& f) { f.SetBounds(0, 0, 320, 200); })), "");
}

TEST_F(TWaylandScaleTest, TheResolutionIsThatOfTheOutputTheWindowShowsOn) {
  Message({"create_output"});
  const std::string second = "HEADLESS-2";
  Message({"output " + second + " resolution 640x480 position 1280 0 scale 2"});
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  EXPECT_EQ(Screen->PixelsPerInch(), 96);
  Message({"[app_id=\"halvane\"] move absolute position 1300 20"});
  ASSERT_TRUE(WaitFor([&] { return Screen->BufferScale(*form) == 2; }));
  // The first output is still at 96; the window is not.
  EXPECT_EQ(Screen->PixelsPerInch(), 192);
  // Back on the first output, and off the second one for good.
  Message({"[app_id=\"halvane\"] move absolute position 0 0"});
  EXPECT_TRUE(WaitFor([&] { return Screen->BufferScale(*form) == 1; }));
  EXPECT_EQ(Screen->PixelsPerInch(), 96);
  Message({"output " + second + " disable"});
  Settle(*form);
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm)), "");
}

TEST_F(TWaylandScaleTest, ThePointerImageOfAScaledWindowIsTheThemesLargerOneUnenlarged) {
  // A theme of 16 pixels used at the size 8: on an output scaled twice its image goes out at two
  // pixels per unit, a square of 16 pixels with its hot spot at (2, 4) of them.
  ASSERT_TRUE(WriteCursorTheme(Compositor->CursorPath(), "halvane-square", 16, 0xFF123456, 2, 4));
  setenv("XCURSOR_THEME", "halvane-square", 1);
  setenv("XCURSOR_SIZE", "8", 1);
  SetOutputScale(2);
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  Perform(*form, {MoveTo(60, 100)});
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  auto expected = HeadlessRender(SampleForm);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) expected->ScanLine(100 - 4 + y)[60 - 2 + x] = 0x123456;
  EXPECT_EQ(ImageDifference(*shot, *expected), "");
}
