#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace TextEngine {

// One character at one face, pixel size and synthesized style: its whole-pixel advance and its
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

// A face opened once per (file, index), with the character map the codes go through.
struct TFace {
  FT_Face Face = nullptr;
  bool SymbolMap = false;  // a symbol font: the codes 0 to 255 live at 0xF000 + code
};

// A face at a pixel size with the style the renderer synthesizes for it.
struct TSizedFace {
  const TFace* Face = nullptr;
  FT_Size Size = nullptr;
  bool Embolden = false;
  bool Oblique = false;
};

// The face that draws a character the table's own face lacks; null when no face has it.
using TFallbackFace = std::function<const TSizedFace*(char32_t code)>;

// The glyphs of one face, size and synthesized style, rendered on first use and kept, whichever
// face drew them: drawing the same text again renders nothing and looks for no face. The codes
// 0 to 255 sit in a table of their own; others in pages of 256, made as they are first met, that
// point into the glyphs rendered, so memory follows the characters met.
class TGlyphTable {
 public:
  TGlyphTable(const TFace& face, FT_Size size, bool embolden, bool oblique, long& renderCount,
              TFallbackFace fallback = {})
      : FOwn{&FFace, size, embolden, oblique}, FFace(face), FRenderCount(renderCount), FFallback(std::move(fallback)) {}
  TGlyphTable(const TGlyphTable&) = delete;
  TGlyphTable& operator=(const TGlyphTable&) = delete;

  const TGlyph& Glyph(char32_t code) {
    if (code < 256) {
      TGlyph& glyph = FLatin1[code];
      if (!glyph.Ready) Render(code, glyph);
      return glyph;
    }
    const size_t page = code >> 8;
    if (page < FPages.size() && FPages[page]) {
      if (const TGlyph* glyph = (*FPages[page])[code & 0xFF]) return *glyph;
    }
    return GlyphSlow(code);
  }

 private:
  // The glyphs in FOthers, which never moves them; null for not yet rendered. A pointer rather
  // than an index, so that a lookup does not go through the deque's blocks.
  using TPage = std::array<const TGlyph*, 256>;

  const TGlyph& GlyphSlow(char32_t code);
  void Render(char32_t code, TGlyph& glyph);
  FT_ULong CharCode(char32_t code) const;
  const TSizedFace& FaceFor(char32_t code, FT_UInt& index) const;

  TSizedFace FOwn;
  TFace FFace;
  long& FRenderCount;
  TFallbackFace FFallback;
  std::array<TGlyph, 256> FLatin1;
  std::vector<std::unique_ptr<TPage>> FPages;
  std::deque<TGlyph> FOthers;
};

}  // namespace TextEngine
