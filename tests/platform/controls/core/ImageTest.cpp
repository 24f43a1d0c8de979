/*
 * Shows a tiny picture in a TImage on a headless form and reads pixels back to check where the
 * picture lands and what shows around or through it. The parameterised test covers the
 * combinations of stretching, centring and transparency; the later ones cover repainting after a
 * change and the painting of the background underneath. Changes made after Show() reach the screen
 * through ProcessMessages(), so a pixel is read after that call.
 */
#include <gtest/gtest.h>

#include <halvane/controls/Image.h>
#include <halvane/controls/Panel.h>
#include "support/HeadlessForm.h"

namespace {

// A 2 x 2 picture: red, lime / blue, yellow. Blue, bottom-left, is its transparent colour.
void FillPicture(TBitmap& bitmap) {
  // The size has to be set first, as the scan lines written below exist from then on.
  bitmap.SetSize(2, 2);
  bitmap.ScanLine(0)[0] = RGBToPixel(clRed);
  bitmap.ScanLine(0)[1] = RGBToPixel(clLime);
  bitmap.ScanLine(1)[0] = RGBToPixel(clBlue);
  bitmap.ScanLine(1)[1] = RGBToPixel(clYellow);
}

// One point to look at under one combination of settings, with the colour expected there.
struct TImageCase {
  bool Stretch;
  bool Center;
  bool Transparent;
  TPoint Point;  // in the image's coordinates
  TColor Expected;
};

// The settings that are on ("plain" for none) and the point.
void PrintTo(const TImageCase& k, std::ostream* out) {
  // Each setting brings a leading space, and substr(1) drops the first one, giving for instance
  // "Stretch Center at 0, 0".
  const std::string settings = std::string(k.Stretch ? " Stretch" : "") + (k.Center ? " Center" : "") +
                               (k.Transparent ? " Transparent" : "");
  *out << (settings.empty() ? "plain" : settings.substr(1)) << " at " << k.Point.X << ", " << k.Point.Y;
}

class TImagePaint : public ::testing::TestWithParam<TImageCase> {};

TEST_P(TImagePaint, ShowsThePictureAsTheSettingsSay) {
  const TImageCase& k = GetParam();
  THeadlessForm form(40, 40, clWhite);
  auto* image = form.Add<TImage>(10, 10, 8, 8);
  TBitmap picture;
  FillPicture(picture);
  form.Show();
  // Every change after the form is shown must reach the screen by itself.
  image->Picture().Assign(&picture);
  image->SetStretch(k.Stretch);
  image->SetCenter(k.Center);
  image->SetTransparent(k.Transparent);
  form.ProcessMessages();
  // The image stands at 10, 10 on the form, so its own coordinates are shifted by that much.
  EXPECT_EQ(form.PixelAt(10 + k.Point.X, 10 + k.Point.Y), k.Expected);
}

// In the 8 x 8 image a centred 2 x 2 picture starts at (8 - 2) / 2 = 3 and covers 3 and 4 both
// ways. Stretched, each of its pixels becomes a 4 x 4 block, so x = 3 is still red and x = 4 is
// lime. With both settings on, the picture fills the image and 0, 0 is red. Under transparency the
// blue pixel gives way to the white form, at 3, 4 when centred and at 3, 7 when stretched.
INSTANTIATE_TEST_SUITE_P(
    Modes, TImagePaint,
    ::testing::Values(TImageCase{false, false, false, {0, 0}, clRed}, TImageCase{false, false, false, {1, 0}, clLime},
                      TImageCase{false, false, false, {0, 1}, clBlue}, TImageCase{false, false, false, {1, 1}, clYellow},
                      TImageCase{false, false, false, {2, 2}, clWhite},
                      TImageCase{false, true, false, {3, 3}, clRed}, TImageCase{false, true, false, {4, 4}, clYellow},
                      TImageCase{false, true, false, {0, 0}, clWhite},
                      TImageCase{true, false, false, {3, 3}, clRed}, TImageCase{true, false, false, {4, 3}, clLime},
                      TImageCase{true, false, false, {0, 4}, clBlue}, TImageCase{true, false, false, {7, 7}, clYellow},
                      TImageCase{true, true, false, {0, 0}, clRed},
                      TImageCase{false, false, true, {0, 1}, clWhite}, TImageCase{false, false, true, {0, 0}, clRed},
                      TImageCase{false, true, true, {3, 4}, clWhite}, TImageCase{false, true, true, {4, 4}, clYellow},
                      TImageCase{true, false, true, {3, 7}, clWhite}, TImageCase{true, false, true, {4, 7}, clYellow},
                      TImageCase{true, false, true, {7, 0}, clLime}));

// The point 17, 17 is the image's last pixel. Once stretching is off the picture covers just 10
// and 11 both ways, so the form's white must come back there, while 11, 11 shows the picture's
// yellow corner.
TEST(Image, ClearingSettingsShowsWhatWasCoveredAgain) {
  THeadlessForm form(40, 40, clWhite);
  auto* image = form.Add<TImage>(10, 10, 8, 8);
  FillPicture(image->Picture().Bitmap());
  image->SetStretch(true);
  form.Show();
  EXPECT_EQ(form.PixelAt(17, 17), clYellow);
  image->SetStretch(false);
  form.ProcessMessages();
  EXPECT_EQ(form.PixelAt(17, 17), clWhite);
  EXPECT_EQ(form.PixelAt(11, 11), clYellow);
}

// A panel that counts the paints of its background.
struct TCountingPanel : TPanel {
  using TPanel::TPanel;
  void PaintBackground(TCanvas& canvas, const TRect& area) override {
    ++Backgrounds;
    TPanel::PaintBackground(canvas, area);
  }
  int Backgrounds = 0;
};

// A background that an opaque picture covers wholly is not painted under it; one the picture
// leaves a pixel of, or sees through to, is.
TEST(Image, ABackgroundThePictureCoversWhollyIsNotPainted) {
  // Stretching fills all 8 x 8 pixels and needs no background. Unstretched, the picture covers 2 x
  // 2 of them, and in the last case its transparent quarter lets the panel show, so both need one
  // background paint.
  const struct {
    const char* Name;
    bool Stretch;
    bool Transparent;
    int Backgrounds;
  } cases[] = {{"Stretched", true, false, 0}, {"TopLeftOnly", false, false, 1}, {"SeenThrough", true, true, 1}};
  for (const auto& c : cases) {
    THeadlessForm form(40, 40, clWhite);
    auto* panel = form.Add<TCountingPanel>(5, 5, 30, 30);
    // The form owns the image but the panel is its parent. The two offsets of 5 put its corner at
    // 10, 10 on the form, where the picture is red in all three cases.
    auto* image = new TImage(form.Form.get());
    image->SetParent(panel);
    image->SetBounds(5, 5, 8, 8);
    FillPicture(image->Picture().Bitmap());
    image->SetStretch(c.Stretch);
    image->SetTransparent(c.Transparent);
    form.Show();
    // Drops the paints made by showing the form, so the count covers the repaint of the image
    // alone.
    panel->Backgrounds = 0;
    image->Invalidate();
    form.ProcessMessages();
    EXPECT_EQ(panel->Backgrounds, c.Backgrounds) << c.Name;
    EXPECT_EQ(form.PixelAt(10, 10), clRed) << c.Name;
  }
}

// The form's paint handler runs at every paint of its background, covered or not.
TEST(Image, APictureOverTheWholeAreaLeavesTheFormsPaintHandlerItsCall) {
  THeadlessForm form(40, 40, clWhite);
  auto* image = form.Add<TImage>(10, 10, 8, 8);
  FillPicture(image->Picture().Bitmap());
  image->SetStretch(true);
  int paints = 0;
  form.Form->OnPaint = [&paints](TObject*) { ++paints; };
  form.Show();
  // The test takes the count after showing as its base and does not depend on how many paints that
  // took.
  const int shown = paints;
  image->Invalidate();
  form.ProcessMessages();
  EXPECT_EQ(paints, shown + 1);
  EXPECT_EQ(form.PixelAt(17, 17), clYellow);
}

// With no picture set, the form's colour shows inside the image's bounds.
TEST(Image, AnEmptyPictureDrawsNothing) {
  THeadlessForm form(40, 40, clWhite);
  form.Add<TImage>(10, 10, 8, 8);
  form.Show();
  EXPECT_EQ(form.PixelAt(12, 12), clWhite);
}

}  // namespace
