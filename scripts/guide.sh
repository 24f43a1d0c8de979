#!/usr/bin/env bash
# Sets everything up, builds the halvane program and renders the pictures of the guide: each form
# in docs/guide/forms, driven by the script of the same name where there is one, to
# docs/guide/NAME.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# HALVANE_JOBS: how many build jobs run at once (default: the machine's cores).
jobs=${HALVANE_JOBS:-$(nproc)}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "HALVANE_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2; }
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs" --target halvane_program
for form in docs/guide/forms/*.dfm; do
  name=$(basename "$form" .dfm)
  script=()
  [ -f "docs/guide/forms/$name.script" ] && script=(--script "docs/guide/forms/$name.script")
  ./build/release/tools/halvane/halvane render "$form" "${script[@]}" --out "docs/guide/$name.png" >/dev/null
  echo "wrote docs/guide/$name.png"
done
