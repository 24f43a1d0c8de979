/*
 * Times solid fills, plain and stretched copies and raster-operation blits between in-memory
 * bitmaps. Each case builds its bitmaps before handing RunArea a lambda, which keeps allocation
 * out of the measured loop.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Color.h>
#include "platform/graphics/Raster.h"
#include "support/MemcpyFloor.h"

namespace {

// Each case works on a square of side state.range(0) and reports pixels per second, its time
// per operation and the memcpy of the same bytes.
size_t AreaBytes(int side) { return static_cast<size_t>(side) * side * sizeof(TPixel); }

// The operation must cover the whole side x side square, since both the pixel rate and the memcpy
// floor are worked out from side alone.
template <class TOperation>
void RunArea(benchmark::State& state, TOperation operation) {
  const int side = static_cast<int>(state.range(0));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    operation();
    benchmark::ClobberMemory();
  }
  // Read the clock before ReportAgainstMemcpy, which spends at least 200 ms on copies of its own.
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * side * side);
  ReportAgainstMemcpy(state, ns, AreaBytes(side));
}

void BM_FillRect(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  TBitmap bitmap(side, side);
  bitmap.Canvas().Brush().SetColor(clBtnFace);
  RunArea(state, [&] { bitmap.Canvas().FillRect(Rect(0, 0, side, side)); });
}
BENCHMARK(BM_FillRect)->Arg(64)->Arg(512);

void BM_CopyRect(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  TBitmap source(side, side);
  TBitmap dest(side, side);
  RunArea(state, [&] { dest.Canvas().CopyRect(Rect(0, 0, side, side), source.Canvas(), Rect(0, 0, side, side)); });
}
BENCHMARK(BM_CopyRect)->Arg(64)->Arg(512);

void BM_CopyRectStretched(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  // Side 64 gives a 33 x 22 source and side 512 gives 257 x 171, so neither axis scales by a whole
  // number.
  TBitmap source(side / 2 + 1, side / 3 + 1);
  TBitmap dest(side, side);
  RunArea(state, [&] {
    dest.Canvas().CopyRect(Rect(0, 0, side, side), source.Canvas(), Rect(0, 0, source.Width(), source.Height()));
  });
}
BENCHMARK(BM_CopyRectStretched)->Arg(64)->Arg(512);

void BM_BitBlt(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const auto rop = static_cast<uint32_t>(state.range(1));
  TBitmap source(side, side);
  TBitmap dest(side, side);
  RunArea(state, [&] { BitBlt(dest.Canvas(), 0, 0, side, side, source.Canvas(), 0, 0, rop); });
}
// The side stays at 512, so the cases differ only in the raster operation; SRCAND and SRCPAINT
// also have to read the destination.
BENCHMARK(BM_BitBlt)
    ->Args({512, SRCCOPY})
    ->Args({512, SRCAND})
    ->Args({512, NOTSRCCOPY})
    ->Args({512, SRCPAINT});

}  // namespace
