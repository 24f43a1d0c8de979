#include <benchmark/benchmark.h>

#include <chrono>

#include "LiteralLineBreaking.h"
#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"
#include "support/MemcpyFloor.h"

namespace {

// Words of ordinary lengths up to exactly `length` characters; with markup, every fifth word
// carries a subscript or superscript run.
AnsiString MakeCaption(int length, bool markup) {
  const char* const words[] = {"lorem",      "ipsum", "dolor", "sit", "amet",    "consectetur",
                               "adipiscing", "elit",  "sed",   "do",  "eiusmod", "tempor"};
  const char* const marked[] = {"H_2_O", "x^2", "a_1^2"};
  AnsiString caption;
  for (size_t i = 0; static_cast<int>(caption.size()) < length; ++i) {
    if (!caption.empty()) caption += ' ';
    caption += markup && i % 5 == 4 ? marked[(i / 5) % 3] : words[i % 12];
  }
  caption.resize(static_cast<size_t>(length));
  if (caption.back() == ' ') caption.back() = 'x';
  return caption;
}

// A control whose room holds about a third of the caption per line, so that the caption breaks
// into three long lines, the last cut with "...".
struct TLayoutCase {
  explicit TLayoutCase(benchmark::State& state)
      : Control(Form.Add<THalvane>(0, 0, 100, 100)) {
    const bool markup = state.range(1) != 0;
    Caption = MakeCaption(static_cast<int>(state.range(0)), markup);
    Control->SetAllowSubAndSuperChars(markup);
    Control->SetCaption(Caption);
    THalvaneTestAccess::CheckSize(*Control);
    const int third = THalvaneTestAccess::CanvasTextWidth(*Control, Caption) * 35 / 100;
    const TRect region = THalvaneTestAccess::WorkableRegion(*Control);
    Control->SetBounds(0, 0, third + Control->Width() - region.Width(), 200);
    THalvaneTestAccess::CheckSize(*Control);
    WidthLimit = THalvaneTestAccess::WorkableRegion(*Control).Width();
    if (Control->CaptionLines().Count() != 3)
      state.SkipWithError("the caption does not make 3 lines");
  }

  void Report(benchmark::State& state, double nanoseconds) {
    const auto chars = static_cast<double>(Caption.size());
    state.counters["ns_per_char"] = nanoseconds / chars;
    state.counters["chars"] = chars;
    ReportAgainstMemcpy(state, nanoseconds,
                        static_cast<size_t>(Control->Width()) * Control->Height() * sizeof(TPixel));
  }

  THeadlessForm Form;
  THalvane* Control;
  AnsiString Caption;
  int WidthLimit = 0;
};

template <class TBody>
double TimePerIteration(benchmark::State& state, TBody body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
             .count() /
         static_cast<double>(state.iterations());
}

// The whole layout pass as a paint runs it.
void BM_CaptionLayout(benchmark::State& state) {
  TLayoutCase c(state);
  c.Report(state, TimePerIteration(state, [&] {
             THalvaneTestAccess::CheckSize(*c.Control);
             benchmark::DoNotOptimize(c.Control->CaptionWidth());
           }));
}

// The three lines cut as the control cuts them, each step extending the last measurement.
void BM_CaptionLinesIncremental(benchmark::State& state) {
  TLayoutCase c(state);
  const TLineCutter cut = [&](AnsiString& text, int limit, bool last) {
    return THalvaneTestAccess::GetACaptionLine(*c.Control, text, limit, last);
  };
  c.Report(state, TimePerIteration(state, [&] {
             benchmark::DoNotOptimize(BreakCaption(cut, c.Caption, c.WidthLimit, 3));
           }));
}

// The same lines cut by the literal rule, every prefix measured from its start.
void BM_CaptionLinesLiteral(benchmark::State& state) {
  TLayoutCase c(state);
  const TLineCutter cut = [&](AnsiString& text, int limit, bool last) {
    return LiteralCaptionLine(*c.Control, text, limit, last);
  };
  c.Report(state, TimePerIteration(state, [&] {
             benchmark::DoNotOptimize(BreakCaption(cut, c.Caption, c.WidthLimit, 3));
           }));
}

void Lengths(benchmark::internal::Benchmark* b) {
  for (const int markup : {0, 1})
    for (const int length : {40, 400, 4000}) b->Args({length, markup});
  b->ArgNames({"chars", "markup"});
}

BENCHMARK(BM_CaptionLayout)->Apply(Lengths);
BENCHMARK(BM_CaptionLinesIncremental)->Apply(Lengths);
BENCHMARK(BM_CaptionLinesLiteral)->Apply(Lengths)->Unit(benchmark::kMicrosecond);

}  // namespace
