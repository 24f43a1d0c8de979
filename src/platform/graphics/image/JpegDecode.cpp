#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "platform/graphics/image/ImageSupport.h"

namespace ImageCodecDetail {
namespace {

struct TJpegErrors {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX] = "";
};

void OnJpegError(j_common_ptr jpeg) {
  auto* errors = reinterpret_cast<TJpegErrors*>(jpeg->err);
  jpeg->err->format_message(jpeg, errors->Message);
  std::longjmp(errors->Jump, 1);
}

// Data that ends early is a warning to libjpeg, which would fill the rest with grey; here it
// refuses the image as any other fault. Other warnings (extra bytes between markers) leave
// an image that shows as it should.
void OnJpegMessage(j_common_ptr jpeg, int level) {
  if (level >= 0) return;
  const int code = jpeg->err->msg_code;
  if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) {
    auto* errors = reinterpret_cast<TJpegErrors*>(jpeg->err);
    std::snprintf(errors->Message, sizeof errors->Message, "truncated JPEG data");
    std::longjmp(errors->Jump, 1);
  }
}

class TJpegGuard {
 public:
  explicit TJpegGuard(jpeg_decompress_struct& jpeg) : FJpeg(jpeg) {}
  ~TJpegGuard() { jpeg_destroy_decompress(&FJpeg); }
  TJpegGuard(const TJpegGuard&) = delete;
  TJpegGuard& operator=(const TJpegGuard&) = delete;

 private:
  jpeg_decompress_struct& FJpeg;
};

// Adobe's CMYK JPEGs store the inks inverted; others as they are.
TPixel CmykToPixel(const uint8_t* cmyk, bool inverted) {
  unsigned c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
  if (!inverted) {
    c = 255 - c;
    m = 255 - m;
    y = 255 - y;
    k = 255 - k;
  }
  return (TPixel{(c * k + 127) / 255} << 16) | (TPixel{(m * k + 127) / 255} << 8) | ((y * k + 127) / 255);
}

// As with libpng, every libjpeg call that can fail runs in this frame, which the error handler
// leaves by longjmp; nothing here has a destructor. Rows go into the image's own pixels, three
// or four bytes a pixel, and are widened in place from the right.
bool ReadJpeg(jpeg_decompress_struct& jpeg, TJpegErrors& errors, const std::vector<uint8_t>& bytes,
              TRawImage& image) {
  if (setjmp(errors.Jump)) return false;
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&jpeg, TRUE);
  if (!FitsPixelLimit(jpeg.image_width, jpeg.image_height)) {
    std::snprintf(errors.Message, sizeof errors.Message, "image too large: %u x %u pixels",
                  static_cast<unsigned>(jpeg.image_width), static_cast<unsigned>(jpeg.image_height));
    return false;
  }
  // Whatever libjpeg keeps for itself (a progressive image's coefficients) stays within the
  // limit too: past it, it fails instead of growing.
  jpeg.mem->max_memory_to_use = static_cast<long>(MaxImagePixelBytes);
  const bool cmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
  jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&jpeg);
  const size_t width = jpeg.output_width;
  image.Width = static_cast<int>(jpeg.output_width);
  image.Height = static_cast<int>(jpeg.output_height);
  image.Pixels.resize(width * jpeg.output_height);
  while (jpeg.output_scanline < jpeg.output_height) {
    auto* row = reinterpret_cast<uint8_t*>(image.Pixels.data() + width * jpeg.output_scanline);
    JSAMPROW rows[1] = {row};
    jpeg_read_scanlines(&jpeg, rows, 1);
    TPixel* pixels = reinterpret_cast<TPixel*>(row);
    for (size_t x = width; x-- > 0;) {
      const uint8_t* p = row + x * (cmyk ? 4 : 3);
      pixels[x] = cmyk ? CmykToPixel(p, jpeg.saw_Adobe_marker) : (TPixel{p[0]} << 16) | (TPixel{p[1]} << 8) | p[2];
    }
  }
  jpeg_finish_decompress(&jpeg);
  return true;
}

}  // namespace
}  // namespace ImageCodecDetail

namespace ImageCodec {

TRawImage DecodeJpeg(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  using namespace ImageCodecDetail;
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) Fail(source, "not a JPEG image");
  // Zeroed, so that the guard's destroy does nothing when creation itself fails.
  jpeg_decompress_struct jpeg{};
  TJpegErrors errors;
  jpeg.err = jpeg_std_error(&errors.Manager);
  errors.Manager.error_exit = OnJpegError;
  errors.Manager.emit_message = OnJpegMessage;
  TJpegGuard guard(jpeg);
  TRawImage image;
  if (!ReadJpeg(jpeg, errors, bytes, image)) Fail(source, errors.Message);
  return image;
}

}  // namespace ImageCodec
