/*
 * Measures text with the cached glyph advances that drawing also uses, so both agree to the pixel;
 * measuring a glyph for the first time also rasterizes it.
 */
#include <cstdint>
#include <limits>

#include "platform/graphics/Text.h"
#include "platform/graphics/text/FontCache.h"

namespace TextEngine {

TTextMetrics Metrics(const TFont& font) { return TFontCache::Instance().Lookup(font).Metrics; }

int TextWidth(const TFont& font, const AnsiString& text) {
  if (text.empty()) return 0;
  TGlyphTable& glyphs = *TFontCache::Instance().Lookup(font).Glyphs;
  int64_t width = 0;
  for (const char c : text) width += glyphs.Glyph(static_cast<uint8_t>(c)).Advance;
  // A sum beyond the int range is capped, not wrapped.
  return static_cast<int>(std::min<int64_t>(width, std::numeric_limits<int>::max()));
}

long RasterizedGlyphCount() { return TFontCache::Instance().RenderCount(); }

}  // namespace TextEngine
