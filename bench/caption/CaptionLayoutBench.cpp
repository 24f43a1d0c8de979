#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "LiteralLineBreaking.h"
#include "platform/graphics/Utf8.h"
#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"
#include "support/MemcpyFloor.h"

namespace {

enum TScript { Ascii, Polish, Cjk };

// Words of ordinary lengths up to exactly `length` characters (code points) in a script; with
// markup, every fifth word carries a subscript or superscript run.
AnsiString MakeCaption(int length, bool markup, int script) {
  static const std::vector<AnsiString> words[] = {
      {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed", "do", "eiusmod",
       "tempor"},
      {"za\u017C\u00F3\u0142\u0107", "g\u0119\u015Bl\u0105", "ja\u017A\u0144", "\u017Adzb\u0142o",
       "\u0142\u00F3d\u017A", "pchn\u0105\u0107", "chrz\u0105szcz", "brzmi", "w", "trzcinie",
       "\u017C\u00F3\u0142w", "\u0107ma"},
      {"\u4E2D\u6587", "\u5B57\u7B26", "\u65E5\u672C\u8A9E", "\u6F22\u5B57", "\u6E2C\u8A66",
       "\u6587\u672C\u8868\u793A", "\u6309\u9215", "\u6A19\u984C", "\u7DDA", "\u6771\u4EAC",
       "\u5317\u4EAC\u5E02", "\u756B\u9762"},
  };
  const char* const marked[] = {"H_2_O", "x^2", "a_1^2"};
  AnsiString caption;
  size_t count = 0;
  for (size_t i = 0; static_cast<int>(count) < length; ++i) {
    const AnsiString word = markup && i % 5 == 4 ? AnsiString(marked[(i / 5) % 3]) : words[script][i % 12];
    const AnsiString piece = caption.empty() ? word : " " + word;
    caption += piece;
    count += CodePointCount(piece);
  }
  // Back to exactly `length` characters, never ending on a space.
  const std::vector<size_t> cuts = CutPoints(caption);
  caption.resize(cuts[static_cast<size_t>(length)]);
  if (caption.back() == ' ') caption.back() = 'x';
  return caption;
}

// A control whose room holds about a third of the caption per line, so that the caption breaks
// into three long lines, the last cut with "...".
struct TLayoutCase {
  explicit TLayoutCase(benchmark::State& state)
      : Control(Form.Add<THalvane>(0, 0, 100, 100)) {
    const bool markup = state.range(1) != 0;
    Caption = MakeCaption(static_cast<int>(state.range(0)), markup, static_cast<int>(state.range(2)));
    static const char* const Scripts[] = {"ASCII", "Polish", "CJK"};
    state.SetLabel(Scripts[state.range(2)]);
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
    const auto chars = static_cast<double>(CodePointCount(Caption));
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

// The three lines drawn into the buffer as a paint draws them, their layout done.
void BM_CaptionDrawing(benchmark::State& state) {
  TLayoutCase c(state);
  const TRect region = THalvaneTestAccess::WorkableRegion(*c.Control);
  c.Report(state, TimePerIteration(state, [&] {
             THalvaneTestAccess::DisplayCaption(*c.Control, region);
             benchmark::DoNotOptimize(THalvaneTestAccess::Buffer(*c.Control).Pixels());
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

// Each length with and without markup, in ASCII, Polish and CJK text of as many characters.
void Lengths(benchmark::internal::Benchmark* b) {
  for (const int markup : {0, 1})
    for (const int length : {40, 400, 4000})
      for (const int script : {Ascii, Polish, Cjk}) b->Args({length, markup, script});
  b->ArgNames({"chars", "markup", "script"});
}

BENCHMARK(BM_CaptionLayout)->Apply(Lengths);
BENCHMARK(BM_CaptionLinesIncremental)->Apply(Lengths);
BENCHMARK(BM_CaptionDrawing)->Apply(Lengths);
BENCHMARK(BM_CaptionLinesLiteral)->Apply(Lengths)->Unit(benchmark::kMicrosecond);

}  // namespace
