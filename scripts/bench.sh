#!/usr/bin/env bash
# Builds an optimised game with its benchmarks and prints each figure beside
# its floor: a bare SDL2 program doing the least the figure could cost,
# measured in the same run. A benchmark, not a test: no figure fails anything.
#
#   scripts/bench.sh          every figure
#   scripts/bench.sh --quick  without the idle-window figures (no Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
[ "${1:-}" = "--quick" ] && quick=true

# Xvfb and Mesa's software GL for the idle window, GNU time for peak memory.
scripts/setup.sh xvfb libgl1-mesa-dri time
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCARPARK_TESTS=OFF -DCARPARK_BENCH=ON >/dev/null
cmake --build build-bench -j"${JOBS:-$(nproc)}" >/dev/null
b=build-bench
export SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

row() { printf '| %-52s | %10s | %10s | %6s |\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# bench FILTER COLUMN...: the median of five runs of one Google Benchmark,
# the columns asked for, blank-separated.
bench() {
    local filter=$1
    shift
    SDL_VIDEODRIVER=dummy "$b/carpark_bench" --benchmark_filter="^$filter\$" \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null |
        awk -F, -v cols="$*" '
            /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); at[$i] = i } next }
            $1 ~ /_median"$/ {
                n = split(cols, want, " ")
                for (k = 1; k <= n; k++) printf "%s%s", $(at[want[k]]), (k < n ? " " : "\n")
            }'
}

# startup: the headless game from start to exit against SDL_Init alone, run
# in turns (the machine's load falls on both alike), 31 times each; prints
# the median times in ms, then the peak memory of each in MiB.
startup() {
    local game=() floor=() t0 t1
    for _ in $(seq 31); do
        t0=$EPOCHREALTIME
        "$b/carpark" --headless --script "$work/quit.txt" --data-dir "$work/data" >/dev/null 2>&1
        t1=$EPOCHREALTIME
        game+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
        t0=$EPOCHREALTIME
        "$b/floor_startup" >/dev/null 2>&1
        t1=$EPOCHREALTIME
        floor+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
    done
    printf '%s\n' "${game[@]}" | sort -n | sed -n 16p
    printf '%s\n' "${floor[@]}" | sort -n | sed -n 16p
    for cmd in "$b/carpark --headless --script $work/quit.txt --data-dir $work/data" \
        "$b/floor_startup"; do
        # shellcheck disable=SC2086
        /usr/bin/time -f '%M' $cmd 2>&1 >/dev/null | tail -1 | awk '{ printf "%.1f\n", $1 / 1024 }'
    done
}

# idle CMD...: the CPU of the process (user + system, % of one core) over 10 s
# in the virtual display, after 3 s to open its window and settle.
idle() {
    DISPLAY=":$display" SDL_VIDEODRIVER=x11 "$@" >/dev/null 2>&1 &
    local pid=$! hz t0 t1
    hz=$(getconf CLK_TCK)
    sleep 3
    t0=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep 10
    t1=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    kill -TERM "$pid"
    wait "$pid" || true
    awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "%.1f\n", (b - a) / hz / 10 * 100 }'
}

echo "| figure | game | floor | game / floor |"
echo "|---|---|---|---|"

# Start-up: the headless game from start to exit, against SDL_Init alone.
printf 'quit\n' >"$work/quit.txt"
mkdir -p "$work/data"
mapfile -t start < <(startup)
row "headless start to exit (ms)" "${start[0]}" "${start[1]}" "$(ratio "${start[0]}" "${start[1]}")"
row "headless start to exit, peak memory (MiB)" "${start[2]}" "${start[3]}" \
    "$(ratio "${start[2]}" "${start[3]}")"

# One 832x512 software frame of each kind of room, against a bare frame.
floorFrame=$(SDL_VIDEODRIVER=dummy "$b/floor_frame")
for kind in title levels countdown carpark fail pause closing; do
    us=$(bench "BM_Frame/$kind" real_time)
    ms=$(awk -v u="$us" 'BEGIN { printf "%.3f", u / 1000 }')
    row "one frame: $kind (ms)" "$ms" "$floorFrame" "$(ratio "$ms" "$floorFrame")"
done

# The window idling on a still screen, against a bare window presenting at 60 Hz.
if ! $quick; then
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=$(cat "$work/display")
    floorIdle=$(idle "$b/floor_window")
    for scene in levels fail pause; do
        cpu=$(idle "$b/carpark_idle" "$scene")
        row "idle window CPU: $scene (% of a core)" "$cpu" "$floorIdle" "$(ratio "$cpu" "$floorIdle")"
    done
fi

# The step: its cost should grow with the number of instances, no faster.
# Against the targets: 0.3 ms at 1,000 instances, 1 ms at 3,000.
for n in 1 10 100 1000 3000; do
    read -r us allocs < <(bench "BM_Step/$n" real_time allocs/step)
    target="-"
    [ "$n" = 1000 ] && target=300
    [ "$n" = 3000 ] && target=1000
    r="-"
    [ "$target" != "-" ] && r=$(ratio "$us" "$target")
    row "one step, $n moving (us; target, not a floor)" "$us" "$target" "$r"
    row "  heap allocations per step" "$allocs" "0" "-"
done
# The play-through, its data folder on tmpfs; then with the file in memory.
for run in "BM_ScriptedPlayThrough:data folder on tmpfs" "BM_ScriptedPlayThroughInMemory:file in memory"; do
    rate=$(bench "${run%%:*}" steps/s)
    row "50-level play-through, ${run#*:} (M steps/s)" \
        "$(awk -v r="$rate" 'BEGIN { printf "%.2f", r / 1e6 }')" "-" "-"
done
