#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ImageCodecDetail {

// A zlib stream of PNG scanlines, for pictures of controls: long runs of one colour, rows that
// repeat the row above, and letters that recur along a line of text. Each place is matched
// against the pixel before it, the same bytes of the row above and the last place where the
// same four bytes began, which finds what such pictures repeat at a fraction of a general
// matcher's cost, and the matches and literals go out under Huffman codes built for each block.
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
  void Match(size_t length, size_t distance);
  void WriteBlock(bool last);
  void FlushBits();

  size_t FRowBytes;
  size_t FPixelBytes;
  std::vector<uint8_t>& FOut;
  // The stream's last bytes, at least a window's worth before the row being filled, padded so
  // that matching may load eight bytes at a time; FBase is the stream offset of its first.
  std::vector<uint8_t> FWindow;
  size_t FEnd = 0;
  uint32_t FBase = 0;
  bool FHavePrevious = false;
  // For each hash of four bytes, 1 + the stream offset where they last began (0 for none).
  std::vector<uint32_t> FHeads;
  // A literal is its byte; a match is its distance code above bit 25, its length above bit 16
  // and its distance below.
  std::vector<uint32_t> FTokens;  // BlockTokens of them, FTokenCount in use
  size_t FTokenCount = 0;
  uint32_t FLiteralCounts[286] = {};
  uint32_t FDistanceCounts[30] = {};
  uint32_t FAdler = 1;
  TRowSums FLastSums;
  // Bits not yet written, below 32 between blocks.
  uint64_t FBitBuffer = 0;
  unsigned FBitCount = 0;
};

}  // namespace ImageCodecDetail
