#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <halvane/graphics/ImageCodec.h>
#include "platform/graphics/image/PictureBuilders.h"
#include "platform/graphics/image/PngBuilder.h"

namespace {

TRawImage WithAlpha(TRawImage image, std::vector<uint8_t> alpha) {
  image.Alpha = std::move(alpha);
  return image;
}

// The four-colour image as a GIF: one palette index a quarter.
std::vector<uint8_t> FourColourGif() {
  const TRawImage image = FourColourImage();
  const std::vector<TPixel> palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  std::vector<uint8_t> indices;
  for (TPixel p : image.Pixels) indices.push_back(static_cast<uint8_t>(std::find(palette.begin(), palette.end(), p) - palette.begin()));
  return BuildGif(16, 16, palette, indices);
}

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

std::vector<uint8_t> PalettePngWithClearIndex() {
  TPngRecipe recipe;
  recipe.Width = 2;
  recipe.ColorType = PNG_COLOR_TYPE_PALETTE;
  recipe.Palette = {{0xFF, 0, 0}, {0, 0, 0xFF}};
  recipe.PaletteAlpha = {0};
  recipe.Rows = {{0, 1}};
  return BuildPng(recipe);
}

// A 32-bit BMP of two pixels whose fourth bytes are given, in a plain info header.
std::vector<uint8_t> Bmp32(uint8_t first, uint8_t second) {
  std::vector<uint8_t> bmp = ImageCodec::EncodeBmp(WithAlpha(RedAndBlue(), {first, second}));
  return bmp;
}

TEST(PictureFormats, TransparencyBecomesOpacity) {
  const TOpacityCase cases[] = {
      {"palette PNG with a clear index", PalettePngWithClearIndex(), {0, 255}},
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

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// JPEG's frame header (SOF0) holds the height and width at 5 and 7 past its marker.
std::vector<uint8_t> JpegOfSize(uint16_t width, uint16_t height) {
  std::vector<uint8_t> jpeg = BuildJpeg(FourColourImage());
  for (size_t i = 0; i + 9 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(height);
      jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(width);
      break;
    }
  return jpeg;
}

std::vector<uint8_t> GifOfScreen(uint16_t width, uint16_t height) {
  std::vector<uint8_t> gif = FourColourGif();
  gif[6] = static_cast<uint8_t>(width);
  gif[7] = static_cast<uint8_t>(width >> 8);
  gif[8] = static_cast<uint8_t>(height);
  gif[9] = static_cast<uint8_t>(height >> 8);
  return gif;
}

struct TRefusal {
  const char* Name;
  std::vector<uint8_t> Bytes;
  const char* Expected;
};

TEST(PictureFormats, TruncatedAndOversizedStreamsAreRefused) {
  const std::vector<uint8_t> jpeg = BuildJpeg(FourColourImage());
  const std::vector<uint8_t> gif = FourColourGif();
  const std::vector<uint8_t> icon = Icon(IconBitmap(FourColourImage(), 24));
  const std::vector<uint8_t> pngIcon = Icon(ImageCodec::EncodePng(FourColourImage()));
  const TRefusal cases[] = {
      {"JPEG cut in its data", Cut(jpeg, jpeg.size() - 40), "truncated JPEG data"},
      {"JPEG cut in its headers", Cut(jpeg, 30), "JPEG"},
      {"JPEG too large", JpegOfSize(60000, 60000), "image too large: 60000 x 60000 pixels"},
      {"GIF cut in its data", Cut(gif, gif.size() - 8), "truncated GIF data"},
      {"GIF cut in its header", Cut(gif, 10), "GIF"},
      {"GIF too large", GifOfScreen(60000, 60000), "image too large: 60000 x 60000 pixels"},
      {"icon cut in its directory", Cut(icon, 12), "truncated icon directory"},
      {"icon cut in its image", Cut(icon, icon.size() - 10), "truncated icon image"},
      {"icon holding a cut PNG", Cut(pngIcon, pngIcon.size() - 10), "truncated icon image"},
  };
  for (const TRefusal& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      ImageCodec::Decode(c.Bytes, "bad.img");
      ADD_FAILURE() << "accepted";
    } catch (const EImageError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("bad.img: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.Expected), std::string::npos) << message;
    }
  }
}

}  // namespace
