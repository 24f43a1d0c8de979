#!/usr/bin/env bash
# Runs the corpus benchmarks (load, first paint and save of each real form in tests/data/forms)
# and prints, for each kind, the processor time per object of the smallest form and of the
# largest, their ratio, and the dearest form of all with its ratio to the smallest. Each figure
# is the median of REPETITIONS runs of at least SECONDS each, so that a busy machine weighs less
# on one form than another.
# Usage: bench/forms/corpus_flatness.sh [BENCHMARK] [REPETITIONS] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
bench="${1:-build/release/bench/forms/halvane_forms_bench}"
repetitions="${2:-5}"
seconds="${3:-0.1}"
[ -x "$bench" ] || { echo "$bench: no such program (build the halvane_forms_bench target first)" >&2; exit 2; }
[[ "$repetitions" =~ ^[1-9][0-9]*$ ]] || { echo "repetitions must be a whole number above 0, not '$repetitions'" >&2; exit 2; }
[[ "$seconds" =~ ^[0-9]*\.?[0-9]+$ ]] || { echo "seconds must be a number, not '$seconds'" >&2; exit 2; }

# Benchmark names are BM_Corpus<Kind>/<objects>/<file>, registered smallest form first.
"$bench" --benchmark_filter='^BM_Corpus' --benchmark_repetitions="$repetitions" --benchmark_min_time="$seconds" \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '
    $1 ~ /_median"$/ {
      name = $1
      gsub(/"/, "", name)
      sub(/_median$/, "", name)
      split(name, part, "/")
      kind = part[1]
      sub(/^BM_Corpus/, "", kind)
      cost = $NF * 1e6
      if (!(kind in first)) { first[kind] = cost; firstName[kind] = part[3]; firstObjects[kind] = part[2]; kinds[++count] = kind }
      last[kind] = cost; lastName[kind] = part[3]; lastObjects[kind] = part[2]
      if (!(kind in worst) || cost > worst[kind]) { worst[kind] = cost; worstName[kind] = part[3]; worstObjects[kind] = part[2] }
      forms[kind]++
    }
    END {
      if (count == 0) { print "no corpus benchmark ran" > "/dev/stderr"; exit 2 }
      for (i = 1; i <= count; ++i) {
        k = kinds[i]
        printf "%-10s smallest %s (%d objects) %.2f us/object, largest %s (%d objects) %.2f us/object: %.2f times\n",
          k, firstName[k], firstObjects[k], first[k], lastName[k], lastObjects[k], last[k], last[k] / first[k]
        printf "%-10s dearest of %d forms: %s (%d objects) %.2f us/object, %.2f times the smallest\n",
          k, forms[k], worstName[k], worstObjects[k], worst[k], worst[k] / first[k]
      }
    }'
