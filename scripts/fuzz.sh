#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60), starting
# from the inputs kept under tests/fuzz/. An input that makes a target fail
# is written to build-fuzz/found/; once it is mended, keep it under
# tests/fuzz/<target>/ (named crash-WHAT), where every test run feeds it
# through the same checks.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCARPARK_FUZZ=ON -DCARPARK_TESTS=OFF -DCARPARK_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target script_fuzzer progress_fuzzer
mkdir -p build-fuzz/found
status=0
for target in script progress; do
    # The growing corpus stays in the build folder; the kept inputs seed it.
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "fuzz: $target for ${seconds}s"
    build-fuzz/${target}_fuzzer "$corpus" "tests/fuzz/$target" -max_total_time="$seconds" \
        -max_len=4096 -artifact_prefix="build-fuzz/found/$target-" -print_final_stats=1 \
        2>"build-fuzz/$target.log" || { status=1; tail -40 "build-fuzz/$target.log"; }
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "build-fuzz/$target.log" || true
done
exit $status
