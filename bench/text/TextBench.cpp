#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <halvane/graphics/Font.h>
#include "support/MemcpyFloor.h"
#include "platform/graphics/Text.h"

namespace {

const std::string Text = "Halvane text cell 20";  // 20 characters

struct TCell {
  int Width;
  int Height;
  size_t Bytes() const { return static_cast<size_t>(Width) * Height * sizeof(TPixel); }
};

TCell CellOf(const TFont& font) { return {TextEngine::TextWidth(font, Text), TextEngine::TextHeight(font)}; }

void BM_TextOutCached(benchmark::State& state) {
  TFont font;
  font.SetSize(8);
  font.SetColor(clBlack);
  const TCell cell = CellOf(font);
  std::vector<TPixel> pixels(static_cast<size_t>(cell.Width) * cell.Height, 0xFFFFFF);
  // The clip covers the whole cell and the row stride equals its width, so the text is drawn into
  // tightly packed rows.
  const TRect clip{0, 0, cell.Width, cell.Height};
  TextEngine::DrawText(pixels.data(), cell.Width, clip, 0, 0, font, Text);  // fills the cache

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    TextEngine::DrawText(pixels.data(), cell.Width, clip, 0, 0, font, Text);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  const double drawNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Text.size()));

  // The library may call this function several times while it settles the iteration count, and
  // each floor measurement runs for at least 200 ms.
  static const double memcpyNs = MemcpyNanoseconds(cell.Bytes());  // once: the cell never changes
  state.counters["cell_px"] = static_cast<double>(cell.Width) * cell.Height;
  state.counters["draw_ns"] = drawNs;
  state.counters["memcpy_ns"] = memcpyNs;
  state.counters["draw_over_memcpy"] = drawNs / memcpyNs;  // the target is 20 or below
}
BENCHMARK(BM_TextOutCached);

void BM_MemcpyTextCell(benchmark::State& state) {
  TFont font;
  font.SetSize(8);
  const TCell cell = CellOf(font);
  std::vector<unsigned char> from(cell.Bytes(), 0x5A);
  std::vector<unsigned char> to(cell.Bytes());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), cell.Bytes());
    // Without this and the clobber below, the compiler could remove a copy whose result is not
    // read.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(cell.Bytes()));
}
BENCHMARK(BM_MemcpyTextCell);

// 20 ideographs drawn once the cache holds them, through a family whose first face lacks them
// (each comes from the fallback face) and through the fallback face's own family (each from the
// first face): the same glyphs and pixels, so any difference is the cost of falling back.
const std::string Ideographs =
    "\u4E2D\u6587\u5B57\u7B26\u65E5\u672C\u8A9E\u6F22\u5B57\u6E2C"
    "\u8A66\u6587\u672C\u8868\u793A\u6309\u9215\u6A19\u984C\u7DDA";  // 20 characters

void BM_TextOutCachedIdeographs(benchmark::State& state) {
  TFont font;
  font.SetName(state.range(0) == 0 ? "Tahoma" : "WenQuanYi Micro Hei");
  font.SetSize(8);
  font.SetColor(clBlack);
  const int width = TextEngine::TextWidth(font, Ideographs);
  const int height = TextEngine::TextHeight(font);
  std::vector<TPixel> pixels(static_cast<size_t>(width) * height, 0xFFFFFF);
  const TRect clip{0, 0, width, height};
  TextEngine::DrawText(pixels.data(), width, clip, 0, 0, font, Ideographs);  // fills the cache
  for (auto _ : state) {
    TextEngine::DrawText(pixels.data(), width, clip, 0, 0, font, Ideographs);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 20);
  state.SetLabel(state.range(0) == 0 ? "fallback face" : "first face");
}
BENCHMARK(BM_TextOutCachedIdeographs)->Arg(0)->Arg(1);

}  // namespace
