#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

// Decoded images as plain top-down rows of 0x00RRGGBB pixels, with an opacity plane when the
// image has transparent or partly transparent pixels.
struct TRawImage {
  int Width = 0;               // in pixels
  int Height = 0;              // in pixels
  std::vector<TPixel> Pixels;  // Width * Height, row 0 at the top
  std::vector<uint8_t> Alpha;  // empty, or one value a pixel in the same order: 0 clear, 255 opaque
};

// Every failure names the source (a file name, or a description such as "Bitmap.Data") and what
// is wrong: "icon.bmp: truncated pixel data", "x.tif: not a PNG, BMP, JPEG, GIF or icon image".
class EImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most pixel memory an image may take (256 MiB, 8192 x 8192 pixels), so that no file can
// make the library allocate beyond what a picture needs.
constexpr uint64_t MaxImagePixelBytes = 256ull * 1024 * 1024;

// False when width x height 32-bit pixels would pass MaxImagePixelBytes. Both factors are
// below 2^32, so the 64-bit product cannot overflow whatever a file's header claims.
inline bool FitsPixelLimit(uint32_t width, uint32_t height) {
  return uint64_t{width} * height * sizeof(TPixel) <= MaxImagePixelBytes;
}

namespace ImageCodec {

// Every decoder checks the image's size against the limit before it allocates the image, and
// refuses data that ends early. Decoded images have an opacity plane only where some pixel is
// not opaque.

// BMP: 1, 4, 8, 16, 24 and 32 bits per pixel; bottom-up and top-down; uncompressed, bit
// fields, RLE4 and RLE8 (pixels that the runs skip are black). The alpha of 32 bits (or of an
// alpha mask) is kept when some pixel's is not zero; all zero, the writer knew no alpha.
TRawImage DecodeBmp(const std::vector<uint8_t>& bytes, const AnsiString& source);
// A 24-bit bottom-up BMP file (32 bits with a V4 header when the image has opacity), or 4-bit
// with a palette when `fourBit` (16 colours at most). The encoders throw EImageError for an
// empty image or, at 4 bits, one of more colours.
std::vector<uint8_t> EncodeBmp(const TRawImage& image, bool fourBit = false);
//@{
// PNG of any colour type and depth, reduced to 8-bit RGB with its alpha or tRNS as opacity.
// Writes 8-bit RGB, or RGBA with opacity.
TRawImage DecodePng(const std::vector<uint8_t>& bytes, const AnsiString& source);
std::vector<uint8_t> EncodePng(const TRawImage& image);
//@}
// The PNG of an opaque image held elsewhere: `height` rows of `width` pixels one after the other,
// as a bitmap keeps them, written without a copy; EImageError as above.
std::vector<uint8_t> EncodePng(const TPixel* pixels, int width, int height);
// JPEG through libjpeg: grey, colour and CMYK.
TRawImage DecodeJpeg(const std::vector<uint8_t>& bytes, const AnsiString& source);
// GIF through giflib: the first frame on its logical screen, clear around the frame and where
// it has its transparent index.
TRawImage DecodeGif(const std::vector<uint8_t>& bytes, const AnsiString& source);
// ICO (and CUR): every image in the directory's order, PNG or bitmap; a bitmap's opacity comes
// from its 32-bit alpha, or else from its AND mask.
std::vector<TRawImage> DecodeIco(const std::vector<uint8_t>& bytes, const AnsiString& source);
// An icon of one image, held as a PNG.
std::vector<uint8_t> EncodeIco(const TRawImage& image);

// The kinds of image file read here; Unknown for anything else.
enum class TImageFormat : uint8_t { Unknown, Bmp, Png, Jpeg, Gif, Ico };
// By the first bytes: "BM", the PNG signature, FF D8 FF, "GIF8", an icon directory.
TImageFormat DetectFormat(const std::vector<uint8_t>& bytes);

// By content: a BMP, PNG, JPEG, GIF, or the largest image of an icon.
TRawImage Decode(const std::vector<uint8_t>& bytes, const AnsiString& source);

//@{
// Whole files; a failure is an EImageError naming the file. WriteFile goes through a temporary
// file in the same folder, renamed over the target, so a failed write leaves an existing file as
// it was.
std::vector<uint8_t> ReadFile(const AnsiString& path);
void WriteFile(const AnsiString& path, const std::vector<uint8_t>& bytes);
//@}

}  // namespace ImageCodec
