#!/usr/bin/env bash
# Times `halvane render` of the built-in gallery (with its script, writing the PNG) against the
# program's bare start (`halvane --help`), interleaved so that a busy machine weighs on both alike,
# and prints the median of each and their ratio: of processor time (user and system, which
# waiting for a shared core does not change) and of wall time. Pin it to one core for steadier
# figures: taskset -c 3 bench/render_vs_help.sh
# Usage: bench/render_vs_help.sh [PROGRAM] [ROUNDS]
# The timer is the halvane_process_time benchmark target, found in PROGRAM's build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/release/tools/halvane/halvane}"
rounds="${2:-21}"
timer="${HALVANE_PROCESS_TIME:-$(dirname "$program")/../../bench/process/halvane_process_time}"
[ -x "$program" ] || { echo "$program: no such program (build the halvane_program target first)" >&2; exit 2; }
[ -x "$timer" ] || { echo "$timer: no such timer (build the halvane_process_time target first)" >&2; exit 2; }
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "rounds must be a whole number above 0, not '$rounds'" >&2; exit 2; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

renderWall=() renderCpu=() helpWall=() helpCpu=()
for ((i = 0; i < rounds; ++i)); do
  read -r wall cpu < <("$timer" "$program" render --script examples/gallery/gallery.script --out "$out/gallery.png")
  renderWall+=("$wall") renderCpu+=("$cpu")
  read -r wall cpu < <("$timer" "$program" --help)
  helpWall+=("$wall") helpCpu+=("$cpu")
done
of() { printf '%s\n' "$@" | median; }
rc=$(of "${renderCpu[@]}") hc=$(of "${helpCpu[@]}") rw=$(of "${renderWall[@]}") hw=$(of "${helpWall[@]}")
echo "medians of $rounds interleaved rounds, in microseconds"
printf '%-8s %10s %10s\n' "" processor wall
printf '%-8s %10s %10s\n' render "$rc" "$rw" help "$hc" "$hw"
echo "png:    $(stat -c %s "$out/gallery.png") bytes"
awk -v r="$rc" -v h="$hc" 'BEGIN { printf "render_over_help: %.2f (processor time)\n", r / h }'
awk -v r="$rw" -v h="$hw" 'BEGIN { printf "render_over_help_wall: %.2f\n", r / h }'
