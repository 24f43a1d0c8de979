#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <halvane/controls/Form.h>
#include <halvane/core/Halvane.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

constexpr int Columns = 25;
constexpr int Cell = 24;
constexpr int Side = Cell - 4;

// A shown form with one wide panel-look control under a grid of stacked buttons, every one of
// which sees through to it. Each button carries a caption, as a toolbar's do.
struct TStackScene {
  explicit TStackScene(int count) : Form(std::make_unique<TForm>(nullptr)) {
    const int rows = (count + Columns - 1) / Columns;
    Form->SetBounds(0, 0, Columns * Cell + 8, rows * Cell + 8);
    Wide = AddControl(0, 0, Columns * Cell + 4, rows * Cell + 4);
    Wide->SetLook(loPanel);
    Wide->SetBackgroundColor(clYellow);
    for (int i = 0; i < count; ++i) {
      THalvane* button = AddControl(4 + i % Columns * Cell, 4 + i / Columns * Cell, Side, Side);
      button->SetCaption("B");
      Stacked.push_back(button);
    }
  }
  THalvane* AddControl(int left, int top, int width, int height) {
    auto* control = new THalvane(Form.get());
    control->SetParent(Form.get());
    control->SetBounds(left, top, width, height);
    control->SetAllowFocus(true);
    return control;
  }
  void Show() {
    Screen.Show(*Form);
    Screen.ProcessMessages();
  }
  void MoveTo(const TControl& control) {
    Form->PointerMove(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
    Screen.ProcessMessages();
  }

  THeadlessScreen Screen;
  std::unique_ptr<TForm> Form;
  THalvane* Wide = nullptr;
  std::vector<THalvane*> Stacked;
};

// The time of one step, reported per control that the step stands for.
void CountPerControl(benchmark::State& state, int controls) {
  state.counters["per_control"] =
      benchmark::Counter(controls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Nanoseconds of one repaint that a lone button of the stacked ones' size asks for itself.
double LoneRepaintNanoseconds() {
  TStackScene lone(1);
  lone.Wide->SetVisible(false);
  lone.Show();
  THalvane& button = *lone.Stacked.front();
  constexpr int repaints = 20000;
  bool flip = false;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repaints; ++i) {
    flip = !flip;
    button.SetFocusColor(flip ? clRed : clHighlight);
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / repaints;
}

// The first paint of the form: every control captures what lies beneath it.
void BM_StackedFirstPaint(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<TStackScene>(count);
    state.ResumeTiming();
    scene->Show();
    benchmark::ClobberMemory();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  CountPerControl(state, count + 1);
}

// The pointer moves from each of the first `swept` stacked buttons onto the next: one leaves,
// the other is entered, and each repaints from its kept snapshot. Reported per hover and against
// a lone button's own repaint.
void MeasureHover(benchmark::State& state, int swept) {
  const int count = static_cast<int>(state.range(0));
  TStackScene scene(count);
  scene.Show();
  scene.MoveTo(*scene.Stacked.front());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int i = 0; i < swept; ++i) scene.MoveTo(*scene.Stacked[static_cast<size_t>(i)]);
    benchmark::ClobberMemory();
  }
  const double hover = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                       static_cast<double>(state.iterations()) / swept;
  CountPerControl(state, swept);
  state.counters["lone_repaints"] = hover / LoneRepaintNanoseconds();
}

// Over every stacked button in turn.
void BM_StackedHover(benchmark::State& state) { MeasureHover(state, static_cast<int>(state.range(0))); }
// Over the first ten only, again and again, whatever the number of buttons: what a hover costs
// when the memory of the controls around the pointer is at hand, as it is for the lone button.
void BM_StackedHoverNearby(benchmark::State& state) { MeasureHover(state, 10); }

// The pointer enters the wide control between the stacked buttons and leaves the form: the wide
// control repaints twice from its kept snapshot, and every button over it sees through again.
void BM_StackedHoverUnderneath(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TStackScene scene(count);
  scene.Show();
  for (auto _ : state) {
    scene.Form->PointerMove(1, 1);
    scene.Screen.ProcessMessages();
    scene.Form->PointerLeave();
    scene.Screen.ProcessMessages();
    benchmark::ClobberMemory();
  }
  CountPerControl(state, count + 1);
}

// A click on each stacked button: the pointer moves onto it, presses and releases.
void BM_StackedClick(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TStackScene scene(count);
  scene.Show();
  for (auto _ : state) {
    for (THalvane* button : scene.Stacked) {
      scene.MoveTo(*button);
      const int x = button->Left() + Side / 2;
      const int y = button->Top() + Side / 2;
      scene.Form->PointerDown(mbLeft, x, y);
      scene.Screen.ProcessMessages();
      scene.Form->PointerUp(mbLeft, x, y);
      scene.Screen.ProcessMessages();
    }
    benchmark::ClobberMemory();
  }
  CountPerControl(state, count);
}

BENCHMARK(BM_StackedFirstPaint)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StackedHover)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StackedHoverNearby)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StackedHoverUnderneath)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StackedClick)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
