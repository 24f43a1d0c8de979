#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <vector>

namespace TextEngine {

// One byte code at one face, pixel size and synthesized style: its whole-pixel advance and its
// anti-aliased coverage image, placed relative to the pen position on the baseline.
struct TGlyph {
  bool Ready = false;
  int Advance = 0;
  int Left = 0;  // first coverage column, pixels right of the pen position
  int Top = 0;   // first coverage row, pixels above the baseline
  int Width = 0;
  int Rows = 0;
  std::vector<uint8_t> Coverage;  // Rows rows of Width bytes, 0 clear to 255 solid
};

// A face opened once per (file, index), with the character map the byte codes go through.
struct TFace {
  FT_Face Face = nullptr;
  bool SymbolMap = false;  // a symbol font: byte codes live at 0xF000 + code
};

// The glyphs of all 256 byte codes at one face, size and synthesized style, rendered on first use
// and kept: drawing the same text again renders nothing.
class TGlyphTable {
 public:
  TGlyphTable(const TFace& face, FT_Size size, bool embolden, bool oblique, long& renderCount)
      : FFace(face), FSize(size), FEmbolden(embolden), FOblique(oblique), FRenderCount(renderCount) {}
  TGlyphTable(const TGlyphTable&) = delete;
  TGlyphTable& operator=(const TGlyphTable&) = delete;

  const TGlyph& Glyph(uint8_t code) {
    TGlyph& glyph = FGlyphs[code];
    if (!glyph.Ready) Render(code, glyph);
    return glyph;
  }

 private:
  void Render(uint8_t code, TGlyph& glyph);
  FT_UInt GlyphIndex(uint8_t code) const;

  TFace FFace;
  FT_Size FSize;
  bool FEmbolden;
  bool FOblique;
  long& FRenderCount;
  std::array<TGlyph, 256> FGlyphs;
};

}  // namespace TextEngine
