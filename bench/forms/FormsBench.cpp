// What opening a form costs: reading the file, creating the controls, applying every property
// through its setter, and the first paint of the whole form with each control's background
// capture. Forms of 10, 100 and 1,000 buttons show whether the cost per control stays flat.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <sstream>

#include <halvane/package/Register.h>
#include <halvane/controls/Form.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/controls/forms/FormSyntax.h>
#include <halvane/screen/headless/HeadlessScreen.h>
#include "support/MemcpyFloor.h"

namespace {

// Every iteration frees the whole form. Left to itself, glibc hands that memory back to the
// kernel or keeps it depending on where its trim threshold falls against the form's size, and
// an iteration that gets it back from the kernel pays a page fault for each page: that swings
// the small forms' time by half between builds that differ in nothing the loader does. Kept, the
// heap is reused and the figures measure the loader and the paint.
const bool HeapKept = [] {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  return true;
}();

constexpr int Columns = 20;
constexpr int CellWidth = 64;
constexpr int CellHeight = 34;

// A grid of captioned buttons; every fourth is a panel with a gradient and every seventh in a
// group, so that the loaded properties and the first paint take the paths the gallery takes.
AnsiString GridForm(int count) {
  const int rows = (count + Columns - 1) / Columns;
  std::ostringstream text;
  text << "object Grid: TForm\n  ClientWidth = " << Columns * CellWidth << "\n  ClientHeight = " << rows * CellHeight
       << "\n  Color = clWindow\n";
  for (int i = 0; i < count; ++i) {
    text << "  object Button" << i << ": THalvane\n"
         << "    Left = " << (i % Columns) * CellWidth + 2 << "\n    Top = " << (i / Columns) * CellHeight + 2
         << "\n    Width = " << CellWidth - 4 << "\n    Height = " << CellHeight - 4 << "\n";
    if (i % 4 == 3) text << "    BevelInner = bvLowered\n";
    text << "    Caption = 'Button " << i << "'\n    CaptionDisplay = cdMiddleCenter\n";
    if (i % 4 == 3) text << "    GradientColor = clNavy\n    GradientEnabled = True\n";
    if (i % 7 == 0) text << "    GroupIndex = 1\n";
    text << "    Look = " << (i % 4 == 3 ? "loPanel" : "loButton") << "\n"
         << "    OnClick = ButtonClick\n  end\n";
  }
  text << "end\n";
  return text.str();
}

AnsiString ReadGallery() {
  std::ifstream in(HALVANE_SOURCE_DIR "/examples/gallery/gallery.dfm", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const TEventHandlers& Handlers() {
  static const TEventHandlers handlers = [] {
    TEventHandlers h;
    h.SetFallback([](const AnsiString&, const std::type_info& type) -> std::any {
      if (type == typeid(TNotifyEvent)) return TNotifyEvent([](TObject*) {});
      return {};
    });
    return h;
  }();
  return handlers;
}

struct TOpened {
  size_t SurfaceBytes = 0;
  int Components = 0;
};

// Loads and shows the form once.
TOpened OpenOnce(const AnsiString& text) {
  TFormLoadOptions options;
  options.Handlers = &Handlers();
  THeadlessScreen screen;
  std::unique_ptr<TComponent> root = LoadFormText(text, "bench.dfm", options);
  auto& form = static_cast<TForm&>(*root);
  screen.Show(form);
  screen.ProcessMessages();
  benchmark::DoNotOptimize(form.Surface().Pixels());
  return {static_cast<size_t>(form.Surface().Width()) * form.Surface().Height() * sizeof(TPixel),
          form.ComponentCount()};
}

// Reports the time per control (seconds, shown in the benchmark's unit per control) and the
// memcpy floor of the form's whole surface.
void Run(benchmark::State& state, const AnsiString& text) {
  RegisterStandardClasses();
  Register();
  TOpened opened;
  for (auto _ : state) opened = OpenOnce(text);
  state.counters["controls"] = opened.Components;
  state.counters["per_control"] = benchmark::Counter(
      opened.Components, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["surface_memcpy_ns"] = MemcpyNanoseconds(opened.SurfaceBytes);
}

void BM_LoadAndFirstPaint(benchmark::State& state) {
  Run(state, GridForm(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LoadAndFirstPaint)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The two halves apart: reading and applying the file, and the first paint of a loaded form.
void BM_Load(benchmark::State& state) {
  RegisterStandardClasses();
  Register();
  const int count = static_cast<int>(state.range(0));
  const AnsiString text = GridForm(count);
  TFormLoadOptions options;
  options.Handlers = &Handlers();
  for (auto _ : state) benchmark::DoNotOptimize(LoadFormText(text, "bench.dfm", options));
  state.counters["per_control"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Load)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FirstPaint(benchmark::State& state) {
  RegisterStandardClasses();
  Register();
  const int count = static_cast<int>(state.range(0));
  const AnsiString text = GridForm(count);
  TFormLoadOptions options;
  options.Handlers = &Handlers();
  for (auto _ : state) {
    state.PauseTiming();
    THeadlessScreen screen;
    std::unique_ptr<TComponent> root = LoadFormText(text, "bench.dfm", options);
    auto& form = static_cast<TForm&>(*root);
    state.ResumeTiming();
    screen.Show(form);
    screen.ProcessMessages();
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  state.counters["per_control"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstPaint)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LoadAndFirstPaintGallery(benchmark::State& state) { Run(state, ReadGallery()); }
BENCHMARK(BM_LoadAndFirstPaintGallery)->Unit(benchmark::kMicrosecond);

// Reading the gallery's text alone, most of it the hex digits of its pictures.
void BM_ParseGallery(benchmark::State& state) {
  const AnsiString text = ReadGallery();
  for (auto _ : state) benchmark::DoNotOptimize(ParseForm(text, "gallery.dfm"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseGallery)->Unit(benchmark::kMicrosecond);

}  // namespace
