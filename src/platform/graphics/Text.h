#pragma once

#include <halvane/graphics/Color.h>
#include <halvane/graphics/Font.h>
#include <halvane/graphics/Types.h>

// Text measuring and drawing with FreeType, families found with fontconfig. Text is UTF-8, one
// glyph per code point, drawn left to right as it stands: no shaping, no joining, no reordering
// of right-to-left runs; a combining mark is drawn at the pen position like any character. A
// character the font's face lacks comes from the first face of fontconfig's sorted fallback list
// that has it. Advances are whole pixels and there is no kerning, so the width of a string is
// the sum of the widths of its characters. Faces, glyph images and advances are cached per face
// and pixel size (the only global state besides the class registry).
namespace TextEngine {

struct TTextMetrics {
  int Ascent = 0;   // pixels above the baseline
  int Descent = 0;  // pixels below the baseline
  int Height = 0;   // Ascent + Descent: the height of every line, the empty one included
};

TTextMetrics Metrics(const TFont& font);
int TextWidth(const TFont& font, const AnsiString& text);
inline int TextHeight(const TFont& font) { return Metrics(font).Height; }
// The classic per-string form: every string, the empty one included, has the line's height.
inline int TextHeight(const TFont& font, const AnsiString&) { return Metrics(font).Height; }

// Draws `text` with the top-left corner of its text cell at (x, y) into a 32-bit 0x00RRGGBB
// pixel buffer of `stride` pixels a row, touching only pixels inside `clip` (buffer coordinates,
// already within the buffer). Glyphs are grayscale anti-aliased and blended in the font colour;
// the cell background is not filled. Underline and strike-out are drawn as solid bars.
void DrawText(TPixel* pixels, int stride, const TRect& clip, int x, int y, const TFont& font,
              const AnsiString& text);

// How many glyph images have been rendered since start: drawing a string twice renders none anew.
long RasterizedGlyphCount();

}  // namespace TextEngine
