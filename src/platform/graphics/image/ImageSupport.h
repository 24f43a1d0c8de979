#pragma once

#include <cstdint>

#include <halvane/graphics/ImageCodec.h>

namespace ImageCodecDetail {

// Throws EImageError "SOURCE: WHAT".
[[noreturn]] void Fail(const AnsiString& source, const AnsiString& what);

// EImageError unless the image has pixels, all of them, and within the limit.
void CheckEncodable(const TRawImage& image);

}  // namespace ImageCodecDetail
