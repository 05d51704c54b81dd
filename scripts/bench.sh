#!/usr/bin/env bash
# Builds an optimised game and runs its benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCARPARK_TESTS=OFF -DCARPARK_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target carpark_bench
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build-bench/carpark_bench "$@"
