/*
 * Times repaints of one button or gradient panel that stands directly on a form, at three side
 * lengths. Each case builds a scene, has a helper configure and show the control, and hands one
 * kind of repaint to MeasurePaint. Set-up and the first paint therefore stay outside the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include "support/PaintScene.h"

namespace {

TPaintScene Scene(benchmark::State& state) {
  return TPaintScene(static_cast<int>(state.range(0)), TSceneBackground::Form);
}

// Show comes last so that the first paint already has the panel look and the gradient.
void ShowGradientPanel(TPaintScene& scene) {
  scene.Control->SetLook(loPanel);
  scene.Control->SetGradientEnabled(true);
  scene.Control->SetGradientType(grHorizBorderToCenter);
  scene.Show();
}

// A repaint the control asks for itself (hover, press, property change): the snapshot is reused.
void BM_ButtonSelfRequested(benchmark::State& state) {
  TPaintScene scene = Scene(state);
  ShowGlyphAndCaption(state, scene);
  MeasurePaint(state, [&] { scene.Control->ForceRefresh(); });
}

// Each iteration invalidates the control and processes messages, so the snapshot is taken again.
void BM_ButtonFromOutside(benchmark::State& state) {
  TPaintScene scene = Scene(state);
  ShowGlyphAndCaption(state, scene);
  MeasurePaint(state, [&] { scene.PaintFromOutside(); });
}

void BM_GradientPanelSelfRequested(benchmark::State& state) {
  TPaintScene scene = Scene(state);
  ShowGradientPanel(scene);
  MeasurePaint(state, [&] { scene.Control->ForceRefresh(); });
}

void BM_GradientPanelFromOutside(benchmark::State& state) {
  TPaintScene scene = Scene(state);
  ShowGradientPanel(scene);
  MeasurePaint(state, [&] { scene.PaintFromOutside(); });
}

BENCHMARK(BM_ButtonSelfRequested)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_ButtonFromOutside)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_GradientPanelSelfRequested)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_GradientPanelFromOutside)->Arg(123)->Arg(246)->Arg(492);

}  // namespace
