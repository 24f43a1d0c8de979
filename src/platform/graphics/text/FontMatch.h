#pragma once

#include <string>

#include <halvane/graphics/Types.h>

// The font file fontconfig picks for a family and style, and what the renderer must synthesize
// because the file lacks it. A family that is not installed gives the best installed match.
struct TFontFileMatch {
  std::string Path;
  int Index = 0;          // face index inside the file (collections hold several)
  bool Embolden = false;  // bold asked for, the file is lighter than semibold
  bool Oblique = false;   // italic asked for, the file is upright
};

// Throws std::runtime_error when fontconfig finds no font file at all.
TFontFileMatch MatchFontFile(const AnsiString& family, bool bold, bool italic);
