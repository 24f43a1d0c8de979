#pragma once

#include <cstdint>

#include "platform/graphics/ImageCodec.h"

namespace ImageCodecDetail {

// Throws EImageError "SOURCE: WHAT".
[[noreturn]] void Fail(const AnsiString& source, const AnsiString& what);

// False when width × height 32-bit pixels would pass MaxImagePixelBytes. Both factors are
// below 2^32, so the 64-bit product cannot overflow whatever a header claims.
bool FitsPixelLimit(uint32_t width, uint32_t height);

// EImageError unless the image has pixels, all of them, and within the limit.
void CheckEncodable(const TRawImage& image);

}  // namespace ImageCodecDetail
