#!/usr/bin/env bash
# Sets everything up, builds the halvane program and renders the built-in gallery headless to
# docs/gallery.png (or the file named as the first argument). The gallery's script makes a choice
# in each group, holds the toggle down and rests the pointer on the button with the hover frame;
# the event-handler lines it causes are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
# HALVANE_JOBS: how many build jobs run at once (default: the machine's cores).
jobs=${HALVANE_JOBS:-$(nproc)}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "HALVANE_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2; }
cmake --build build/release -j "$jobs" --target halvane_program
out="${1:-docs/gallery.png}"
mkdir -p "$(dirname "$out")"
./build/release/tools/halvane/halvane render --script examples/gallery/gallery.script --out "$out"
echo "wrote $(realpath "$out")"
