#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

class TCanvas;
struct TRawImage;

// How the transparent colour is chosen: tmAuto takes the bottom-left pixel's, tmFixed the one
// the application set.
enum TTransparentMode : uint8_t { tmAuto, tmFixed };

// A 32-bit image in plain memory: rows top-down, Width() pixels a row, 0x00RRGGBB. An image
// decoded with transparency (a PNG, GIF or icon, a 32-bit BMP whose alpha is in use) also holds
// an opacity plane, one byte a pixel, which drawing by alpha reads; the canvas leaves it alone.
class TBitmap {
 public:
  TBitmap();
  // width x height opaque white pixels (negative sizes count as 0), refused as SetSize refuses.
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  //@{
  // The size in pixels; 0 x 0 for a new bitmap.
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  //@}
  //@{
  // Resizing keeps the top-left part of the image; pixels that appear are opaque white. Negative sizes
  // count as 0. A size of more than MaxImagePixelBytes of pixels is refused with
  // std::length_error and leaves the bitmap as it was.
  void SetWidth(int value) { SetSize(value, FHeight); }
  void SetHeight(int value) { SetSize(FWidth, value); }
  void SetSize(int width, int height);
  //@}
  // True when the bitmap holds no pixel (its width or its height is 0).
  bool Empty() const { return FWidth == 0 || FHeight == 0; }

  // Created on first use; it lives as long as the bitmap.
  TCanvas& Canvas();

  //@{
  // Row y, 0 at the top, with Width() pixels; y is not checked, it must be below Height().
  TPixel* ScanLine(int y) { return Pixels() + static_cast<size_t>(y) * FWidth; }
  const TPixel* ScanLine(int y) const { return Pixels() + static_cast<size_t>(y) * FWidth; }
  //@}
  //@{
  // Every row in turn from the top, Width() * Height() pixels (nullptr when empty).
  TPixel* Pixels() {
    ++FRevision;
    if (FPixelsDeferred) StorePixels();
    return FPixels.data();
  }
  const TPixel* Pixels() const {
    if (FPixelsDeferred) StorePixels();
    return FPixels.data();
  }
  //@}
  // The pixels for a caller about to write every one of them: a bitmap whose pixels are not
  // stored yet gets its storage without the white that nobody would see.
  TPixel* PixelsForOverwrite();
  // Every pixel becomes value, stored only when first read or drawn on, as a new bitmap's white
  // is: a picture of one colour holds that colour instead of its pixels. The opacity plane is
  // left as it is.
  void SetSolid(TPixel value);
  // True, with their value, when the pixels are not stored and so all hold one value.
  bool Solid(TPixel& value) const {
    value = FDeferredPixel;
    return FPixelsDeferred;
  }

  // A count that moves at every way in to the pixels that could change them (the writable
  // Pixels and ScanLine, PixelsForOverwrite, the canvas, SetSize, SetAlpha, Assign, a load):
  // while it stays, the pixels are those it was read with.
  uint64_t Revision() const { return FRevision; }

  // True when the bitmap holds an opacity plane.
  bool HasAlpha() const { return !FAlpha.empty(); }
  // Row y of the opacity plane, Width() values from 0 (clear) to 255 (opaque); only with HasAlpha.
  const uint8_t* AlphaLine(int y) const { return FAlpha.data() + static_cast<size_t>(y) * FWidth; }
  // One opacity value a pixel (Width() * Height()), or none to draw opaque; std::invalid_argument
  // for a plane of another size.
  void SetAlpha(std::vector<uint8_t> alpha);

  //@{
  // The bottom-left pixel's colour (clWhite for an empty bitmap) unless the application fixed
  // one (which sets tmFixed); clDefault as the fixed colour goes back to tmAuto.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor value);
  //@}
  //@{
  // Whether TransparentColor is the bottom-left pixel's (tmAuto, the default) or the fixed one;
  // switching keeps the fixed colour for a switch back.
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode value) { FTransparentMode = value; }
  //@}

  // The transparency mask: a bitmap of the same size, white (0x00FFFFFF) where the pixel has
  // the transparent colour, black elsewhere.
  std::unique_ptr<TBitmap> MaskHandle() const;

  // Copies size, pixels, opacity and transparency settings; nullptr empties this bitmap.
  void Assign(const TBitmap* source);
  // True when both have the same size, pixels and opacity plane (transparency settings aside).
  bool SamePixels(const TBitmap& other) const;

  //@{
  // Loading decodes first, so a failure (EImageError) leaves the bitmap as it was; a loaded
  // image has tmAuto transparency. LoadFromBytes reads an image file held in memory, named
  // source in error messages.
  void LoadFromFile(const AnsiString& path);
  void LoadFromBytes(const std::vector<uint8_t>& bytes, const AnsiString& source);
  //@}
  // By extension: ".png" (any case) writes PNG, anything else a BMP: 24 bits, or 32 with its
  // alpha when the image has an opacity plane.
  void SaveToFile(const AnsiString& path) const;
  // The BMP file SaveToFile writes for a name without ".png", in memory.
  std::vector<uint8_t> SaveToBmpBytes() const;
  // A copy of the size, pixels and opacity plane.
  TRawImage ToRawImage() const;
  // Takes a decoded image, as a load does.
  void Adopt(TRawImage&& image, const AnsiString& source);

  // Called after Assign, a load and a SetSize that changed the size, so that an owner (an image
  // control) can repaint.
  std::function<void()> OnChange;

 private:
  void Changed();
  void StorePixels() const;

  int FWidth = 0;
  int FHeight = 0;
  // A bitmap sized from nothing is all white (and one given SetSolid all of its value), and its
  // pixels are stored only when first read or drawn: a buffer sized when its control is made and resized before its first paint would
  // otherwise fill memory that nothing ever reads.
  // New elements are left uninitialised: every way in writes them before they are read.
  template <typename T>
  struct TUninitialisedAllocator : std::allocator<T> {
    // A new allocator, as std::allocator makes one.
    TUninitialisedAllocator() = default;
    // The same allocator for another element type.
    template <typename U>
    TUninitialisedAllocator(const TUninitialisedAllocator<U>&) noexcept {}
    // Default-initialises: a pixel keeps whatever the memory held.
    template <typename U>
    void construct(U* at) noexcept {
      ::new (static_cast<void*>(at)) U;
    }
    // Constructs from the arguments, as std::allocator does.
    template <typename U, typename... TArgs>
    void construct(U* at, TArgs&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<TArgs>(args)...);
    }
  };
  using TPixelStore = std::vector<TPixel, TUninitialisedAllocator<TPixel>>;

  mutable TPixelStore FPixels;
  mutable bool FPixelsDeferred = false;
  uint64_t FRevision = 0;
  // What every pixel holds while they are deferred: white but after SetSolid.
  TPixel FDeferredPixel = 0x00FFFFFF;
  std::vector<uint8_t> FAlpha;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
  std::unique_ptr<TCanvas> FCanvas;
};
