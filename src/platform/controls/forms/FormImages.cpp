#include "platform/controls/forms/FormImages.h"

#include <stdexcept>

#include <halvane/graphics/ImageCodec.h>

namespace {

uint32_t ReadLength(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
         static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void AppendLength(std::vector<uint8_t>& out, size_t length) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(length >> shift));
}

}  // namespace

TImageData DecodeImageData(const std::vector<uint8_t>& bytes, bool withClassName) {
  TImageData result;
  size_t at = 0;
  AnsiString className = "TBitmap";
  if (withClassName) {
    if (bytes.empty() || bytes.size() < 1u + bytes[0]) {
      result.Error = "the picture's class name is cut short";
      return result;
    }
    className.assign(bytes.begin() + 1, bytes.begin() + 1 + bytes[0]);
    at = 1u + bytes[0];
  }
  // The byte count is what the layout prescribes; a bare BMP, as the oldest files hold, is read
  // as well.
  if (bytes.size() - at >= 4 && ReadLength(bytes, at) == bytes.size() - at - 4) {
    at += 4;
  } else if (!(bytes.size() - at >= 2 && bytes[at] == 'B' && bytes[at + 1] == 'M')) {
    result.Error = "the byte count in front of the image does not match its data";
    return result;
  }
  auto bitmap = std::make_unique<TBitmap>();
  if (at < bytes.size()) {
    const std::vector<uint8_t> image(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    try {
      bitmap->LoadFromBytes(image, "image");
    } catch (const EImageError& error) {
      // Only data in no format the decoders know makes the class the fault; an image they know
      // that is damaged or too large says so whatever class holds it.
      result.UnknownClass = className != "TBitmap" && ImageCodec::DetectFormat(image) == ImageCodec::TImageFormat::Unknown;
      // The decoder names its source first; here the property name stands in front instead.
      const AnsiString what = error.what();
      const AnsiString message = what.rfind("image: ", 0) == 0 ? what.substr(7) : what;
      result.Error = result.UnknownClass ? "a " + className + " picture cannot be read here" : message;
      return result;
    } catch (const std::length_error& error) {
      result.Error = error.what();
      return result;
    }
  }
  result.Bitmap = std::move(bitmap);
  return result;
}

std::vector<uint8_t> EncodeImageData(const TBitmap& bitmap, bool withClassName) {
  std::vector<uint8_t> out;
  if (withClassName) {
    static const AnsiString ClassName = "TBitmap";
    out.push_back(static_cast<uint8_t>(ClassName.size()));
    out.insert(out.end(), ClassName.begin(), ClassName.end());
  }
  const std::vector<uint8_t> bmp = bitmap.SaveToBmpBytes();
  AppendLength(out, bmp.size());
  out.insert(out.end(), bmp.begin(), bmp.end());
  return out;
}
