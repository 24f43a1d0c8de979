#pragma once

#include <cstdint>

#include <halvane/graphics/ImageCodec.h>

namespace ImageCodecDetail {

// Throws EImageError "SOURCE: WHAT".
[[noreturn]] void Fail(const AnsiString& source, const AnsiString& what);

// An opacity plane that is opaque everywhere says nothing: it goes, and the image draws as one
// without.
void DropOpaqueAlpha(TRawImage& image);

// EImageError unless the image has pixels, all of them, and within the limit.
void CheckEncodable(const TRawImage& image);

}  // namespace ImageCodecDetail
