#!/usr/bin/env bash
# Sets everything up, builds, and renders the main example headless to a PNG file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target hello_form
./build/release/examples/hello_form/hello_form "${1:-hello_form.png}"
