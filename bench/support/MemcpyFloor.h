#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <vector>

// Nanoseconds per memcpy of `bytes`: the floor that no drawing of the same pixels can beat, so
// that a benchmark can report its time as a multiple of it.
inline double MemcpyNanoseconds(size_t bytes) {
  // Two blocks allocated one after the other lie a few bytes past a multiple of 4 KiB apart,
  // which makes some processors' string copy many times slower; half a page more gives the
  // copy's real speed.
  std::vector<unsigned char> buffer(bytes + 2048, 0x5A);
  const unsigned char* from = buffer.data() + 2048;
  std::vector<unsigned char> to(bytes);
  const int batch = bytes > (1u << 20) ? 10 : 1000;
  long copies = 0;
  const auto start = std::chrono::steady_clock::now();
  auto now = start;
  do {
    for (int i = 0; i < batch; ++i) {
      std::memcpy(to.data(), from, bytes);
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
    copies += batch;
    now = std::chrono::steady_clock::now();
  } while (now - start < std::chrono::milliseconds(200));
  return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(copies);
}

// Reports the time per iteration beside the memcpy floor of `bytes`.
inline void ReportAgainstMemcpy(benchmark::State& state, double nanoseconds, size_t bytes) {
  const double floor = MemcpyNanoseconds(bytes);
  state.counters["ns"] = nanoseconds;
  state.counters["memcpy_ns"] = floor;
  state.counters["over_memcpy"] = nanoseconds / floor;
}
