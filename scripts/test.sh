#!/usr/bin/env bash
# Builds and runs the whole test suite twice: an optimised build, and one with AddressSanitizer
# and UndefinedBehaviorSanitizer that halts on the first error; then fuzzes each libFuzzer target
# for HALVANE_FUZZ_SECONDS (60 unless set; 0 skips fuzzing), see scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# HALVANE_JOBS: how many build and test jobs run at once (default: the machine's cores).
jobs=${HALVANE_JOBS:-$(nproc)}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "HALVANE_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2; }
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DHALVANE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

echo "== optimised build"
run_suite build/release -DCMAKE_BUILD_TYPE=Release
echo "== sanitizer build"
run_suite build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVANE_SANITIZE=ON -DHALVANE_BENCH=OFF
echo "== fuzzing"
bash scripts/fuzz.sh
