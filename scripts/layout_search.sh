#!/usr/bin/env bash
# Builds the layout search and prints the best layout of each level asked
# for (every level when none is), with its figures and those of now.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCARPARK_TESTS=OFF -DCARPARK_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target layout_search >/dev/null
exec ./build/layout_search "$@"
