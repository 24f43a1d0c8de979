#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ImageCodecDetail {

// Sets bit i of mask[i / 64] where a[i] equals b[i], for each i below `length`, and clears the
// bits after the last in its word; EqualBits runs the fastest kernel the processor has.
void EqualBits(const uint8_t* a, const uint8_t* b, size_t length, uint64_t* mask);
void EqualBitsPortable(const uint8_t* a, const uint8_t* b, size_t length, uint64_t* mask);
#if defined(__x86_64__)
void EqualBitsAvx2(const uint8_t* a, const uint8_t* b, size_t length, uint64_t* mask);
void EqualBitsAvx512(const uint8_t* a, const uint8_t* b, size_t length, uint64_t* mask);
#endif

// A zlib stream of PNG scanlines, for pictures of controls: long runs of one colour, rows that
// repeat the row above, and letters that recur along a line of text. Each place is matched
// against the pixel before it and the same bytes of the row above, both found for a whole row
// at once as bits of equal bytes, and where neither gives a match and a pixel begins, against
// the last such place where the same four bytes began; a pixel that begins no match goes out
// as literals whole. That finds what such pictures repeat at a fraction of a general matcher's
// cost, and the matches and literals go out under Huffman codes built for each block.
//
// Fill NextRow() with a scanline (its filter byte first; the room goes on for 16 bytes past the
// row, which a fill may overwrite) and call AddRow(), or call RepeatRow()
// for a scanline the same as the last, and after the last row Finish(); the stream is appended
// to the vector given.
class TScanlineDeflate {
 public:
  // How far back a match may reach.
  static constexpr size_t Window = 32768;

  // `rowBytes` counts the filter byte; `pixelBytes` is the distance of a pixel's run.
  TScanlineDeflate(size_t rowBytes, size_t pixelBytes, std::vector<uint8_t>& out);

  uint8_t* NextRow();
  void AddRow();
  // Whether RepeatRow() may stand for the next row: there is a last one, within reach.
  bool CanRepeat() const { return FHavePrevious && FRowBytes <= Window; }
  // The last row again, sent as copies of it without looking at its bytes.
  void RepeatRow();
  void Finish();

  // A row's part in the stream's Adler-32 check.
  struct TRowSums {
    uint32_t Sum = 0;
    uint32_t Weighted = 0;
  };

 private:
  void AddSums(TRowSums sums);
  void Literal(uint8_t value);
  void LiteralPixel(const uint8_t* pixel);
  void Match(size_t length, size_t distance);
  void WriteBlock(bool last);
  void FlushBits();

  size_t FRowBytes;
  size_t FPixelBytes;
  std::vector<uint8_t>& FOut;
  // The stream's last bytes, at least a window's worth before the row being filled, padded so
  // that matching may load sixteen bytes at a time past the row and compare the first row with
  // what stands a pixel before it; FBase is the stream offset of its first.
  std::vector<uint8_t> FWindow;
  uint8_t* Stream() { return FWindow.data() + WindowFront; }
  static constexpr size_t WindowFront = 16;
  size_t FEnd = 0;
  uint32_t FBase = 0;
  bool FHavePrevious = false;
  // For each byte of the row being added, whether it equals the byte a pixel before and the
  // byte a row before, with a word of clear bits after the row's.
  std::vector<uint64_t> FRunBits;
  std::vector<uint64_t> FAboveBits;
  // The offsets in a row where a pixel begins.
  std::vector<uint64_t> FPixelStarts;
  // For each hash of four bytes, 1 + the stream offset where they last began (0 for none).
  std::vector<uint32_t> FHeads;
  // A token is its distance code above bit 25 (30 for a literal), its symbol above bit 15 (a
  // literal's byte, or 256 + a match's length) and its distance below (0 for a literal).
  std::vector<uint32_t> FTokens;  // BlockTokens of them, FTokenCount in use
  size_t FTokenCount = 0;
  uint32_t FLiteralCounts[286] = {};
  uint32_t FDistanceCounts[30] = {};
  uint32_t FAdler = 1;
  TRowSums FLastSums;
  // Bits not yet written, fewer than eight between blocks.
  uint64_t FBitBuffer = 0;
  unsigned FBitCount = 0;
};

}  // namespace ImageCodecDetail
