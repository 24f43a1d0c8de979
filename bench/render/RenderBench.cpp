#include <benchmark/benchmark.h>

#include "support/PaintScene.h"

namespace {

// Every case stands over a patterned image, so that a paint from outside makes the parent
// repaint it for the capture.
enum TContent { Empty, GlyphAndCaption };

TPaintScene Scene(benchmark::State& state) {
  return TPaintScene(static_cast<int>(state.range(0)), TSceneBackground::Pattern);
}

void Prepare(benchmark::State& state, TPaintScene& scene, THalvaneLook look, TContent content) {
  scene.Control->SetLook(look);
  if (content == GlyphAndCaption)
    ShowGlyphAndCaption(state, scene);
  else
    scene.Show();
}

// A property change: the setter stores and repaints, reusing the snapshot.
void SelfRequested(benchmark::State& state, THalvaneLook look, TContent content) {
  TPaintScene scene = Scene(state);
  Prepare(state, scene, look, content);
  bool flip = false;
  MeasurePaint(state, [&] {
    flip = !flip;
    scene.Control->SetFocusColor(flip ? clRed : clHighlight);
  });
}

// A paint from outside: the image and the control's area are repainted and the snapshot retaken.
void FromOutside(benchmark::State& state, THalvaneLook look, TContent content) {
  TPaintScene scene = Scene(state);
  Prepare(state, scene, look, content);
  MeasurePaint(state, [&] { scene.PaintFromOutside(); });
}

void BM_EmptyButtonSelfRequested(benchmark::State& state) { SelfRequested(state, loButton, Empty); }
void BM_EmptyPanelSelfRequested(benchmark::State& state) { SelfRequested(state, loPanel, Empty); }
void BM_EmptyButtonFromOutside(benchmark::State& state) { FromOutside(state, loButton, Empty); }
void BM_ButtonSelfRequested(benchmark::State& state) { SelfRequested(state, loButton, GlyphAndCaption); }
void BM_ButtonFromOutside(benchmark::State& state) { FromOutside(state, loButton, GlyphAndCaption); }

BENCHMARK(BM_EmptyButtonSelfRequested)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_EmptyPanelSelfRequested)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_EmptyButtonFromOutside)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_ButtonSelfRequested)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_ButtonFromOutside)->Arg(123)->Arg(246)->Arg(492);

}  // namespace
