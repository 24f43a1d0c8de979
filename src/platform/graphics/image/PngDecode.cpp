#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/graphics/image/ImageSupport.h"
#include "platform/graphics/image/PngErrors.h"

namespace ImageCodecDetail {
namespace {

struct TPngInput : TPngFailure {
  const uint8_t* Data = nullptr;
  size_t Size = 0;
  size_t Pos = 0;
};

void ReadPngData(png_structp png, png_bytep out, size_t length) {
  auto* input = static_cast<TPngInput*>(png_get_io_ptr(png));
  // Pos never exceeds Size, so the subtraction cannot wrap; png_error does not return, so nothing
  // is copied from a short input.
  if (input->Size - input->Pos < length) png_error(png, "truncated PNG data");
  std::memcpy(out, input->Data + input->Pos, length);
  input->Pos += length;
}

// Frees the libpng structs on every way out of DecodePng, exceptions included; info may be null.
class TPngReadGuard {
 public:
  TPngReadGuard(png_structp png, png_infop info) : FPng(png), FInfo(info) {}
  ~TPngReadGuard() { png_destroy_read_struct(&FPng, FInfo ? &FInfo : nullptr, nullptr); }
  TPngReadGuard(const TPngReadGuard&) = delete;
  TPngReadGuard& operator=(const TPngReadGuard&) = delete;

 private:
  png_structp FPng;
  png_infop FInfo;
};

// Every libpng call that can fail runs here: a libpng error comes back to the setjmp through
// longjmp, so this frame creates no object with a destructor. The image is filled with bytes
// R, G, B, alpha or pad per pixel; the caller turns them into pixels.
bool ReadPng(png_structp png, png_infop info, TPngInput& input, TRawImage& image, bool& hasAlpha) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &input, ReadPngData);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!FitsPixelLimit(width, height)) {
    std::snprintf(input.Message, sizeof input.Message, "image too large: %u x %u pixels",
                  static_cast<unsigned>(width), static_cast<unsigned>(height));
    return false;
  }
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // Only images without alpha get the pad byte; with alpha that byte is alpha.
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // A palette or grey image with tRNS has become one with alpha through the expansion.
  hasAlpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  if (png_get_rowbytes(png, info) != rowBytes) {
    std::snprintf(input.Message, sizeof input.Message, "unsupported PNG pixel layout");
    return false;
  }
  image.Width = static_cast<int>(width);
  image.Height = static_cast<int>(height);
  image.Pixels.resize(static_cast<size_t>(width) * height);
  auto* base = reinterpret_cast<png_bytep>(image.Pixels.data());
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, base + y * rowBytes, nullptr);
  return true;
}

}  // namespace
}  // namespace ImageCodecDetail

namespace ImageCodec {

TRawImage DecodePng(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  using namespace ImageCodecDetail;
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) Fail(source, "not a PNG image");
  TPngInput input;
  input.Data = bytes.data();
  input.Size = bytes.size();
  TPngFailure* failure = &input;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, failure, OnPngError, OnPngWarning);
  if (!png) Fail(source, "cannot start the PNG decoder");
  png_infop info = png_create_info_struct(png);
  TPngReadGuard guard(png, info);
  if (!info) Fail(source, "cannot start the PNG decoder");

  TRawImage image;
  bool hasAlpha = false;
  if (!ReadPng(png, info, input, image, hasAlpha)) Fail(source, input.Message);
  if (hasAlpha) image.Alpha.resize(image.Pixels.size());
  for (size_t i = 0; i < image.Pixels.size(); ++i) {
    uint8_t rgba[4];
    std::memcpy(rgba, &image.Pixels[i], 4);
    image.Pixels[i] = (TPixel{rgba[0]} << 16) | (TPixel{rgba[1]} << 8) | rgba[2];
    if (hasAlpha) image.Alpha[i] = rgba[3];
  }
  DropOpaqueAlpha(image);
  return image;
}

}  // namespace ImageCodec
