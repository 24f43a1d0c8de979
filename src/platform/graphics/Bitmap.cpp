/*
 * Keeps a bitmap's pixels either stored one by one or, while they all share one colour, as that
 * colour alone with a flag. Reading through Pixels or ScanLine needs the stored form, so
 * StorePixels fills it in on demand, even for a const bitmap, while resizing, solid fills and
 * assignment try to stay deferred. An optional opacity plane travels beside the pixels. Changes of
 * content raise a revision number, and resizing, assigning and loading also call OnChange.
 */
#include <halvane/graphics/Bitmap.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/ImageCodec.h>

namespace {

constexpr TPixel WhitePixel = 0x00FFFFFF;

// The length is tested first because the subtraction is unsigned: for a path of one character, 1 -
// 4 would wrap to a huge offset and substr would throw.
bool HasPngExtension(const AnsiString& path) {
  constexpr std::string_view Extension = ".png";
  return path.size() >= Extension.size() &&
         SameText(std::string_view(path).substr(path.size() - Extension.size()), Extension);
}

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::~TBitmap() = default;

// Negative sizes count as 0, and an unchanged size returns without raising the revision or calling
// OnChange. The limit is checked before any member changes, so a refused size leaves the bitmap as
// it was.
void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;
  if (!FitsPixelLimit(static_cast<uint32_t>(width), static_cast<uint32_t>(height)))
    throw std::length_error("bitmap size " + std::to_string(width) + " x " +
                            std::to_string(height) + " exceeds the limit of " +
                            std::to_string(MaxImagePixelBytes >> 20) + " MiB of pixels");
  const int keepWidth = std::min(width, FWidth);
  // With no width in common no row is copied, so ScanLine and AlphaLine are never asked for rows
  // of an empty bitmap.
  const int keepHeight = keepWidth > 0 ? std::min(height, FHeight) : 0;
  // The pixels that appear are white: a bitmap of another colour stores the ones it keeps first.
  if (FPixelsDeferred && FDeferredPixel != WhitePixel) {
    // StorePixels works from FWidth and FHeight, so it has to run while they still hold the old
    // size.
    if (keepHeight > 0)
      StorePixels();
    else
      FPixelsDeferred = false;
  }
  std::vector<uint8_t> alpha;
  if (HasAlpha()) {
    // Pixels that appear are opaque. A size of zero leaves this vector empty, which drops the
    // plane.
    alpha.assign(static_cast<size_t>(width) * height, 255);
    for (int y = 0; y < keepHeight; ++y)
      std::memcpy(alpha.data() + static_cast<size_t>(y) * width, AlphaLine(y), keepWidth);
  }
  if (FPixels.empty()) {
    // Nothing stored: the pixels were white and stay so.
    FPixelsDeferred = width > 0 && height > 0;
    FDeferredPixel = WhitePixel;
  } else {
    TPixelStore pixels(static_cast<size_t>(width) * height, WhitePixel);
    // Rows are copied singly because their offsets shift with the width: going from 4 x 3 to 6 x
    // 2, row 1 moves from offset 4 to offset 6 and its last two pixels stay white.
    for (int y = 0; y < keepHeight; ++y)
      std::memcpy(pixels.data() + static_cast<size_t>(y) * width, ScanLine(y),
                  keepWidth * sizeof(TPixel));
    FPixels.swap(pixels);
  }
  FAlpha.swap(alpha);
  FWidth = width;
  FHeight = height;
  Changed();
}

// Leaves the revision alone, since the bitmap looks the same before and after.
void TBitmap::StorePixels() const {
  FPixels.assign(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight), FDeferredPixel);
  FPixelsDeferred = false;
}

// The opacity plane is kept, and OnChange is not called. An empty bitmap is not marked deferred,
// having no pixels to fill in later.
void TBitmap::SetSolid(TPixel value) {
  ++FRevision;
  FPixels.clear();
  FPixelsDeferred = !Empty();
  FDeferredPixel = value;
}

// Skips writing the deferred colour, which is then forgotten, so the caller must set every pixel
// of the result.
TPixel* TBitmap::PixelsForOverwrite() {
  ++FRevision;
  if (FPixelsDeferred) {
    FPixels.resize(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight));
    FPixelsDeferred = false;
  }
  return FPixels.data();
}

// An empty vector removes the plane; otherwise there must be one value for each pixel, row by row.
void TBitmap::SetAlpha(std::vector<uint8_t> alpha) {
  const size_t count = static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight);
  if (!alpha.empty() && alpha.size() != count)
    throw std::invalid_argument("an opacity plane of " + std::to_string(alpha.size()) + " values for " +
                                std::to_string(count) + " pixels");
  FAlpha = std::move(alpha);
  ++FRevision;
}

TCanvas& TBitmap::Canvas() {
  if (!FCanvas) FCanvas = std::make_unique<TCanvas>(*this);
  return *FCanvas;
}

// Without a fixed colour this reads the first pixel of the bottom row at each call, so the answer
// follows later drawing.
TColor TBitmap::TransparentColor() const {
  if (FTransparentMode == tmFixed && FTransparentColor != clDefault) return FTransparentColor;
  if (Empty()) return clWhite;
  return PixelToRGB(ScanLine(FHeight - 1)[0]);
}

void TBitmap::SetTransparentColor(TColor value) {
  FTransparentColor = value;
  FTransparentMode = value == clDefault ? tmAuto : tmFixed;
}

std::unique_ptr<TBitmap> TBitmap::MaskHandle() const {
  auto mask = std::make_unique<TBitmap>(FWidth, FHeight);
  const TPixel transparent = ColorToPixel(TransparentColor());
  // Pixels() has to come before FPixels.size() below: a deferred bitmap's store is empty and the
  // loop would run zero times.
  const TPixel* source = Pixels();
  TPixel* dest = mask->Pixels();
  for (size_t i = 0, n = FPixels.size(); i < n; ++i)
    dest[i] = (source[i] & WhitePixel) == transparent ? WhitePixel : 0;
  return mask;
}

// nullptr empties the bitmap, and assigning it to itself only signals a change. Both copies are
// made before any member is touched, so a failed allocation leaves the old image whole. A deferred
// source stays deferred here, costing no pixel memory.
void TBitmap::Assign(const TBitmap* source) {
  if (source != this) {
    TPixelStore pixels = source ? source->FPixels : TPixelStore();
    std::vector<uint8_t> alpha = source ? source->FAlpha : std::vector<uint8_t>();
    FPixels.swap(pixels);
    FPixelsDeferred = source && source->FPixelsDeferred;
    FDeferredPixel = source ? source->FDeferredPixel : WhitePixel;
    FAlpha.swap(alpha);
    FWidth = source ? source->FWidth : 0;
    FHeight = source ? source->FHeight : 0;
    FTransparentColor = source ? source->FTransparentColor : clDefault;
    FTransparentMode = source ? source->FTransparentMode : tmAuto;
  }
  Changed();
}

bool TBitmap::SamePixels(const TBitmap& other) const {
  if (FWidth != other.FWidth || FHeight != other.FHeight) return false;
  // Both sides are stored first so that a deferred colour equals the same colour held pixel by
  // pixel. Opacity is compared as held: no plane differs from a plane of 255s.
  Pixels();
  other.Pixels();
  return FPixels == other.FPixels && FAlpha == other.FAlpha;
}

void TBitmap::LoadFromFile(const AnsiString& path) {
  Adopt(ImageCodec::Decode(ImageCodec::ReadFile(path), path), path);
}

void TBitmap::LoadFromBytes(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  Adopt(ImageCodec::Decode(bytes, source), source);
}

void TBitmap::SaveToFile(const AnsiString& path) const {
  const TRawImage image = ToRawImage();
  ImageCodec::WriteFile(path, HasPngExtension(path) ? ImageCodec::EncodePng(image)
                                                    : ImageCodec::EncodeBmp(image));
}

std::vector<uint8_t> TBitmap::SaveToBmpBytes() const { return ImageCodec::EncodeBmp(ToRawImage()); }

// Everything is checked before the first member changes. Negative sizes are refused first, as the
// casts would turn them into huge counts. The transparent colour goes back to automatic, so one
// set for the former image does not carry over.
void TBitmap::Adopt(TRawImage&& image, const AnsiString& source) {
  if (image.Width < 0 || image.Height < 0 ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) ||
      (!image.Alpha.empty() && image.Alpha.size() != image.Pixels.size()))
    throw EImageError(source + ": decoded image does not match its size");
  FPixels.assign(image.Pixels.begin(), image.Pixels.end());
  FPixelsDeferred = false;
  FAlpha = std::move(image.Alpha);
  FWidth = image.Width;
  FHeight = image.Height;
  FTransparentColor = clDefault;
  FTransparentMode = tmAuto;
  Changed();
}

TRawImage TBitmap::ToRawImage() const {
  TRawImage image;
  image.Width = FWidth;
  image.Height = FHeight;
  image.Pixels.assign(Pixels(), Pixels() + static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight));
  image.Alpha = FAlpha;
  return image;
}

void TBitmap::Changed() {
  // Raised before the call, so a handler that reads the revision sees the new one.
  ++FRevision;
  if (OnChange) OnChange();
}
