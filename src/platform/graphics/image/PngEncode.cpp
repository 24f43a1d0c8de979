#include <png.h>

#include <csetjmp>
#include <new>

#include "platform/graphics/image/ImageSupport.h"
#include "platform/graphics/image/PngErrors.h"

namespace ImageCodecDetail {
namespace {

struct TPngOutput : TPngFailure {
  std::vector<uint8_t>* Bytes = nullptr;
};

void WritePngData(png_structp png, png_bytep data, size_t length) {
  auto* output = static_cast<TPngOutput*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    output->Bytes->insert(output->Bytes->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  // Outside the handler: longjmp must not leave a catch block.
  if (!stored) png_error(png, "out of memory");
}

void FlushPngData(png_structp) {}

class TPngWriteGuard {
 public:
  TPngWriteGuard(png_structp png, png_infop info) : FPng(png), FInfo(info) {}
  ~TPngWriteGuard() { png_destroy_write_struct(&FPng, FInfo ? &FInfo : nullptr); }
  TPngWriteGuard(const TPngWriteGuard&) = delete;
  TPngWriteGuard& operator=(const TPngWriteGuard&) = delete;

 private:
  png_structp FPng;
  png_infop FInfo;
};

// As the reader: libpng errors longjmp back here, so nothing with a destructor lives in this frame.
bool WritePng(png_structp png, png_infop info, const TRawImage& image, uint8_t* row, TPngOutput& output) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &output, WritePngData, FlushPngData);
  // Pictures of controls are mostly flat runs: zlib's fastest level without a row filter writes
  // them several times faster than the defaults, at little more size (still lossless).
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  const bool alpha = !image.Alpha.empty();
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width), static_cast<png_uint_32>(image.Height), 8,
               alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const size_t width = static_cast<size_t>(image.Width);
  const size_t channels = alpha ? 4 : 3;
  for (size_t y = 0; y < static_cast<size_t>(image.Height); ++y) {
    const TPixel* src = image.Pixels.data() + y * width;
    for (size_t x = 0; x < width; ++x) {
      uint8_t* out = row + channels * x;
      out[0] = static_cast<uint8_t>(src[x] >> 16);
      out[1] = static_cast<uint8_t>(src[x] >> 8);
      out[2] = static_cast<uint8_t>(src[x]);
      if (alpha) out[3] = image.Alpha[y * width + x];
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace
}  // namespace ImageCodecDetail

namespace ImageCodec {

std::vector<uint8_t> EncodePng(const TRawImage& image) {
  using namespace ImageCodecDetail;
  CheckEncodable(image);
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> row(static_cast<size_t>(image.Width) * 4);
  TPngOutput output;
  output.Bytes = &bytes;
  TPngFailure* failure = &output;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, failure, OnPngError, OnPngWarning);
  if (!png) throw EImageError("cannot start the PNG encoder");
  png_infop info = png_create_info_struct(png);
  TPngWriteGuard guard(png, info);
  if (!info) throw EImageError("cannot start the PNG encoder");
  if (!WritePng(png, info, image, row.data(), output))
    throw EImageError(AnsiString("cannot encode PNG: ") + output.Message);
  return bytes;
}

}  // namespace ImageCodec
