/*
 * Expands the run-length commands of a BMP into one TPixel per image position. DecodeBmpRle checks
 * where the pixel data starts, then a decoder made for that one call reads two-byte commands until
 * the end marker. A read cursor over the input and the output position (FX, FY) advance together.
 * Need guards the first and Span the second, so they run before the bytes or pixels they cover are
 * touched.
 */
#include <utility>

#include "platform/graphics/image/BmpFormat.h"

namespace ImageCodecDetail {
namespace {

// Walks the run-length commands; pixels that no command reaches stay black.
class TRleDecoder {
 public:
  TRleDecoder(const std::vector<uint8_t>& bytes, const TBmpLayout& layout, const AnsiString& source)
      : FLayout(layout),
        FSource(source),
        FPos(bytes.data() + layout.DataOffset),
        FEnd(bytes.data() + bytes.size()),
        FFourBit(layout.Compression == BI_RLE4) {
    FImage.Width = layout.Width;
    FImage.Height = layout.Height;
    FImage.Pixels.resize(static_cast<size_t>(layout.Width) * static_cast<size_t>(layout.Height));
  }

  TRawImage Run() {
    for (;;) {
      Need(2);
      const unsigned count = FPos[0];
      const unsigned code = FPos[1];
      FPos += 2;
      if (count > 0) {
        Repeat(count, code);
      } else if (code == 0) {
        FX = 0;
        // FY may equal Height, since a stream can close its last row before the end marker; Span
        // then refuses further pixels.
        if (++FY > FLayout.Height) Overrun();
      } else if (code == 1) {
        return std::move(FImage);
      } else if (code == 2) {
        Need(2);
        const int dx = FPos[0];
        const int dy = FPos[1];
        FPos += 2;
        // FX and FY stay within Width and Height, so the room left is never negative.
        if (dx > FLayout.Width - FX || dy > FLayout.Height - FY) Overrun();
        FX += dx;
        FY += dy;
      } else {
        Absolute(code);
      }
    }
  }

 private:
  void Need(size_t n) {
    if (static_cast<size_t>(FEnd - FPos) < n) Fail(FSource, "truncated pixel data");
  }
  [[noreturn]] void Overrun() { Fail(FSource, "RLE data runs past the image"); }

  // The next `count` pixels of the current row, or EImageError when they leave it.
  TPixel* Span(unsigned count) {
    // A run must fit in the rest of its row; it does not wrap to the next one.
    if (FY >= FLayout.Height || static_cast<int>(count) > FLayout.Width - FX) Overrun();
    const int y = FLayout.TopDown ? FY : FLayout.Height - 1 - FY;
    TPixel* span = FImage.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(FLayout.Width) + FX;
    FX += static_cast<int>(count);
    return span;
  }

  TPixel Color(unsigned index) const { return PaletteColor(FLayout.Palette, index, FSource); }

  void Repeat(unsigned count, unsigned value) {
    TPixel* span = Span(count);
    if (FFourBit) {
      const TPixel first = Color(value >> 4);
      // The nibbles alternate from the high one: count 5 with value 0x12 gives indices 1, 2, 1, 2,
      // 1.
      const TPixel second = count > 1 ? Color(value & 0xFu) : first;
      for (unsigned i = 0; i < count; ++i) span[i] = (i & 1) ? second : first;
    } else {
      const TPixel color = Color(value);
      for (unsigned i = 0; i < count; ++i) span[i] = color;
    }
  }

  // `count` literal indices, their bytes padded to a 16-bit boundary.
  void Absolute(unsigned count) {
    const size_t bytes = FFourBit ? (count + 1) / 2 : count;
    // Five 4-bit indices take 3 bytes, 4 with padding. The pad byte is checked too because FPos
    // steps over it.
    Need((bytes + 1) & ~size_t{1});
    TPixel* span = Span(count);
    for (unsigned i = 0; i < count; ++i) {
      const unsigned index = FFourBit ? (FPos[i / 2] >> ((i & 1) ? 0 : 4)) & 0xFu : FPos[i];
      span[i] = Color(index);
    }
    FPos += (bytes + 1) & ~size_t{1};
  }

  const TBmpLayout& FLayout;
  const AnsiString& FSource;
  const uint8_t* FPos;
  const uint8_t* FEnd;
  bool FFourBit;
  int FX = 0;
  int FY = 0;  // in file order: 0 is the first row stored
  TRawImage FImage;
};

}  // namespace

TRawImage DecodeBmpRle(const std::vector<uint8_t>& bytes, const TBmpLayout& layout,
                       const AnsiString& source) {
  // An offset past the end would make FEnd - FPos negative, which Need would see as a huge size.
  if (layout.DataOffset >= bytes.size()) Fail(source, "truncated pixel data");
  return TRleDecoder(bytes, layout, source).Run();
}

}  // namespace ImageCodecDetail
