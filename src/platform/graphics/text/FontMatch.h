#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <halvane/graphics/Types.h>

// The font file fontconfig picks for a family and style, and what the renderer must synthesize
// because the file lacks it. A family that is not installed gives the best installed match.
struct TFontFileMatch {
  std::string Path;
  int Index = 0;          // face index inside the file (collections hold several)
  bool Embolden = false;  // bold asked for, the file is lighter than semibold
  bool Oblique = false;   // italic asked for, the file is upright
};

// Throws std::runtime_error when fontconfig finds no font file at all. An answer fontconfig gave
// an earlier process is given again without starting fontconfig while everything it depended on
// is unchanged (kept in the user's cache folder; HALVANE_FONT_CACHE=off turns that off).
TFontFileMatch MatchFontFile(const AnsiString& family, bool bold, bool italic);

// For a file named by a match that cannot be opened: when an earlier process's answer was given,
// none is given again (the kept answers are dropped) and true says that matching once more asks
// fontconfig itself.
bool ForgetStoredFontMatches();

// The characters a font file has, copied out of fontconfig's character set in pages of 256.
class TCharCoverage {
 public:
  bool Has(char32_t code) const;
  void AddPage(uint32_t page, const std::array<uint32_t, 8>& bits);

 private:
  std::vector<uint32_t> FPages;  // ascending
  std::vector<std::array<uint32_t, 8>> FBits;
};

struct TFallbackFont {
  TFontFileMatch File;
  TCharCoverage Coverage;
};

// fontconfig's sorted font set for the family and style, best first, each font adding
// characters the ones before it lack: where a character missing from the first face is found.
std::vector<TFallbackFont> MatchFallbackFonts(const AnsiString& family, bool bold, bool italic);
