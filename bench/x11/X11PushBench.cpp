#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "XvfbServer.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/WinControl.h>
#include <halvane/screen/x11/X11Screen.h>
#include "support/MemcpyFloor.h"

namespace {

constexpr int FormWidth = 800;
constexpr int FormHeight = 600;
constexpr int ControlSide = 123;

// One server for the whole run, so that each case measures pushes, not server start-up.
TXvfbServer& Server() {
  static TXvfbServer server;
  return server;
}

// A screen on the benchmarks' Xvfb, or nothing with the benchmark skipped and the reason given.
std::unique_ptr<TX11Screen> OpenScreen(benchmark::State& state) {
  if (!Server().Running()) {
    state.SkipWithError(("Xvfb cannot start: " + Server().Error()).c_str());
    return nullptr;
  }
  AnsiString error;
  auto screen = TX11Screen::Open(Server().Display().c_str(), error);
  if (!screen) state.SkipWithError(error.c_str());
  return screen;
}

// state.range(0): 1 for the whole form, 0 for one control; state.range(1): 1 for shared memory.
// A push ends once the server has the pixels (a round trip), so the time is the whole way.
void BM_Push(benchmark::State& state) {
  auto screen = OpenScreen(state);
  if (!screen) return;
  const bool wholeForm = state.range(0) == 1;
  const bool sharedMemory = state.range(1) == 1;
  screen->SetSharedMemory(sharedMemory);
  TForm form(nullptr);
  form.SetBounds(0, 0, FormWidth, FormHeight);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(100, 100, ControlSide, ControlSide);
  panel->SetColor(clRed);
  screen->Show(form);
  screen->Sync();
  screen->ProcessMessages();
  if (screen->UsesSharedMemory(form) != sharedMemory) {
    state.SkipWithError("shared memory is not available on this display");
    return;
  }
  const TRect area = wholeForm ? Rect(0, 0, FormWidth, FormHeight) : panel->BoundsRect();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) screen->Push(form, area);
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
  state.SetLabel(std::string(wholeForm ? "800x600 form" : "123x123 control") +
                 (sharedMemory ? ", MIT-SHM" : ", XPutImage"));
  ReportAgainstMemcpy(state, ns, static_cast<size_t>(area.Width()) * area.Height() * sizeof(TPixel));
  screen->Hide(form);
}
BENCHMARK(BM_Push)->ArgNames({"form", "shm"})->ArgsProduct({{1, 0}, {1, 0}})->UseRealTime();

}  // namespace

namespace {

// The round trip alone, which every push above includes: what is left of a push's time beyond
// it is the copy and the server's drawing.
void BM_RoundTrip(benchmark::State& state) {
  auto screen = OpenScreen(state);
  if (!screen) return;
  for (auto _ : state) screen->Sync();
}
BENCHMARK(BM_RoundTrip)->UseRealTime();

}  // namespace
