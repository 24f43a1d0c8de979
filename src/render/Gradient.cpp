#include <algorithm>

#include <halvane/core/Halvane.h>
#include <halvane/graphics/Canvas.h>

namespace {

THalvaneChannels Channels(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

THalvaneChannels Difference(const THalvaneChannels& to, const THalvaneChannels& from) {
  return {to.R - from.R, to.G - from.G, to.B - from.B};
}

// Each channel halfway from a to b, the half truncated toward zero.
THalvaneChannels Middle(const THalvaneChannels& a, const THalvaneChannels& b) {
  return {a.R + (b.R - a.R) / 2, a.G + (b.G - a.G) / 2, a.B + (b.B - a.B) / 2};
}

bool HorizontalAxis(THalvaneGradientType type) {
  return type == grLeftToRight || type == grRightToLeft || type == grHorizCenterToBorder ||
         type == grHorizBorderToCenter;
}

bool Symmetric(THalvaneGradientType type) { return type >= grHorizCenterToBorder; }

// Whether C1, the colour at the left or top edge (and, when symmetric, at both edges), is
// GradientColor rather than BackgroundColor.
bool StartsWithGradientColor(THalvaneGradientType type) {
  return type == grLeftToRight || type == grTopToBottom || type == grHorizBorderToCenter ||
         type == grVertBorderToCenter;
}

int BandCount(int nbOfColors, int extent) {
  return nbOfColors != 0 ? nbOfColors : std::clamp(extent, 2, 256);
}

// Paints the bands of both halves along one axis; fill(from, to) paints positions from..to-1
// in the brush colour already set on canvas.
template <class TFill>
void PaintBands(TCanvas& canvas, int extent, int bands, const THalvaneChannels& start1,
                const THalvaneChannels& delta1, const THalvaneChannels& start2,
                const THalvaneChannels& delta2, TFill fill) {
  const int length1 = extent / 2;
  const int length2 = extent - length1;
  const int bands1 = bands / 2;
  const int bands2 = bands - bands1;
  auto paintHalf = [&](int offset, int length, int count, const THalvaneChannels& start,
                       const THalvaneChannels& delta) {
    for (int i = 0; i < count; ++i) {
      canvas.Brush().SetColor(RGB(start.R + MulDiv(i, delta.R, count), start.G + MulDiv(i, delta.G, count),
                                  start.B + MulDiv(i, delta.B, count)));
      fill(offset + MulDiv(i, length, count), offset + MulDiv(i + 1, length, count));
    }
  };
  paintHalf(0, length1, bands1, start1, delta1);
  paintHalf(length1, length2, bands2, start2, delta2);
}

}  // namespace

void THalvane::ComputeGradientBitmap(int width, int height) {
  // In one step: width first at the old height could pass the image limit on the way.
  FGradientBitmap->SetSize(width, height);
  // The bands cover the image whole, from the first position along the axis to the last: one
  // whose pixels are not stored yet needs no white first.
  FGradientBitmap->PixelsForOverwrite();

  const THalvaneChannels gradient = Channels(FGradientColor);
  const THalvaneChannels background = Channels(FBackgroundColor);
  const bool fromGradient = StartsWithGradientColor(FGradientType);
  const THalvaneChannels c1 = fromGradient ? gradient : background;
  const THalvaneChannels c2 = fromGradient ? background : gradient;

  THalvaneChannels start1 = c1, delta1, start2, delta2;
  if (Symmetric(FGradientType)) {
    delta1 = Difference(c2, c1);
    start2 = c2;
    delta2 = Difference(c1, c2);
  } else {
    const THalvaneChannels middle = Middle(c1, c2);
    delta1 = Difference(middle, c1);
    start2 = middle;
    delta2 = Difference(c2, middle);
  }

  if (HorizontalAxis(FGradientType)) {
    HorizGradientFill(width, height, start1, delta1, start2, delta2);
  } else {
    VertGradientFill(width, height, start1, delta1, start2, delta2);
  }
}

void THalvane::HorizGradientFill(int width, int height, const THalvaneChannels& start1,
                                 const THalvaneChannels& delta1, const THalvaneChannels& start2,
                                 const THalvaneChannels& delta2) {
  TCanvas& canvas = FGradientBitmap->Canvas();
  // Every band spans the whole height, so the bands are filled on the top row and the rows below
  // are copies of it: a band one pixel wide filled down a tall image costs a call per row.
  const int bandHeight = std::min(height, 1);
  PaintBands(canvas, width, BandCount(FGradientNbOfColors, width), start1, delta1, start2, delta2,
             [&](int from, int to) { canvas.FillRect(Rect(from, 0, to, bandHeight)); });
  // Counting up by the rows copied, never past height, so that a tall image cannot wrap the count.
  for (int done = bandHeight; done < height;) {
    const int rows = std::min(done, height - done);
    canvas.CopyRect(Rect(0, done, width, done + rows), canvas, Rect(0, 0, width, rows));
    done += rows;
  }
}

void THalvane::VertGradientFill(int width, int height, const THalvaneChannels& start1,
                                const THalvaneChannels& delta1, const THalvaneChannels& start2,
                                const THalvaneChannels& delta2) {
  TCanvas& canvas = FGradientBitmap->Canvas();
  PaintBands(canvas, height, BandCount(FGradientNbOfColors, height), start1, delta1, start2, delta2,
             [&](int from, int to) { canvas.FillRect(Rect(0, from, width, to)); });
}
