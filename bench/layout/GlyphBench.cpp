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

// The glyph stretched over the whole control, so that its composition is most of the paint, or
// at its own size in the middle, as most glyphs are drawn.
void ShowGlyph(TPaintScene& scene, const TBitmap& glyph, bool stretch) {
  scene.Control->SetBitmap(&glyph);
  scene.Control->SetBitmapNumber(bn4);
  scene.Control->SetStretch(stretch);
  scene.Show();
}

void BM_GlyphTransparentColour(benchmark::State& state) {
  TPaintScene scene(static_cast<int>(state.range(0)), TSceneBackground::Form);
  ShowGlyph(scene, *FourCellGlyph(), state.range(1) != 0);
  MeasurePaint(state, [&] { scene.Control->ForceRefresh(); });
}

void BM_GlyphAlpha(benchmark::State& state) {
  TPaintScene scene(static_cast<int>(state.range(0)), TSceneBackground::Form);
  ShowGlyph(scene, *FourCellAlphaGlyph(), state.range(1) != 0);
  MeasurePaint(state, [&] { scene.Control->ForceRefresh(); });
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int stretch : {1, 0})
    for (const int side : {123, 246, 492}) b->Args({side, stretch});
  b->ArgNames({"side", "stretch"});
}

BENCHMARK(BM_GlyphTransparentColour)->Apply(Sizes);
BENCHMARK(BM_GlyphAlpha)->Apply(Sizes);

}  // namespace
