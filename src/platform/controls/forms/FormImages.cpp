/*
 * Turns the picture bytes of form files into bitmaps or undecoded streams, and back into bytes.
 * Both readers first take the optional class name, then accept a byte count only if it equals
 * exactly what follows it, and otherwise look for an image that starts at once. DecodeImageData
 * goes on to decode the pixels, while ReadPictureData stops at the layout and records whether a
 * count was there, which WritePictureData needs to repeat that layout. The readers report bad
 * input through Error instead of throwing for it.
 */
#include "platform/controls/forms/FormImages.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <halvane/graphics/ImageCodec.h>

namespace {

// The caller makes sure that four bytes stand at the position. The bytes 2C 01 00 00 give 0x2C +
// (1 << 8) = 300.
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
  // Without a class name this default stays, so a failure to decode is then never put down to an
  // unknown class.
  AnsiString className = "TBitmap";
  if (withClassName) {
    // The first byte is the name's length: 7 for "TBitmap", so at least 8 bytes must be there.
    // This also keeps the later subtractions of at from wrapping below zero.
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
  // A count of zero with nothing after it skips the decoding and yields a new, empty bitmap
  // without an error.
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
      // Position 0 makes rfind a test for the prefix alone; 7 is the length of "image: ", the
      // source name passed to LoadFromBytes.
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

TPictureData ReadPictureData(const std::vector<uint8_t>& bytes, bool withClassName) {
  TPictureData result;
  size_t at = 0;
  // Data without a class name is an icon's here, so the class check below and the writer see
  // TIcon.
  if (!withClassName) result.Stream.ClassName = "TIcon";
  if (withClassName) {
    if (bytes.empty() || bytes.size() < 1u + bytes[0]) {
      result.Error = "the picture's class name is cut short";
      return result;
    }
    result.Stream.ClassName.assign(bytes.begin() + 1, bytes.begin() + 1 + bytes[0]);
    at = 1u + bytes[0];
  }
  if (!PictureClassNamed(result.Stream.ClassName)) {
    result.UnknownClass = true;
    result.Error = "a " + result.Stream.ClassName + " picture cannot be read here";
    return result;
  }
  const size_t left = bytes.size() - at;
  const auto payload = bytes.begin() + static_cast<std::ptrdiff_t>(at);
  if (left >= 4 && ReadLength(bytes, at) == left - 4) {
    // With 10 bytes left, only a count of 6 leads here. The count itself is dropped from Bytes and
    // remembered as a flag.
    result.Stream.Counted = true;
    result.Stream.Bytes.assign(payload + 4, bytes.end());
  } else if (ImageCodec::DetectFormat(std::vector<uint8_t>(payload, payload + std::min<size_t>(left, 8))) !=
             ImageCodec::TImageFormat::Unknown) {
    // At most eight leading bytes are copied for the format test; the whole payload is copied only
    // once it passes.
    result.Stream.Bytes.assign(payload, bytes.end());
  } else if (left >= 4 && ReadLength(bytes, at) > left - 4) {
    // A count of 20 with 10 bytes left is reported as 20 announced and 6 following.
    result.Error = "truncated: the byte count announces " + std::to_string(ReadLength(bytes, at)) +
                   " bytes of image, " + std::to_string(left - 4) + " follow";
  } else {
    // Reached when fewer than four bytes are left or the count is smaller than the data behind it.
    result.Error = "the byte count in front of the image does not match its data";
  }
  return result;
}

std::vector<uint8_t> WritePictureData(const TPicture& picture, bool withClassName) {
  const std::optional<TPictureStream>& stream = picture.Stream();
  // Without a class name in the output, a reader takes the data for an icon, so a stream of
  // another class is not passed through.
  const bool kept = stream && (withClassName || picture.Class() == TPictureClass::Icon);
  std::vector<uint8_t> out;
  if (withClassName) {
    const AnsiString className = kept ? stream->ClassName : AnsiString("TBitmap");
    out.push_back(static_cast<uint8_t>(className.size()));
    out.insert(out.end(), className.begin(), className.end());
  }
  if (kept) {
    if (stream->Counted) AppendLength(out, stream->Bytes.size());
    out.insert(out.end(), stream->Bytes.begin(), stream->Bytes.end());
    return out;
  }
  // An icon without a stream of its own has been given a bitmap: it is written as an icon of it.
  const std::vector<uint8_t> data = withClassName ? picture.Graphic().SaveToBmpBytes()
                                                  : ImageCodec::EncodeIco(picture.Graphic().ToRawImage());
  // The new BMP gets a count in front, the new icon none; ReadPictureData recognises the latter by
  // its format.
  if (withClassName) AppendLength(out, data.size());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}
