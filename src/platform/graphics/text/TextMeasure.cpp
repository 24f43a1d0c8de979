/*
 * Measures text through the font cache's glyph tables, so measuring a character for the first time
 * renders it and a later draw finds it ready.
 */
#include <cstdint>
#include <limits>

#include "platform/graphics/Text.h"
#include "platform/graphics/Utf8.h"
#include "platform/graphics/text/FontCache.h"

namespace TextEngine {

TTextMetrics Metrics(const TFont& font) { return TFontCache::Instance().Lookup(font).Metrics; }

int TextWidth(const TFont& font, const AnsiString& text) {
  if (text.empty()) return 0;
  TGlyphTable& glyphs = *TFontCache::Instance().Lookup(font).Glyphs;
  int64_t width = 0;
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    width += glyphs.Glyph(c.Code).Advance;
    pos += static_cast<size_t>(c.Length);
  }
  // Summed in 64 bits and capped, so a very long string gives the largest int instead of wrapping.
  return static_cast<int>(std::min<int64_t>(width, std::numeric_limits<int>::max()));
}

long RasterizedGlyphCount() { return TFontCache::Instance().RenderCount(); }

}  // namespace TextEngine
