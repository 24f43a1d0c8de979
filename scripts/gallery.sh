#!/usr/bin/env bash
# Sets everything up, builds the halvane program and renders the built-in gallery headless to
# docs/gallery.png (or the file named as the first argument). The gallery's script makes a choice
# in each group, holds the toggle down and rests the pointer on the button with the hover frame;
# the event-handler lines it causes are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target halvane_program
out="${1:-docs/gallery.png}"
mkdir -p "$(dirname "$out")"
./build/release/tools/halvane/halvane render --script examples/gallery/gallery.script --out "$out"
echo "wrote $(realpath "$out")"
