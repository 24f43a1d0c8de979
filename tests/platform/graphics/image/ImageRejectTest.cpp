/*
 * Feeds damaged or oversized BMP, PNG, JPEG, GIF and icon data to the decoders and checks that
 * each is refused with an EImageError naming the source and the fault. Helpers make the bad input
 * in two ways: by changing a BMP recipe before it is built, or by altering or cutting the bytes of
 * a well-formed file. One table pairs the results with the expected message text, and a single
 * loop runs it.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <utility>

#include <halvane/graphics/ImageCodec.h>
#include "platform/graphics/image/BmpBuilder.h"
#include "platform/graphics/image/PictureBuilders.h"

namespace {

using TDecoder = std::function<TRawImage(const std::vector<uint8_t>&, const AnsiString&)>;

struct TRejectCase {
  const char* Name;
  std::vector<uint8_t> Bytes;
  const char* Expected;  // within the message, after "bad.img: "
  // Cases with a damaged signature name a decoder themselves, because Decode picks the format from
  // the leading bytes and would answer with its general message instead.
  TDecoder Decoder = ImageCodec::Decode;
};

// 8 bits, 3 × 2, four colours: headers end at 54, the palette at 70, the file at 78.
TBmpRecipe Base() {
  TBmpRecipe recipe;
  recipe.Width = 3;
  recipe.Height = 2;
  recipe.BitCount = 8;
  recipe.ColorsUsed = 4;
  recipe.Palette = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
  // Each row of 3 bytes is padded to 4, so the file ends at 70 + 2 * 4 = 78. The first stored row
  // holds index 2, which is the one reported once a case shrinks the palette to two colours.
  recipe.Rows = {{0, 1, 2}, {3, 2, 1}};
  return recipe;
}

// Changes the recipe before building, so the file is laid out around the odd value; Patched and
// Cut instead damage bytes that are already finished.
template <class F>
std::vector<uint8_t> Bmp(F change) {
  TBmpRecipe recipe = Base();
  change(recipe);
  return BuildBmp(recipe);
}

// The size must not exceed the current one, since resize would then add zero bytes instead of
// cutting.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// Keeps the height of 2 and the four-colour palette of Base, which the run cases count on.
// Compression 1 goes with 8 bits and 2 with 4 bits. The data is moved out inside the lambda, which
// Bmp calls once.
std::vector<uint8_t> Rle(uint32_t compression, int32_t width, std::vector<uint8_t> data) {
  return Bmp([&](TBmpRecipe& s) {
    s.Width = width;
    s.BitCount = compression == 1 ? 8 : 4;
    s.Compression = compression;
    s.Rows.clear();
    s.Data = std::move(data);
  });
}

std::vector<uint8_t> SmallPng() {
  TRawImage image;
  image.Width = 2;
  image.Height = 2;
  image.Pixels = {1, 2, 3, 4};
  return ImageCodec::EncodePng(image);
}

// The IHDR chunk's data starts at 16; its CRC follows at 29 and covers the type and data.
std::vector<uint8_t> PngWithSize(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = SmallPng();
  for (int i = 0; i < 4; ++i) {
    // PNG numbers are big-endian: 100000 is 0x000186A0 and is written as 00 01 86 A0.
    png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  // The 17 bytes are the 4 of the chunk type at 12 and the 13 of its data, ending just before the
  // CRC at 29. Without a fresh CRC the decoder could report a CRC error rather than the size, as
  // the "PNG CRC" case does on purpose.
  const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + 12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  return png;
}

// The index is not checked, so it must lie inside the bytes.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
  bytes[at] = value;
  return bytes;
}

// JPEG's frame header (SOF0) holds the height and width at 5 and 7 past its marker.
std::vector<uint8_t> JpegOfSize(uint16_t width, uint16_t height) {
  std::vector<uint8_t> jpeg = BuildJpeg(FourColourImage());
  // The bound keeps i + 8, the last byte written, inside the data. If no marker is found the
  // picture comes back unchanged, and the case using it fails as accepted.
  for (size_t i = 0; i + 9 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      // High byte first: 60000 is 0xEA60 and is written as EA 60.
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
  // GIF stores the screen size low byte first, straight after its 6-byte signature, so 60000
  // becomes 60 EA.
  gif[6] = static_cast<uint8_t>(width);
  gif[7] = static_cast<uint8_t>(width >> 8);
  gif[8] = static_cast<uint8_t>(height);
  gif[9] = static_cast<uint8_t>(height >> 8);
  return gif;
}

TEST(ImageReject, BadInputNamesTheSourceAndTheFault) {
  const std::vector<uint8_t> base = BuildBmp(Base());
  // The cuts below rely on this layout: 10 falls in the 14-byte file header, 30 in the info
  // header, 60 in the palette (54 to 70) and 77 one byte short of the end.
  ASSERT_EQ(base.size(), 78u);
  const std::vector<uint8_t> jpeg = BuildJpeg(FourColourImage());
  const std::vector<uint8_t> gif = FourColourGif();
  const std::vector<uint8_t> icon = BuildIco({{16, 16, IconBitmap(FourColourImage(), 24)}});
  const std::vector<uint8_t> pngIcon = BuildIco({{16, 16, ImageCodec::EncodePng(FourColourImage())}});
  // Run data is worked out against 3 x 2 pixels: {4, 1} is a run of 4 in a row of 3, {0, 2, 0, 3}
  // moves 3 rows on in an image of 2, and 0x35 names index 5 in a palette of 4. Mask 0x5 is
  // refused because its set bits are not adjacent.
  const std::vector<TRejectCase> cases = {
      {"empty", {}, "not a PNG, BMP, JPEG, GIF or icon image"},
      {"other format", {'I', 'I', '*', 0}, "not a PNG, BMP, JPEG, GIF or icon image"},
      {"bad magic", Patched(base, 1, 'X'), "not a BMP image", ImageCodec::DecodeBmp},
      {"cut in the file header", Cut(base, 10), "truncated header"},
      {"cut in the info header", Cut(base, 30), "truncated header"},
      {"cut in the palette", Cut(base, 60), "truncated palette"},
      {"cut in the pixels", Cut(base, 77), "truncated pixel data"},
      {"header size", Patched(base, 14, 64), "unsupported header size 64"},
      {"bit depth", Bmp([](TBmpRecipe& s) { s.BitCount = 2; }), "unsupported bit depth 2"},
      {"compression", Bmp([](TBmpRecipe& s) { s.Compression = 4; }), "unsupported compression 4"},
      {"RLE8 at 24 bits", Bmp([](TBmpRecipe& s) { s.BitCount = 24; s.Compression = 1; }),
       "unsupported compression 1 at 24 bits per pixel"},
      {"zero width", Bmp([](TBmpRecipe& s) { s.Width = 0; }), "bad width 0"},
      {"negative width", Bmp([](TBmpRecipe& s) { s.Width = -3; }), "bad width -3"},
      {"zero height", Bmp([](TBmpRecipe& s) { s.Height = 0; }), "bad height 0"},
      {"huge", Bmp([](TBmpRecipe& s) { s.Width = 100000; s.Height = 100000; s.Rows.clear(); }),
       "image too large: 100000 x 100000 pixels"},
      {"huge top-down", Bmp([](TBmpRecipe& s) { s.Width = 100000; s.Height = -100000; s.Rows.clear(); }),
       "image too large"},
      {"pixel data inside the headers", Patched(base, 10, 20), "pixel data offset 20 lies inside the headers"},
      {"colour mask", Bmp([](TBmpRecipe& s) { s.BitCount = 32; s.Compression = 3; s.Palette.clear(); s.Masks = {5, 0, 0}; }),
       "bad colour mask 0x5"},
      {"palette index", Bmp([](TBmpRecipe& s) { s.ColorsUsed = 2; s.Palette.resize(2); }),
       "palette index 2 beyond the palette of 2 colours"},
      {"RLE8 run past the row", Rle(1, 3, {4, 1, 0, 1}), "RLE data runs past the image"},
      {"RLE8 absolute past the row", Rle(1, 3, {0, 4, 1, 1, 1, 1, 0, 1}), "RLE data runs past the image"},
      {"RLE8 delta past the bottom", Rle(1, 3, {0, 2, 0, 3, 0, 1}), "RLE data runs past the image"},
      {"RLE8 line past the bottom", Rle(1, 3, {0, 0, 0, 0, 0, 0, 0, 1}), "RLE data runs past the image"},
      {"RLE8 without an end", Rle(1, 3, {3, 1, 0, 0}), "truncated pixel data"},
      {"RLE8 absolute cut short", Rle(1, 3, {0, 3, 1, 1}), "truncated pixel data"},
      {"RLE4 palette index", Rle(2, 3, {2, 0x35, 0, 1}), "palette index 5 beyond the palette of 4 colours"},
      {"PNG signature", Patched(SmallPng(), 1, 'X'), "not a PNG image", ImageCodec::DecodePng},
      {"PNG cut short", Cut(SmallPng(), 40), "truncated PNG data"},
      {"PNG CRC", Patched(SmallPng(), 17, 9), "CRC error"},
      {"PNG huge", PngWithSize(100000, 100000), "image too large: 100000 x 100000 pixels"},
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      c.Decoder(c.Bytes, "bad.img");
      // Reached only if the decoder did not throw. It is a non-fatal failure, so the remaining
      // cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const EImageError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test; the expected text may then stand anywhere in the message.
      EXPECT_EQ(message.rfind("bad.img: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.Expected), std::string::npos) << message;
    }
  }
}

}  // namespace
