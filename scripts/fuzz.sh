#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for HALVANE_FUZZ_SECONDS seconds
# (60 unless set; 0 skips the runs) from the committed seeds, with the random seed
# HALVANE_FUZZ_SEED (1 unless set). Any finding fails the run; its reproducer is kept in
# build/fuzz/findings/TARGET/ and replays with build/fuzz/fuzz/halvane_fuzz_TARGET FILE.
# Usage: scripts/fuzz.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${HALVANE_FUZZ_SECONDS:-60}
seed=${HALVANE_FUZZ_SEED:-1}
jobs=${HALVANE_JOBS:-$(nproc)}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "HALVANE_FUZZ_SECONDS must be a whole number, not '$seconds'" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "HALVANE_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2; }
build=build/fuzz
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(form image script controls)
[ "$seconds" -eq 0 ] && exit 0

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVANE_FUZZ=ON \
  -DHALVANE_TESTS=OFF -DHALVANE_BENCH=OFF -DHALVANE_EXAMPLES=OFF -DHALVANE_INSTALL=OFF -DHALVANE_X11=OFF \
  -DHALVANE_WAYLAND=OFF >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:quarantine_size_mb=64
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The targets keep the font matches they learn in their build folder, not the user's cache.
export XDG_CACHE_HOME="$PWD/$build/cache"

# Read-only seeds beyond fuzz/corpus/TARGET, and the longest input each target makes.
extra_seeds() {
  case $1 in
    form) echo tests/data/forms ;;
  esac
}
max_len() {
  case $1 in
    form) echo 16384 ;;
    image) echo 4096 ;;
    *) echo 2048 ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  work=$build/corpus/$target   # what the runs found, kept between runs; the seeds stay as committed
  findings=$build/findings/$target
  log=$build/fuzz-$target.log
  mkdir -p "$work" "$findings"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  echo "== fuzzing $target for ${seconds}s"
  # -timeout: an input that runs this long is a hang. -rss_limit_mb: an input that takes this
  # much is far beyond any size it may ask for.
  if "$build/fuzz/halvane_fuzz_$target" -max_total_time="$seconds" -seed="$seed" -timeout=60 \
       -rss_limit_mb=2560 -max_len="$(max_len "$target")" "${dict[@]}" -artifact_prefix="$findings/" \
       -print_final_stats=1 "$work" "fuzz/corpus/$target" $(extra_seeds "$target") >"$log" 2>&1; then
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$log" | tr '\n' ' '
    echo
  else
    tail -40 "$log"
    echo "FUZZ FINDING in $target (log $log); reproducer: $(ls -t "$findings" | head -1 | sed "s|^|$findings/|")"
    failed+=("$target")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz findings in: ${failed[*]}"; exit 1; }
