#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/Text.h"
#include "platform/graphics/Utf8.h"
#include "platform/graphics/text/CoverageBlend.h"
#include "platform/graphics/text/FontCache.h"

namespace TextEngine {

namespace {

// A rectangle in 64-bit coordinates, so that pen positions far outside the buffer cannot
// overflow before they are clipped.
struct TSpan {
  int64_t Left, Top, Right, Bottom;
};

TSpan Clipped(const TSpan& area, const TRect& clip) {
  return {std::max<int64_t>(area.Left, clip.Left), std::max<int64_t>(area.Top, clip.Top),
          std::min<int64_t>(area.Right, clip.Right), std::min<int64_t>(area.Bottom, clip.Bottom)};
}

void BlendGlyph(TPixel* pixels, ptrdiff_t stride, const TRect& clip, int64_t left, int64_t top,
                const TGlyph& glyph, TPixel color) {
  const TSpan area = Clipped({left, top, left + glyph.Width, top + glyph.Rows}, clip);
  if (area.Left >= area.Right || area.Top >= area.Bottom) return;
  const int count = static_cast<int>(area.Right - area.Left);
  // A row at a time through the vector kernels: an ideograph's box is two or three times as wide
  // as a Latin letter's, so a pixel at a time would make it dearer per character.
  for (int64_t y = area.Top; y < area.Bottom; ++y)
    BlendRow(pixels + static_cast<ptrdiff_t>(y) * stride + area.Left,
             glyph.Coverage.data() + (y - top) * glyph.Width + (area.Left - left), count, color);
}

void FillBar(TPixel* pixels, ptrdiff_t stride, const TRect& clip, const TSpan& bar, TPixel color) {
  const TSpan area = Clipped(bar, clip);
  if (area.Left >= area.Right || area.Top >= area.Bottom) return;
  for (int64_t y = area.Top; y < area.Bottom; ++y) {
    TPixel* row = pixels + static_cast<ptrdiff_t>(y) * stride;
    std::fill(row + area.Left, row + area.Right, color);
  }
}

}  // namespace

void DrawText(TPixel* pixels, int stride, const TRect& rawClip, int x, int y, const TFont& font,
              const AnsiString& text) {
  // The rows the buffer has are the caller's word; its columns are known from the stride.
  const TRect clip{std::max(rawClip.Left, 0), std::max(rawClip.Top, 0), std::min(rawClip.Right, stride),
                   rawClip.Bottom};
  if (!pixels || text.empty() || clip.IsEmpty()) return;

  const TFontInstance& instance = TFontCache::Instance().Lookup(font);
  TGlyphTable& glyphs = *instance.Glyphs;
  const TPixel color = ColorToPixel(font.Color());
  const int64_t baseline = static_cast<int64_t>(y) + instance.Metrics.Ascent;
  int64_t pen = x;
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    const TGlyph& glyph = glyphs.Glyph(c.Code);
    if (glyph.Width > 0) BlendGlyph(pixels, stride, clip, pen + glyph.Left, baseline - glyph.Top, glyph, color);
    pen += glyph.Advance;
    pos += static_cast<size_t>(c.Length);
  }

  const auto drawBar = [&](const TBar& bar) {
    const int64_t top = baseline + bar.Offset;
    FillBar(pixels, stride, clip, {x, top, pen, top + bar.Thickness}, color);
  };
  if (font.Style().Contains(fsUnderline)) drawBar(instance.Underline);
  if (font.Style().Contains(fsStrikeOut)) drawBar(instance.StrikeOut);
}

}  // namespace TextEngine
