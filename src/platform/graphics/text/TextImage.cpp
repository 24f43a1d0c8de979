#include "platform/graphics/text/TextImage.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <unordered_map>

#include "platform/graphics/PixelOps.h"
#include "platform/graphics/Text.h"
#include "platform/graphics/Utf8.h"
#include "platform/graphics/text/CoverageBlend.h"
#include "platform/graphics/text/FontCache.h"

namespace TextEngine {

namespace {

// Larger strings are drawn glyph by glyph: an image of theirs would cost more memory than a
// control's picture.
constexpr int64_t MaxImagePixels = int64_t{1} << 20;
// Images up to this size keep a blended copy, four bytes a pixel: a caption line's is a few
// thousand pixels.
constexpr size_t MaxComposedPixels = size_t{1} << 16;

struct TBox {
  int64_t Left = INT64_MAX, Top = INT64_MAX, Right = INT64_MIN, Bottom = INT64_MIN;
  void Add(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (left >= right || top >= bottom) return;
    Left = std::min(Left, left);
    Top = std::min(Top, top);
    Right = std::max(Right, right);
    Bottom = std::max(Bottom, bottom);
  }
  bool Empty() const { return Left >= Right; }
};

template <class TVisit>
int64_t ForEachGlyph(TGlyphTable& glyphs, const AnsiString& text, TVisit visit) {
  int64_t pen = 0;
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    const TGlyph& glyph = glyphs.Glyph(c.Code);
    if (glyph.Width > 0 && glyph.Rows > 0) visit(glyph, pen);
    pen += glyph.Advance;
    pos += static_cast<size_t>(c.Length);
  }
  return pen;
}

}  // namespace

bool TTextImage::Prepare(const TFont& font, const AnsiString& text) {
  const TFontInstance& instance = TFontCache::Instance().Lookup(font);
  const bool underline = font.Style().Contains(fsUnderline);
  const bool strikeOut = font.Style().Contains(fsStrikeOut);
  if (&instance != FInstance || underline != FUnderline || strikeOut != FStrikeOut || text != FText) {
    FInstance = &instance;
    FUnderline = underline;
    FStrikeOut = strikeOut;
    FText = text;
    Layout(instance, underline, strikeOut);
  }
  return FDrawable;
}

void TTextImage::Layout(const TFontInstance& instance, bool underline, bool strikeOut) {
  FDrawable = false;
  FWidth = FHeight = 0;
  FAsked = false;
  FComposedReady = false;
  FComposed.clear();
  FCoverage.clear();
  FRowStart.clear();
  FRowEnd.clear();
  FStacked.clear();
  FStackedCoverage.clear();

  // Coordinates relative to the text cell's corner, the baseline Ascent below it.
  const int64_t baseline = instance.Metrics.Ascent;
  TGlyphTable& glyphs = *instance.Glyphs;
  TBox box;
  const int64_t advance = ForEachGlyph(glyphs, FText, [&](const TGlyph& glyph, int64_t pen) {
    box.Add(pen + glyph.Left, baseline - glyph.Top, pen + glyph.Left + glyph.Width, baseline - glyph.Top + glyph.Rows);
  });
  FAdvance = static_cast<int>(std::min<int64_t>(advance, INT_MAX));
  TBox bars[2];
  if (underline) bars[0].Add(0, baseline + instance.Underline.Offset, advance, baseline + instance.Underline.Offset + instance.Underline.Thickness);
  if (strikeOut) bars[1].Add(0, baseline + instance.StrikeOut.Offset, advance, baseline + instance.StrikeOut.Offset + instance.StrikeOut.Thickness);
  for (const TBox& bar : bars)
    if (!bar.Empty()) box.Add(bar.Left, bar.Top, bar.Right, bar.Bottom);
  if (box.Empty()) {
    FDrawable = true;
    return;
  }
  const int64_t width = box.Right - box.Left, height = box.Bottom - box.Top;
  if (width > MaxImagePixels || height > MaxImagePixels || width * height > MaxImagePixels) return;

  FLeft = static_cast<int>(box.Left);
  FTop = static_cast<int>(box.Top);
  FWidth = static_cast<int>(width);
  FHeight = static_cast<int>(height);
  FCoverage.assign(static_cast<size_t>(width * height), 0);
  // Glyph after glyph as DrawText blends them: over an uncovered pixel a glyph's coverage is the
  // pixel's; where either coverage is full the pixel ends in the colour (a blend of the colour
  // over itself is the colour); two partial coverages of one pixel have no single coverage that
  // gives their result, so the pixel keeps them all, in order, until a full one comes.
  std::unordered_map<size_t, std::vector<uint8_t>> stacked;
  ForEachGlyph(glyphs, FText, [&](const TGlyph& glyph, int64_t pen) {
    const size_t left = static_cast<size_t>(pen + glyph.Left - box.Left);
    const size_t top = static_cast<size_t>(baseline - glyph.Top - box.Top);
    for (int row = 0; row < glyph.Rows; ++row) {
      const uint8_t* from = glyph.Coverage.data() + static_cast<size_t>(row) * glyph.Width;
      const size_t start = (top + row) * static_cast<size_t>(FWidth) + left;
      uint8_t* to = FCoverage.data() + start;
      for (int i = 0; i < glyph.Width; ++i) {
        const uint8_t c = from[i];
        if (c == 0 || to[i] == 255) continue;
        if (to[i] == 0) {
          to[i] = c;
        } else if (c == 255) {
          to[i] = c;
          stacked.erase(start + i);
        } else {
          std::vector<uint8_t>& coverages = stacked[start + i];
          if (coverages.empty()) coverages.push_back(to[i]);
          coverages.push_back(c);
          to[i] = c;
        }
      }
    }
  });
  for (auto& [at, coverages] : stacked) {
    FCoverage[at] = 0;
    FStacked.push_back({static_cast<int>(at % static_cast<size_t>(FWidth)), static_cast<int>(at / static_cast<size_t>(FWidth)),
                        static_cast<uint32_t>(FStackedCoverage.size()), static_cast<uint32_t>(coverages.size())});
    FStackedCoverage.insert(FStackedCoverage.end(), coverages.begin(), coverages.end());
  }
  for (const TBox& bar : bars)
    for (int64_t y = bar.Top; y < bar.Bottom; ++y) {
      uint8_t* row = FCoverage.data() + static_cast<size_t>(y - box.Top) * FWidth;
      std::fill(row + (bar.Left - box.Left), row + (bar.Right - box.Left), uint8_t{255});
    }

  FRowStart.assign(static_cast<size_t>(FHeight), 0);
  FRowEnd.assign(static_cast<size_t>(FHeight), 0);
  for (int y = 0; y < FHeight; ++y) {
    const uint8_t* row = FCoverage.data() + static_cast<size_t>(y) * FWidth;
    int start = 0, end = FWidth;
    while (start < end && row[start] == 0) ++start;
    while (end > start && row[end - 1] == 0) --end;
    FRowStart[y] = start;
    FRowEnd[y] = end;
  }
  FDrawable = true;
}

const TPixel* TTextImage::Composed(TPixel color, TPixel under) {
  if (FComposedReady && FAskedColor == color && FAskedUnder == under) return FComposed.data();
  // Text drawn in two colours by turns (an engraved caption) would build its copy at every
  // draw: only the second draw in a row with the same colour and value builds it.
  const bool again = FAsked && FAskedColor == color && FAskedUnder == under;
  FAsked = true;
  FAskedColor = color;
  FAskedUnder = under;
  FComposedReady = false;
  if (!again || FCoverage.empty() || FCoverage.size() > MaxComposedPixels) return nullptr;
  FComposed.assign(FCoverage.size(), under);
  BlendRow(FComposed.data(), FCoverage.data(), static_cast<int>(FCoverage.size()), color);
  FComposedReady = true;
  return FComposed.data();
}

void TTextImage::Draw(TPixel* pixels, int stride, const TRect& rawClip, int x, int y, TPixel color, TPixel under) {
  const TRect clip{std::max(rawClip.Left, 0), std::max(rawClip.Top, 0), std::min(rawClip.Right, stride),
                   rawClip.Bottom};
  if (!pixels || FText.empty() || clip.IsEmpty()) return;
  const TPixel* composed = Composed(color, under);
  const int64_t left = int64_t{x} + FLeft;
  for (int row = 0; row < FHeight; ++row) {
    const int64_t py = int64_t{y} + FTop + row;
    if (py < clip.Top || py >= clip.Bottom) continue;
    const int64_t start = std::max<int64_t>(left + FRowStart[row], clip.Left);
    const int64_t end = std::min<int64_t>(left + FRowEnd[row], clip.Right);
    if (start >= end) continue;
    const size_t at = static_cast<size_t>(row) * FWidth + static_cast<size_t>(start - left);
    TPixel* out = pixels + static_cast<ptrdiff_t>(py) * stride + start;
    if (composed)
      BlendRowOver(out, FCoverage.data() + at, composed + at, static_cast<int>(end - start), color, under);
    else
      BlendRow(out, FCoverage.data() + at, static_cast<int>(end - start), color);
  }
  for (const TStacked& pixel : FStacked) {
    const int64_t px = left + pixel.X;
    const int64_t py = int64_t{y} + FTop + pixel.Y;
    if (px < clip.Left || px >= clip.Right || py < clip.Top || py >= clip.Bottom) continue;
    TPixel& out = pixels[static_cast<ptrdiff_t>(py) * stride + px];
    for (uint32_t i = 0; i < pixel.Count; ++i) out = Blend(out, color, FStackedCoverage[pixel.First + i]);
  }
}

TRect TTextImage::Extent(int x, int y) const {
  const auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); };
  const int64_t left = int64_t{x} + FLeft, top = int64_t{y} + FTop;
  return {clamp(left), clamp(top), clamp(left + FWidth), clamp(top + FHeight)};
}

bool CanvasTextOut(TCanvas& canvas, int x, int y, const AnsiString& text, TTextImage* image) {
  const TCanvasSurface s = canvas.Surface();
  const bool kept = image && image->Prepare(canvas.Font(), text);
  const int width = kept ? image->Width() : canvas.TextWidth(text);
  if (s.Bitmap) {
    const int64_t px = int64_t{x} + s.Origin.X;
    const int64_t py = int64_t{y} + s.Origin.Y;
    if (canvas.Brush().Style() == bsSolid && width > 0)
      PixelOps::Fill(*s.Bitmap, s.Clip, PixelOps::ToArea(px, py, width, canvas.TextHeight(text)),
                     ColorToPixel(canvas.Brush().Color()));
    // A cell whose corner lies beyond the range of int lies beyond every bitmap as well.
    if (px >= INT_MIN && px <= INT_MAX && py >= INT_MIN && py <= INT_MAX) {
      if (kept)
        // Text is most often drawn over the brush's colour: a solid brush has just filled the
        // cell with it, and a clear one is mostly the colour of what was filled beneath.
        image->Draw(s.Bitmap->Pixels(), s.Bitmap->Width(), s.Clip, static_cast<int>(px), static_cast<int>(py),
                    ColorToPixel(canvas.Font().Color()), ColorToPixel(canvas.Brush().Color()));
      else
        DrawText(s.Bitmap->Pixels(), s.Bitmap->Width(), s.Clip, static_cast<int>(px), static_cast<int>(py),
                 canvas.Font(), text);
    }
  }
  canvas.MoveTo(static_cast<int>(std::min<int64_t>(int64_t{x} + width, INT_MAX)), y);
  return kept;
}

}  // namespace TextEngine
