#pragma once

// How a form file spells characters beyond ASCII, so that a form read from a file is written
// back the same way: as they are, in UTF-8 (Lazarus' .lfm, Delphi files saved as UTF-8), or as
// #nnn UTF-16 code units (a pair for a character beyond U+FFFF), as Delphi's .dfm has them.
// Characters below 32 are #nnn either way.
struct TFormSpelling {
  bool Utf8 = false;
  bool ByteOrderMark = false;  // the file starts with one
  friend bool operator==(const TFormSpelling&, const TFormSpelling&) = default;
};
