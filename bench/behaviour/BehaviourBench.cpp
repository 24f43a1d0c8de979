#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <halvane/core/Halvane.h>
#include <halvane/controls/Form.h>
#include <halvane/graphics/Bitmap.h>
#include <halvane/screen/headless/HeadlessScreen.h>
#include "support/MemcpyFloor.h"

namespace {

// A form holding one exclusive group of 100 default-sized buttons, each with a glyph and a
// two-line caption, in a 10 x 10 grid with gaps between them so the pointer can leave a button
// without entering another. With the hover frame on, entering and leaving a button repaints it.
class TGroupOf100 {
 public:
  static constexpr int Side = 123;
  static constexpr int Pitch = Side + 4;
  static constexpr int Columns = 10;

  explicit TGroupOf100(bool hoverFrame = true) : FForm(std::make_unique<TForm>(nullptr)) {
    FForm->SetBounds(0, 0, Columns * Pitch, Columns * Pitch);
    TBitmap glyph(32, 32);
    glyph.Canvas().Brush().SetColor(clNavy);
    glyph.Canvas().FillRect(Rect(4, 4, 28, 28));
    for (int i = 0; i < Columns * Columns; ++i) {
      auto* button = new THalvane(FForm.get());
      button->SetParent(FForm.get());
      button->SetBounds((i % Columns) * Pitch, (i / Columns) * Pitch, Side, Side);
      button->SetCaption("Bitmap button with a caption");
      button->SetBitmap(&glyph);
      button->SetAllowFocus(hoverFrame);
      button->SetGroupIndex(1);
      FButtons.push_back(button);
    }
    FButtons[0]->SetState(stDown);
    FScreen.Show(*FForm);
    FScreen.ProcessMessages();
  }

  TForm& Form() { return *FForm; }
  THalvane& Button(int index) { return *FButtons[static_cast<size_t>(index)]; }
  int CenterX(int index) const { return (index % Columns) * Pitch + Side / 2; }
  int CenterY(int index) const { return (index / Columns) * Pitch + Side / 2; }
  // A point in the gap right of a button.
  int GapX(int index) const { return (index % Columns) * Pitch + Side + 1; }

 private:
  THeadlessScreen FScreen;
  std::unique_ptr<TForm> FForm;
  std::vector<THalvane*> FButtons;
};

constexpr size_t ButtonBytes = static_cast<size_t>(TGroupOf100::Side) * TGroupOf100::Side * sizeof(TPixel);

// Runs body once per iteration and reports its time, the time per repaint of one button and the
// memcpy of one button's pixels.
template <class TBody>
void Measure(benchmark::State& state, int repaintsPerIteration, TBody body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
  }
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
  ReportAgainstMemcpy(state, ns, ButtonBytes);
  state.counters["repaints"] = repaintsPerIteration;
  if (repaintsPerIteration > 0) state.counters["ns_per_repaint"] = ns / repaintsPerIteration;
}

// One self-requested repaint of a button: the unit the cases below are made of.
void BM_Repaint(benchmark::State& state) {
  TGroupOf100 group;
  THalvane& button = group.Button(55);
  state.counters["caption_lines"] = button.CaptionLines().Count();
  Measure(state, 1, [&] { button.ForceRefresh(); });
}
BENCHMARK(BM_Repaint);

// One group message through 100 siblings, no repaint: AllowAllUp changes hand it to the group.
void BM_GroupBroadcast(benchmark::State& state) {
  TGroupOf100 group;
  THalvane& button = group.Button(55);
  bool allowAllUp = false;
  Measure(state, 0, [&] {
    allowAllUp = !allowAllUp;
    button.SetAllowAllUp(allowAllUp);
  });
}
BENCHMARK(BM_GroupBroadcast);

// The pointer enters a button and leaves it into the gap beside it: two repaints.
void BM_HoverEnterLeave(benchmark::State& state) {
  TGroupOf100 group;
  const int index = 55;
  Measure(state, 2, [&] {
    group.Form().PointerMove(group.CenterX(index), group.CenterY(index));
    group.Form().PointerMove(group.GapX(index), group.CenterY(index));
  });
}
BENCHMARK(BM_HoverEnterLeave);

// A full click on an up member of the group, alternating between two members so that every click
// raises the other: the press draws it down, the release broadcasts once (the other member comes
// up and repaints) and repaints the clicked one. Three repaints and one broadcast; without the
// hover frame, so that crossing from one member to the other repaints nothing.
void BM_ClickInGroupOf100(benchmark::State& state) {
  TGroupOf100 group(false);
  group.Button(55).SetState(stDown);
  int next = 44;
  int clicks = 0;
  group.Button(44).OnClick = [&](TObject*) { ++clicks; };
  group.Button(55).OnClick = [&](TObject*) { ++clicks; };
  Measure(state, 3, [&] {
    TForm& form = group.Form();
    form.PointerMove(group.CenterX(next), group.CenterY(next));
    form.PointerDown(mbLeft, group.CenterX(next), group.CenterY(next));
    form.PointerUp(mbLeft, group.CenterX(next), group.CenterY(next));
    next = next == 44 ? 55 : 44;
  });
  if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("a click was lost");
}
BENCHMARK(BM_ClickInGroupOf100);

}  // namespace
