#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Options are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCARPARK_TESTS=OFF -DCARPARK_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target carpark >/dev/null
exec ./build/carpark "$@"
