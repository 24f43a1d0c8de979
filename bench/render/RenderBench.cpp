#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/Halvane.h"
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/graphics/Canvas.h"
#include "platform/screen/headless/HeadlessScreen.h"
#include "support/MemcpyFloor.h"

namespace {

// A shown form with a patterned image under one control of side x side.
struct TScene {
  explicit TScene(int side) : Form(std::make_unique<TForm>(nullptr)) {
    const int formSide = side + 40;
    Form->SetBounds(0, 0, formSide, formSide);
    auto* image = new TImage(Form.get());
    image->SetParent(Form.get());
    image->SetBounds(0, 0, formSide, formSide);
    TBitmap& picture = image->Picture().Bitmap();
    picture.SetSize(formSide, formSide);
    for (int y = 0; y < formSide; ++y)
      for (int x = 0; x < formSide; ++x) picture.ScanLine(y)[x] = ((x / 8 + y / 8) % 2) ? 0x00806040u : 0x00C0D0E0u;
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

// One 32 x 32 cell: a ring of the transparent colour around a fill.
std::unique_ptr<TBitmap> Glyph() {
  auto glyph = std::make_unique<TBitmap>(32, 32);
  glyph->Canvas().Brush().SetColor(clFuchsia);
  glyph->Canvas().FillRect(Rect(0, 0, 32, 32));
  glyph->Canvas().Brush().SetColor(clNavy);
  glyph->Canvas().FillRect(Rect(4, 4, 28, 28));
  return glyph;
}

// Words enough for a little more than one line of the control, so that it breaks in two.
AnsiString TwoLineCaption(THalvane& control) {
  TBitmap sheet(1, 1);
  sheet.Canvas().Font().Assign(control.Font());
  AnsiString caption = "Caption";
  while (sheet.Canvas().TextWidth(caption) < control.Width() * 5 / 4) caption += " wording";
  return caption;
}

enum TContent { Empty, GlyphAndCaption };

void Prepare(benchmark::State& state, TScene& scene, THalvaneLook look, TContent content) {
  scene.Control->SetLook(look);
  if (content == GlyphAndCaption) {
    scene.Control->SetBitmap(Glyph().get());
    scene.Control->SetCaption(TwoLineCaption(*scene.Control));
  }
  scene.Show();
  if (content == GlyphAndCaption && scene.Control->CaptionLines().Count() != 2)
    state.SkipWithError("the caption is not two lines");
}

template <class TPaint>
void Measure(benchmark::State& state, TPaint paint) {
  const int side = static_cast<int>(state.range(0));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    paint();
    benchmark::ClobberMemory();
  }
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
  const size_t pixels = static_cast<size_t>(side) * side;
  state.counters["ns_per_pixel"] = ns / static_cast<double>(pixels);
  ReportAgainstMemcpy(state, ns, pixels * sizeof(TPixel));
}

// A property change: the setter stores and repaints, reusing the snapshot.
void SelfRequested(benchmark::State& state, THalvaneLook look, TContent content) {
  TScene scene(static_cast<int>(state.range(0)));
  Prepare(state, scene, look, content);
  bool flip = false;
  Measure(state, [&] {
    flip = !flip;
    scene.Control->SetFocusColor(flip ? clRed : clHighlight);
  });
}

// A paint from outside: the image and the control's area are repainted and the snapshot retaken.
void FromOutside(benchmark::State& state, THalvaneLook look, TContent content) {
  TScene scene(static_cast<int>(state.range(0)));
  Prepare(state, scene, look, content);
  Measure(state, [&] {
    scene.Control->Invalidate();
    scene.Screen.ProcessMessages();
  });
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
