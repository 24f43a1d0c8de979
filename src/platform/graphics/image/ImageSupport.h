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
// EImageError unless an image of that size has pixels and is within the limit.
void CheckEncodableSize(int width, int height);

// The PNG of `height` rows of `width` pixels, one after the other, with one opacity value a pixel
// when `alpha` is given; the size must have passed CheckEncodableSize.
std::vector<uint8_t> WritePng(const TPixel* pixels, const uint8_t* alpha, int width, int height);

}  // namespace ImageCodecDetail
