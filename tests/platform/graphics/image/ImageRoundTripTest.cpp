#include <gtest/gtest.h>

#include <random>

#include <halvane/graphics/ImageCodec.h>

namespace {

// Reads four bytes, low byte first, so at + 3 must lie within the vector. The top byte is cast
// before the shift because a value of 128 or more would not fit a signed int.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Odd width so that BMP rows need padding; every pixel distinct in every channel.
TRawImage Sample(int width, int height) {
  TRawImage image;
  image.Width = width;
  image.Height = height;
  // Pixel (0, 0) is red 3, green 5, blue 200. Red fits its byte up to x = 6 (243) and green up to
  // y = 5 (255); a larger image would spill into the next channel.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.Pixels.push_back(static_cast<TPixel>(((x * 40 + 3) << 16) | ((y * 50 + 5) << 8) | (x * 13 + y * 29 + 200) % 256));
  return image;
}

TRawImage Colours(int width, int height, int count) {
  TRawImage image;
  image.Width = width;
  image.Height = height;
  // Cycles through multiples of one colour, so all count colours appear once there are at least
  // count pixels.
  for (int i = 0; i < width * height; ++i) image.Pixels.push_back(static_cast<TPixel>((i % count) * 0x0F0E0D));
  return image;
}

TEST(ImageRoundTrip, Bmp24KeepsPixelsInTheClassicLayout) {
  const TRawImage image = Sample(5, 3);
  const std::vector<uint8_t> bmp = ImageCodec::EncodeBmp(image);
  // A row of 5 pixels takes 15 bytes and is padded to 16.
  ASSERT_EQ(bmp.size(), 54u + 16 * 3);
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 10), 54u);
  EXPECT_EQ(Le32(bmp, 14), 40u);
  EXPECT_EQ(Le32(bmp, 22), 3u);  // positive height: bottom-up
  EXPECT_EQ(bmp[28], 24);
  EXPECT_EQ(Le32(bmp, 30), 0u);  // BI_RGB
  // Rows are stored bottom-up with blue first, so byte 54 is the low byte of the first pixel in
  // the last row, index 10.
  const TPixel bottomLeft = image.Pixels[2 * 5];
  EXPECT_EQ(bmp[54], static_cast<uint8_t>(bottomLeft));
  EXPECT_EQ(ImageCodec::DecodeBmp(bmp, "rt.bmp").Pixels, image.Pixels);
}

TEST(ImageRoundTrip, Bmp4BitWithSixteenColours) {
  const TRawImage image = Colours(5, 4, 16);
  const std::vector<uint8_t> bmp = ImageCodec::EncodeBmp(image, true);
  EXPECT_EQ(bmp[28], 4);
  // Five pixels of 4 bits need 3 bytes, padded to 4, for each of the 4 rows; the palette adds 16
  // entries of 4 bytes.
  EXPECT_EQ(bmp.size(), 14u + 40 + 16 * 4 + 4 * 4);
  EXPECT_EQ(ImageCodec::DecodeBmp(bmp, "rt.bmp").Pixels, image.Pixels);
}

TEST(ImageRoundTrip, EncodersRefuseWhatTheyCannotWrite) {
  // 17 different colours are one more than a 4-bit index can tell apart.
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

// The encoder matches each place against the pixel before it, the row above and the last place
// where the same bytes began, sends a row the same as the last as copies of it, and what is left
// as literals, in blocks with codes of their own: every kind of content, in blocks and across
// them, comes back whole, the stream's check (which the decoder verifies) included.
TEST(ImageRoundTrip, PngKeepsEveryPixel) {
  std::mt19937 random(7);
  const auto make = [](int width, int height, auto pixel) {
    TRawImage image;
    image.Width = width;
    image.Height = height;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.Pixels.push_back(pixel(x, y) & 0xFFFFFF);
    return image;
  };
  TRawImage translucent = make(33, 9, [](int x, int y) { return static_cast<TPixel>(x * 0x10203 + y); });
  for (int i = 0; i < 33 * 9; ++i) translucent.Alpha.push_back(static_cast<uint8_t>(i * 7));
  TRawImage fading = make(20, 6, [](int, int) { return 0x336699u; });
  for (int i = 0; i < 20 * 6; ++i) fading.Alpha.push_back(static_cast<uint8_t>(i / 20 * 40));
  TRawImage columns = make(20, 6, [](int x, int) { return static_cast<TPixel>(x * 0x0A0B0C); });
  for (int i = 0; i < 20 * 6; ++i) columns.Alpha.push_back(static_cast<uint8_t>(i % 20 * 12));
  struct TCase {
    const char* Name;
    TRawImage Image;
  };
  const std::vector<TCase> cases = {
      {"one pixel", make(1, 1, [](int, int) { return 0x123456u; })},
      {"flat, runs past the longest match", make(300, 40, [](int, int) { return 0xC0C0C0u; })},
      {"rows that repeat the one above", make(50, 30, [](int x, int) { return static_cast<TPixel>(x * 0x050301); })},
      {"noise over several blocks", make(160, 160, [&](int, int) { return static_cast<TPixel>(random()); })},
      {"stripes of two pixels", make(21, 7, [](int x, int y) { return ((x + y) / 2) % 2 ? 0xFFFFFFu : 0x000080u; })},
      {"a motif along each line, past the window",
       make(200, 120, [](int x, int y) { return static_cast<TPixel>((x % 7) * 0x251A0F ^ (y / 3) * 0x010203); })},
      {"rows wider than the window", make(11000, 3, [](int x, int y) { return static_cast<TPixel>(x / 7 + y); })},
      // Runs and copies of the row above that cross the 64-byte words their bits are found in.
      {"runs and rows of odd widths",
       make(67, 9, [](int x, int y) { return static_cast<TPixel>((x / 23 + y / 4) * 0x203040); })},
      {"text-like letters along a line, past the window",
       make(301, 40, [](int x, int y) {
         return (x % 13 < 5 && (y + x / 13) % 4 != 0) || (x + 2 * y) % 17 == 0 ? 0x101010u : 0xF0F0F0u;
       })},
      {"gradients", make(129, 33, [](int x, int y) { return static_cast<TPixel>(x * 0x010203 + (y / 2) * 0x030201); })},
      {"one column", make(1, 50, [](int, int y) { return static_cast<TPixel>(y / 5 * 0x111111); })},
      {"opacity", translucent},
      {"rows of one colour under changing opacity", fading},
      {"rows that repeat, with opacity", columns},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const TRawImage back = ImageCodec::DecodePng(ImageCodec::EncodePng(test.Image), "rt.png");
    EXPECT_EQ(back.Width, test.Image.Width);
    EXPECT_EQ(back.Height, test.Image.Height);
    EXPECT_EQ(back.Pixels, test.Image.Pixels);
    EXPECT_EQ(back.Alpha, test.Image.Alpha);
  }
  // What the encoder is for: a flat picture takes next to nothing.
  EXPECT_LT(ImageCodec::EncodePng(cases[1].Image).size(), 600u);
  const TRawImage& rows = cases[2].Image;
  EXPECT_EQ(ImageCodec::EncodePng(rows.Pixels.data(), rows.Width, rows.Height), ImageCodec::EncodePng(rows));
  EXPECT_THROW(ImageCodec::EncodePng(rows.Pixels.data(), 0, 1), EImageError);
}

}  // namespace
