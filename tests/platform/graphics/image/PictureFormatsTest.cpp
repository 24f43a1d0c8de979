/*
 * Decodes small pictures made by the builders and by ImageCodec's own encoders, and compares each
 * result with the image it was made from. Both tables go through ImageCodec::Decode with a name
 * that has no extension, so the bytes alone must tell the format. The first table checks colours
 * and the second opacity; the last test checks the order of the images within an icon.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <halvane/graphics/ImageCodec.h>
#include "platform/graphics/image/PictureBuilders.h"

namespace {

TRawImage WithAlpha(TRawImage image, std::vector<uint8_t> alpha) {
  image.Alpha = std::move(alpha);
  return image;
}

// The side fills both size fields of the directory entry. For the 2 x 1 pictures the entry
// therefore says 2 x 2, while the bitmap's own header gives one row.
std::vector<uint8_t> Icon(const std::vector<uint8_t>& data, int side = 16) { return BuildIco({{side, side, data}}); }

struct TFormatCase {
  const char* Name;
  std::vector<uint8_t> Bytes;
  int Tolerance;  // per channel; lossy formats only come close
};

TEST(PictureFormats, EveryFormatGivesTheFourColourImage) {
  const TRawImage four = FourColourImage();
  const TFormatCase cases[] = {
      {"BMP", ImageCodec::EncodeBmp(four), 0},
      {"PNG", ImageCodec::EncodePng(four), 0},
      {"JPEG", BuildJpeg(four), 12},
      {"GIF", FourColourGif(), 0},
      {"icon of 24 bits", Icon(IconBitmap(four, 24)), 0},
      {"icon of 32 bits", Icon(IconBitmap(WithAlpha(four, std::vector<uint8_t>(256, 255)), 32)), 0},
      {"icon holding a PNG", Icon(ImageCodec::EncodePng(four)), 0},
  };
  for (const TFormatCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRawImage image = ImageCodec::Decode(c.Bytes, "four");
    ASSERT_EQ(image.Width, 16);
    ASSERT_EQ(image.Height, 16);
    EXPECT_TRUE(image.Alpha.empty()) << "an opaque image draws without opacity";
    // Each channel becomes an int before the subtraction, so that a negative difference does not
    // wrap. With the JPEG tolerance of 12, a channel of 255 may come back as 243 but not as 242.
    for (size_t i = 0; i < image.Pixels.size(); ++i)
      for (int shift : {0, 8, 16})
        ASSERT_LE(std::abs(static_cast<int>((image.Pixels[i] >> shift) & 0xFF) - static_cast<int>((four.Pixels[i] >> shift) & 0xFF)),
                  c.Tolerance)
            << "pixel " << i;
  }
}

struct TOpacityCase {
  const char* Name;
  std::vector<uint8_t> Bytes;
  std::vector<uint8_t> Alpha;  // empty: drawn opaque
};

TRawImage RedAndBlue() {
  TRawImage image;
  image.Width = 2;
  image.Height = 1;
  image.Pixels = {0xFF0000, 0x0000FF};
  return image;
}

// A 32-bit BMP of two pixels whose fourth bytes are given, in a plain info header.
std::vector<uint8_t> Bmp32(uint8_t first, uint8_t second) {
  std::vector<uint8_t> bmp = ImageCodec::EncodeBmp(WithAlpha(RedAndBlue(), {first, second}));
  return bmp;
}

TEST(PictureFormats, TransparencyBecomesOpacity) {
  // Fourth bytes that are all 0 in a 32-bit BMP count as no opacity: {0, 0} gives an empty Alpha,
  // while {0, 200} is kept as it stands. In the 24-bit icon the second pixel is cleared by mask
  // bit 0x80 >> 1 = 0x40.
  const TOpacityCase cases[] = {
      {"palette PNG with a clear index", PalettePngWithClearIndex({0xFF, 0, 0}, {0, 0, 0xFF}), {0, 255}},
      {"RGBA PNG", ImageCodec::EncodePng(WithAlpha(RedAndBlue(), {128, 255})), {128, 255}},
      {"GIF with a transparent index", BuildGif(2, 1, {0xFF0000, 0x0000FF}, {0, 1}, 0), {0, 255}},
      {"icon with an AND mask", Icon(IconBitmap(WithAlpha(RedAndBlue(), {255, 0}), 24), 2), {255, 0}},
      {"icon with 32-bit alpha", Icon(IconBitmap(WithAlpha(RedAndBlue(), {64, 255}), 32), 2), {64, 255}},
      {"32-bit BMP whose alpha is in use", Bmp32(0, 200), {0, 200}},
      {"32-bit BMP without alpha", Bmp32(0, 0), {}},
  };
  for (const TOpacityCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRawImage image = ImageCodec::Decode(c.Bytes, "clear");
    // A clear pixel keeps its colour: the red under opacity 0 is still 0xFF0000.
    EXPECT_EQ(image.Pixels, RedAndBlue().Pixels);
    EXPECT_EQ(image.Alpha, c.Alpha);
  }
}

TEST(PictureFormats, IconGivesEveryImageInItsOrder) {
  TRawImage small = FourColourImage();
  const std::vector<uint8_t> ico =
      BuildIco({{16, 16, IconBitmap(small, 24)}, {2, 1, ImageCodec::EncodePng(RedAndBlue())}});
  const std::vector<TRawImage> images = ImageCodec::DecodeIco(ico, "two.ico");
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].Pixels, small.Pixels);
  EXPECT_EQ(images[1].Pixels, RedAndBlue().Pixels);
  EXPECT_EQ(ImageCodec::Decode(ico, "two.ico").Width, 16) << "by content, the largest image";
}

}  // namespace
