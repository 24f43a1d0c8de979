#include <gtest/gtest.h>

#include <halvane/graphics/ImageCodec.h>

namespace {

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Odd width so that BMP rows need padding; every pixel distinct in every channel.
TRawImage Sample(int width, int height) {
  TRawImage image;
  image.Width = width;
  image.Height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.Pixels.push_back(static_cast<TPixel>(((x * 40 + 3) << 16) | ((y * 50 + 5) << 8) | (x * 13 + y * 29 + 200) % 256));
  return image;
}

TRawImage Colours(int width, int height, int count) {
  TRawImage image;
  image.Width = width;
  image.Height = height;
  for (int i = 0; i < width * height; ++i) image.Pixels.push_back(static_cast<TPixel>((i % count) * 0x0F0E0D));
  return image;
}

TEST(ImageRoundTrip, Bmp24KeepsPixelsInTheClassicLayout) {
  const TRawImage image = Sample(5, 3);
  const std::vector<uint8_t> bmp = ImageCodec::EncodeBmp(image);
  ASSERT_EQ(bmp.size(), 54u + 16 * 3);
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 10), 54u);
  EXPECT_EQ(Le32(bmp, 14), 40u);
  EXPECT_EQ(Le32(bmp, 22), 3u);  // positive height: bottom-up
  EXPECT_EQ(bmp[28], 24);
  EXPECT_EQ(Le32(bmp, 30), 0u);  // BI_RGB
  const TPixel bottomLeft = image.Pixels[2 * 5];
  EXPECT_EQ(bmp[54], static_cast<uint8_t>(bottomLeft));
  EXPECT_EQ(ImageCodec::DecodeBmp(bmp, "rt.bmp").Pixels, image.Pixels);
}

TEST(ImageRoundTrip, Bmp4BitWithSixteenColours) {
  const TRawImage image = Colours(5, 4, 16);
  const std::vector<uint8_t> bmp = ImageCodec::EncodeBmp(image, true);
  EXPECT_EQ(bmp[28], 4);
  EXPECT_EQ(bmp.size(), 14u + 40 + 16 * 4 + 4 * 4);
  EXPECT_EQ(ImageCodec::DecodeBmp(bmp, "rt.bmp").Pixels, image.Pixels);
}

TEST(ImageRoundTrip, EncodersRefuseWhatTheyCannotWrite) {
  EXPECT_THROW(ImageCodec::EncodeBmp(Colours(17, 1, 17), true), EImageError);
  EXPECT_THROW(ImageCodec::EncodeBmp(TRawImage{}), EImageError);
  EXPECT_THROW(ImageCodec::EncodePng(TRawImage{}), EImageError);
  TRawImage mismatched = Sample(2, 2);
  mismatched.Pixels.pop_back();
  EXPECT_THROW(ImageCodec::EncodeBmp(mismatched), EImageError);
}

TEST(ImageRoundTrip, PngAndDecodeBySignature) {
  const TRawImage image = Sample(7, 5);
  const std::vector<uint8_t> png = ImageCodec::EncodePng(image);
  const TRawImage fromPng = ImageCodec::Decode(png, "rt.png");
  EXPECT_EQ(fromPng.Width, 7);
  EXPECT_EQ(fromPng.Height, 5);
  EXPECT_EQ(fromPng.Pixels, image.Pixels);
  EXPECT_EQ(ImageCodec::Decode(ImageCodec::EncodeBmp(image), "rt.bmp").Pixels, image.Pixels);
}

}  // namespace
