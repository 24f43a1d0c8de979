#pragma once

// Which vector instructions this processor runs, asked once: the pixel loops choose their
// kernels by these at every call.
#if defined(__x86_64__)
namespace ProcessorFeatures {

inline bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

inline bool HasAvx512F() {
  static const bool has = __builtin_cpu_supports("avx512f");
  return has;
}

// The byte and word forms of AVX-512 as well, which the coverage blends need.
inline bool HasAvx512Bw() {
  static const bool has = HasAvx512F() && __builtin_cpu_supports("avx512bw");
  return has;
}

}  // namespace ProcessorFeatures
#endif
