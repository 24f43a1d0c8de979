#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include <halvane/controls/Form.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/WinControl.h>
#include <halvane/screen/wayland/WaylandScreen.h>

#include "SwayCompositor.h"
#include "support/MemcpyFloor.h"

namespace {

constexpr int FormWidth = 800;
constexpr int FormHeight = 600;
constexpr int ControlSide = 123;

// One compositor for the whole run, so that each case measures pushes, not start-up.
TSwayCompositor& Compositor() {
  static TSwayCompositor compositor;
  return compositor;
}

// A screen on the benchmarks' sway, or nothing with the benchmark skipped and the reason given.
std::unique_ptr<TWaylandScreen> OpenScreen(benchmark::State& state) {
  if (!Compositor().Running()) {
    state.SkipWithError(("sway cannot start: " + Compositor().Error()).c_str());
    return nullptr;
  }
  AnsiString error;
  auto screen = TWaylandScreen::Open(Compositor().Socket().c_str(), error);
  if (!screen) state.SkipWithError(error.c_str());
  return screen;
}

// The form of every case: 800 x 600 with one 123 x 123 panel, shown and on screen.
struct TBenchForm {
  TForm Form{nullptr};
  TPanel* Panel;

  explicit TBenchForm(TWaylandScreen& screen) {
    Form.SetBounds(0, 0, FormWidth, FormHeight);
    Form.SetCaption("Push benchmark");
    Panel = new TPanel(&Form);
    Panel->SetParent(&Form);
    Panel->SetBounds(100, 100, ControlSide, ControlSide);
    Panel->SetColor(clRed);
    screen.Show(Form);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!screen.Presented(Form) && std::chrono::steady_clock::now() < deadline) {
      screen.WaitForEvent(100);
      screen.ProcessMessages();
    }
  }
};

// state.range(0): 1 for the whole form, 0 for one control. A push ends once the compositor has
// the commit (a round trip), so the time is the whole way; it waits for no frame.
void BM_Push(benchmark::State& state) {
  auto screen = OpenScreen(state);
  if (!screen) return;
  TBenchForm bench(*screen);
  if (!screen->Presented(bench.Form)) {
    state.SkipWithError("the compositor never showed the window");
    return;
  }
  const bool wholeForm = state.range(0) == 1;
  const TRect area = wholeForm ? Rect(0, 0, FormWidth, FormHeight) : bench.Panel->BoundsRect();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) screen->Push(bench.Form, area);
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
  state.SetLabel(wholeForm ? "800x600 form" : "123x123 control");
  ReportAgainstMemcpy(state, ns, static_cast<size_t>(area.Width()) * area.Height() * sizeof(TPixel));
  screen->Hide(bench.Form);
}
BENCHMARK(BM_Push)->ArgNames({"form"})->Arg(1)->Arg(0)->UseRealTime();

// The round trip alone, which every push above includes.
void BM_RoundTrip(benchmark::State& state) {
  auto screen = OpenScreen(state);
  if (!screen) return;
  for (auto _ : state) screen->Sync();
}
BENCHMARK(BM_RoundTrip)->UseRealTime();

// The refresh rate of the compositor's output in hertz, as it reports it (0 when it does not).
// sway's headless output times its frames in whole milliseconds, 16 for 60 Hz, so it gives 62.5
// frames a second where it reports 60.
double OutputRefreshHz() {
  const TProgramResult result =
      RunProgram({"sh", "-c", "swaymsg -s \"$SWAYSOCK\" -t get_outputs | jq '.[0].current_mode.refresh'"},
                 Compositor().Environment());
  return result.ExitCode == 0 ? std::atof(result.Output.c_str()) / 1000.0 : 0.0;
}

// A control repainting without pause, as a hover animation of property changes does: each
// iteration is one pushed frame, so the rate is the compositor's frame rate (output_hz) when the
// pushes follow its frame callbacks. Every change between two frames goes out with the next one;
// buffers_held is the most the compositor held at once: the buffer on screen and at most the one
// committed for its next frame, never a queue of them.
void BM_FramePacing(benchmark::State& state) {
  auto screen = OpenScreen(state);
  if (!screen) return;
  TBenchForm bench(*screen);
  const TColor colours[] = {clRed, clLime, clBlue, clYellow};
  long changes = 0;
  int mostHeld = 0;
  for (auto _ : state) {
    const unsigned long commits = screen->Commits(bench.Form);
    while (screen->Commits(bench.Form) == commits && screen->Connected()) {
      bench.Panel->SetColor(colours[++changes % 4]);
      screen->ProcessMessages();
      mostHeld = std::max(mostHeld, screen->BuffersHeld(bench.Form));
    }
  }
  state.counters["pushes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["changes_per_push"] = static_cast<double>(changes) / static_cast<double>(state.iterations());
  state.counters["buffers_held"] = mostHeld;
  state.counters["output_hz"] = OutputRefreshHz();
  screen->Hide(bench.Form);
}
BENCHMARK(BM_FramePacing)->UseRealTime()->MinTime(2.0);

}  // namespace
