#!/usr/bin/env bash
# Builds and runs the whole test suite twice: an optimised build, and one with AddressSanitizer
# and UndefinedBehaviorSanitizer that halts on the first error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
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
