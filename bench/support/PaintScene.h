#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <halvane/core/Halvane.h>
#include <halvane/controls/Form.h>
#include <halvane/controls/Image.h>
#include <halvane/graphics/Canvas.h>
#include <halvane/screen/headless/HeadlessScreen.h>
#include "support/MemcpyFloor.h"

// What lies under the measured control: the form's own colour, or a patterned image that the
// parent must repaint for every capture.
enum class TSceneBackground { Form, Pattern };

// A shown form with one control of side x side on it, 20 pixels in from the top-left corner.
struct TPaintScene {
  TPaintScene(int side, TSceneBackground background) : Form(std::make_unique<TForm>(nullptr)) {
    const int formSide = side + 40;
    Form->SetBounds(0, 0, formSide, formSide);
    if (background == TSceneBackground::Pattern) {
      auto* image = new TImage(Form.get());
      image->SetParent(Form.get());
      image->SetBounds(0, 0, formSide, formSide);
      TBitmap& picture = image->Picture().Bitmap();
      picture.SetSize(formSide, formSide);
      for (int y = 0; y < formSide; ++y)
        for (int x = 0; x < formSide; ++x)
          picture.ScanLine(y)[x] = ((x / 8 + y / 8) % 2) ? 0x00806040u : 0x00C0D0E0u;
    }
    Control = new THalvane(Form.get());
    Control->SetParent(Form.get());
    Control->SetBounds(20, 20, side, side);
  }
  void Show() {
    Screen.Show(*Form);
    Screen.ProcessMessages();
  }
  // A paint from outside: the parent repaints the area and the snapshot is taken again.
  void PaintFromOutside() {
    Control->Invalidate();
    Screen.ProcessMessages();
  }

  THeadlessScreen Screen;
  std::unique_ptr<TForm> Form;
  THalvane* Control = nullptr;
};

// Four 32 x 32 cells, each a ring of the transparent colour around a colour of its own.
inline std::unique_ptr<TBitmap> FourCellGlyph() {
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
inline AnsiString TwoLineCaption(THalvane& control) {
  TBitmap sheet(1, 1);
  sheet.Canvas().Font().Assign(control.Font());
  AnsiString caption = "Caption";
  while (sheet.Canvas().TextWidth(caption) < control.Width() * 5 / 4) caption += " wording";
  return caption;
}

// The four-cell glyph and a two-line caption on the scene's control, then the first paint.
inline void ShowGlyphAndCaption(benchmark::State& state, TPaintScene& scene) {
  scene.Control->SetBitmap(FourCellGlyph().get());
  scene.Control->SetBitmapNumber(bn4);
  scene.Control->SetCaption(TwoLineCaption(*scene.Control));
  scene.Show();
  if (scene.Control->CaptionLines().Count() != 2) state.SkipWithError("the caption is not two lines");
}

// Runs paint for every iteration and reports it per pixel of the side x side control and
// against the memcpy of its pixels.
template <class TPaint>
void MeasurePaint(benchmark::State& state, TPaint paint) {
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
