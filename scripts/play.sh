#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Options are passed on.
# It stays in the folder it was started in, so relative paths in the options
# and the F12 screenshots mean that folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DCARPARK_TESTS=OFF \
    -DCARPARK_BENCH=OFF >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target carpark >/dev/null
exec "$root/build/carpark" "$@"
