#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/Halvane.h"
#include "platform/controls/Form.h"
#include "platform/graphics/Canvas.h"
#include "platform/screen/headless/HeadlessScreen.h"
#include "support/MemcpyFloor.h"

namespace {

// A shown form with one control of side x side on it.
struct TScene {
  explicit TScene(int side) : Form(std::make_unique<TForm>(nullptr)) {
    Form->SetBounds(0, 0, side + 40, side + 40);
    Control = new THalvane(Form.get());
    Control->SetParent(Form.get());
    Control->SetBounds(20, 20, side, side);
  }
  void Show() {
    Screen.Show(*Form);
    Screen.ProcessMessages();
  }
  THeadlessScreen Screen;
  std::unique_ptr<TForm> Form;
  THalvane* Control = nullptr;
};

// Four 32 x 32 cells, each a ring of the transparent colour around a colour of its own.
std::unique_ptr<TBitmap> FourCellGlyph() {
  auto glyph = std::make_unique<TBitmap>(128, 32);
  TCanvas& canvas = glyph->Canvas();
  canvas.Brush().SetColor(clFuchsia);
  canvas.FillRect(Rect(0, 0, 128, 32));
  const TColor fills[] = {clRed, clGreen, clBlue, clYellow};
  for (int cell = 0; cell < 4; ++cell) {
    canvas.Brush().SetColor(fills[cell]);
    canvas.FillRect(Rect(cell * 32 + 4, 4, cell * 32 + 28, 28));
  }
  return glyph;
}

// Words enough to fill a little more than one line of the control, so that it breaks in two.
AnsiString TwoLineCaption(THalvane& control) {
  TBitmap sheet(1, 1);
  sheet.Canvas().Font().Assign(control.Font());
  AnsiString caption = "Caption";
  while (sheet.Canvas().TextWidth(caption) < control.Width() * 5 / 4) caption += " wording";
  return caption;
}

void ButtonScene(TScene& scene) {
  scene.Control->SetBitmap(FourCellGlyph().get());
  scene.Control->SetBitmapNumber(bn4);
  scene.Control->SetCaption(TwoLineCaption(*scene.Control));
  scene.Show();
}

void GradientScene(TScene& scene) {
  scene.Control->SetLook(loPanel);
  scene.Control->SetGradientEnabled(true);
  scene.Control->SetGradientType(grHorizBorderToCenter);
  scene.Show();
}

template <class TPaint>
void Measure(benchmark::State& state, TPaint paint) {
  const int side = static_cast<int>(state.range(0));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    paint();
    benchmark::ClobberMemory();
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  const size_t pixels = static_cast<size_t>(side) * side;
  state.counters["ns_per_pixel"] = ns / static_cast<double>(pixels);
  ReportAgainstMemcpy(state, ns, pixels * sizeof(TPixel));
}

// A repaint the control asks for itself (hover, press, property change): the snapshot is reused.
void BM_ButtonSelfRequested(benchmark::State& state) {
  TScene scene(static_cast<int>(state.range(0)));
  ButtonScene(scene);
  if (scene.Control->CaptionLines().Count() != 2) state.SkipWithError("the caption is not two lines");
  Measure(state, [&] { scene.Control->ForceRefresh(); });
}

// A paint from outside: the parent repaints the area and the snapshot is taken again.
void BM_ButtonFromOutside(benchmark::State& state) {
  TScene scene(static_cast<int>(state.range(0)));
  ButtonScene(scene);
  Measure(state, [&] {
    scene.Control->Invalidate();
    scene.Screen.ProcessMessages();
  });
}

void BM_GradientPanelSelfRequested(benchmark::State& state) {
  TScene scene(static_cast<int>(state.range(0)));
  GradientScene(scene);
  Measure(state, [&] { scene.Control->ForceRefresh(); });
}

void BM_GradientPanelFromOutside(benchmark::State& state) {
  TScene scene(static_cast<int>(state.range(0)));
  GradientScene(scene);
  Measure(state, [&] {
    scene.Control->Invalidate();
    scene.Screen.ProcessMessages();
  });
}

BENCHMARK(BM_ButtonSelfRequested)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_ButtonFromOutside)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_GradientPanelSelfRequested)->Arg(123)->Arg(246)->Arg(492);
BENCHMARK(BM_GradientPanelFromOutside)->Arg(123)->Arg(246)->Arg(492);

}  // namespace
