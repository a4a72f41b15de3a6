#!/usr/bin/env bash
# Builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_WARNINGS_AS_ERRORS=ON
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d); chmod 700 "$runtime"; export XDG_RUNTIME_DIR="$runtime"
cd build && ctest --output-on-failure -j"$(nproc)"
