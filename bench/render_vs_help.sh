#!/usr/bin/env bash
# Times `halvane render` of the built-in gallery (with its script, writing the PNG) against the
# program's bare start (`halvane --help`), interleaved so that a busy machine weighs on both alike,
# and prints the median of each and their ratio.
# Usage: bench/render_vs_help.sh [PROGRAM] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/release/tools/halvane/halvane}"
rounds="${2:-20}"
[ -x "$program" ] || { echo "$program: no such program (build the halvane_program target first)" >&2; exit 2; }
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "rounds must be a whole number above 0, not '$rounds'" >&2; exit 2; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Microseconds one run of the command takes.
elapsed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

render=()
help=()
for ((i = 0; i < rounds; ++i)); do
  render+=("$(elapsed "$program" render --script examples/gallery/gallery.script --out "$out/gallery.png")")
  help+=("$(elapsed "$program" --help)")
done
renderMedian=$(printf '%s\n' "${render[@]}" | median)
helpMedian=$(printf '%s\n' "${help[@]}" | median)
echo "render: ${renderMedian} us (median of $rounds)"
echo "help:   ${helpMedian} us (median of $rounds)"
echo "png:    $(stat -c %s "$out/gallery.png") bytes"
awk -v r="$renderMedian" -v h="$helpMedian" 'BEGIN { printf "render_over_help: %.2f\n", r / h }'
