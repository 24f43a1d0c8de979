#include <benchmark/benchmark.h>

#include <vector>

#include "support/PaintScene.h"

namespace {

// The four-cell glyph with its transparent colour clear and every other pixel partly opaque, so
// that each drawn pixel is blended.
std::unique_ptr<TBitmap> FourCellAlphaGlyph() {
  auto glyph = FourCellGlyph();
  const TPixel clear = ColorToPixel(glyph->TransparentColor());
  std::vector<uint8_t> alpha(static_cast<size_t>(glyph->Width()) * glyph->Height());
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = glyph->Pixels()[i] == clear ? 0 : 192;
  glyph->SetAlpha(std::move(alpha));
  return glyph;
}

// The glyph stretched over the whole control, so that its composition is most of the paint.
void ShowStretchedGlyph(TPaintScene& scene, const TBitmap& glyph) {
  scene.Control->SetBitmap(&glyph);
  scene.Control->SetBitmapNumber(bn4);
  scene.Control->SetStretch(true);
  scene.Show();
}

void BM_GlyphTransparentColour(benchmark::State& state) {
  TPaintScene scene(static_cast<int>(state.range(0)), TSceneBackground::Form);
  ShowStretchedGlyph(scene, *FourCellGlyph());
  MeasurePaint(state, [&] { scene.Control->ForceRefresh(); });
}

void BM_GlyphAlpha(benchmark::State& state) {
  TPaintScene scene(static_cast<int>(state.range(0)), TSceneBackground::Form);
  ShowStretchedGlyph(scene, *FourCellAlphaGlyph());
  MeasurePaint(state, [&] { scene.Control->ForceRefresh(); });
}

BENCHMARK(BM_GlyphTransparentColour)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_GlyphAlpha)->Arg(123)->Arg(246)->Arg(492);

}  // namespace
