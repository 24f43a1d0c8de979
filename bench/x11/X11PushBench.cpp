#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "XvfbServer.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/WinControl.h>
#include <halvane/screen/x11/X11Screen.h>
#include "platform/screen/x11/X11Push.h"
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
// A push ends once the server has the pixels (a round trip), so the time is the whole way: the
// latency to the server.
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

namespace {

// What one push of a 123 x 123 area costs the application, as the event loop makes it once a
// frame: the copy into a shared segment and the request, in the thread's processor time, with
// the flush that the loop does once for all its windows beside it (flush_ns) and the wall time of
// both (wall_ns). Between frames the loop has read what the server sent, so the push finds its
// segment free without asking; BM_Push above gives the latency to the server.
double ThreadNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// What an interval between two readings of the thread's clock holds of the readings themselves:
// a system call each on many machines, of the order of the push being measured. The median of
// back-to-back readings is taken off every interval.
double ClockReadingNanoseconds() {
  std::vector<double> gaps(1001);
  for (double& gap : gaps) {
    const double first = ThreadNanoseconds();
    gap = ThreadNanoseconds() - first;
  }
  std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
  return gaps[gaps.size() / 2];
}

void BM_PushWithoutWaiting(benchmark::State& state) {
  if (!Server().Running()) {
    state.SkipWithError(("Xvfb cannot start: " + Server().Error()).c_str());
    return;
  }
  Display* display = XOpenDisplay(Server().Display().c_str());
  if (!display) {
    state.SkipWithError("cannot open the display");
    return;
  }
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, FormWidth, FormHeight, 0, 0, 0);
  XMapWindow(display, window);
  XSync(display, False);
  TBitmap surface(FormWidth, FormHeight);
  {
    TX11Push push(display, window, DefaultVisual(display, screen), DefaultDepth(display, screen), true);
    const TRect area = Bounds(100, 100, ControlSide, ControlSide);
    push.Push(surface, area);
    if (!push.SharedMemory()) {
      state.SkipWithError("shared memory is not available on this display");
    } else {
      const double reading = ClockReadingNanoseconds();
      double cpu = 0;
      double flush = 0;
      double wall = 0;
      for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadNanoseconds();
        push.Push(surface, area);
        const double cpuPushed = ThreadNanoseconds();
        XFlush(display);
        const double cpuFlushed = ThreadNanoseconds();
        cpu += cpuPushed - cpuStart - reading;
        flush += cpuFlushed - cpuPushed - reading;
        wall += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        // Between frames the event loop reads what the server sent, the completions among it.
        XSync(display, False);
      }
      const double iterations = static_cast<double>(state.iterations());
      const double ns = cpu / iterations;
      state.counters["flush_ns"] = flush / iterations;
      state.counters["clock_reading_ns"] = reading;
      state.counters["wall_ns"] = wall / iterations;
      state.SetLabel("123x123 control, MIT-SHM, processor time");
      ReportAgainstMemcpy(state, ns, static_cast<size_t>(ControlSide) * ControlSide * sizeof(TPixel));
    }
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
}
BENCHMARK(BM_PushWithoutWaiting)->UseRealTime();

}  // namespace
