#!/usr/bin/env bash
# Builds an optimised game with its benchmarks and prints each figure beside
# its floor: a bare SDL2 program doing the least the figure could cost,
# measured in the same run, on the same renderer. A benchmark, not a test:
# no figure fails anything. The README's benchmark table says what each
# floor does.
#
#   scripts/bench.sh          every figure, the window's under Xvfb
#   scripts/bench.sh --quick  without the window (no Xvfb): frames on SDL's
#                             dummy video driver, the step and the play-through
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
[ "${1:-}" = "--quick" ] && quick=true

# Xvfb and Mesa's OpenGL for the window, GNU time for peak memory.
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

row() { printf '| %-58s | %9s | %9s | %6s |\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
least() { printf '%s\n' "$@" | sort -g | head -1; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'; }

# bench FILTER COLUMN...: the median of five runs of one Google Benchmark,
# the columns asked for, blank-separated.
bench() {
    local filter=$1
    shift
    "$b/carpark_bench" --benchmark_filter="^$filter\$" \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null |
        awk -F, -v cols="$*" '
            /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); at[$i] = i } next }
            $1 ~ /_median"$/ {
                n = split(cols, want, " ")
                for (k = 1; k <= n; k++) printf "%s%s", $(at[want[k]]), (k < n ? " " : "\n")
            }'
}

# field NAME FILE: one name=value line of a watched window's report.
field() { awk -F= -v k="$1" '$1 == k { print $2 }' "$2"; }

# A data folder in which every level is open, for the player of the window.
mkdir -p "$work/open"
for _ in $(seq 50); do echo 1; done >"$work/open/leveldata.txt"

echo "| figure | game | floor | game / floor |"
echo "|---|---|---|---|"

if ! $quick; then
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11
    floors=(default software chosen)

    # Launch to the first present: the game's window against a bare window
    # of its size, in turns, 21 times each; the medians. The floor is the
    # quicker of a bare window on each renderer.
    first() {  # first COMMAND...: ms from launch to the first present
        local t0 out
        t0=$EPOCHREALTIME
        out=$("$@" 2>/dev/null)
        ms "$t0" "$(awk -F= '$1 == "first_present" { print $2 }' <<<"$out")"
    }
    declare -A launch=()
    for _ in $(seq 21); do
        launch[game]+="$(first "$b/carpark_window" --first-frame --data-dir "$work/open") "
        sleep 0.3
        for f in "${floors[@]}"; do
            launch[$f]+="$(first "$b/floor_window" first-frame "$f") "
            sleep 0.3
        done
    done
    game=$(tr ' ' '\n' <<<"${launch[game]}" | grep . | median)
    floor=$(least "$(tr ' ' '\n' <<<"${launch[default]}" | grep . | median)" \
        "$(tr ' ' '\n' <<<"${launch[software]}" | grep . | median)" \
        "$(tr ' ' '\n' <<<"${launch[chosen]}" | grep . | median)")
    row "window: launch to first present (ms)" "$game" "$floor" "$(ratio "$game" "$floor")"

    # Play: level 25 with a car always driving (the fast player sends each
    # car off the step after it is free), 10 s from the first car it sends;
    # idle: the level select left alone, 10 s once it has settled. Three runs
    # of each, in turns with the floors on the renderer the game chooses;
    # once on SDL's default renderer and on its software renderer as SDL
    # sets it up. The run whose CPU is the median counts.
    for r in 1 2 3; do
        "$b/carpark_window" --play 25 --seconds 10 --data-dir "$work/open" >"$work/play.$r" 2>/dev/null
        "$b/floor_window" play chosen --settle 3 --seconds 10 >"$work/fplay-chosen.$r"
        "$b/carpark_window" --settle 5 --seconds 10 --data-dir "$work/open" >"$work/idle.$r" 2>/dev/null
        "$b/floor_window" idle chosen --settle 3 --seconds 10 >"$work/fidle-chosen.$r"
    done
    for kind in play fplay-chosen idle fidle-chosen; do
        m=$(for r in 1 2 3; do echo "$(field cpu "$work/$kind.$r") $r"; done | sort -g | sed -n 2p)
        cp "$work/$kind.${m#* }" "$work/$kind"
    done
    CARPARK_RENDERER=accelerated "$b/carpark_window" --play 25 --seconds 10 \
        --data-dir "$work/open" >"$work/play-gl" 2>/dev/null
    for f in default software; do
        "$b/floor_window" play "$f" --settle 3 --seconds 10 >"$work/fplay-$f"
        "$b/floor_window" idle "$f" --settle 3 --seconds 10 >"$work/fidle-$f"
    done
    cheapest() {  # cheapest KIND FIELD: the floor's least figure over the renderers
        least "$(field "$2" "$work/f$1-default")" "$(field "$2" "$work/f$1-software")" \
            "$(field "$2" "$work/f$1-chosen")"
    }
    echo "| (the game's window draws with: $(field renderer "$work/play")) | | | |"
    game=$(field cpu "$work/play")
    floor=$(cheapest play cpu)
    row "window: play, level 25, a car always driving (% of a core)" "$game" "$floor" \
        "$(ratio "$game" "$floor")"
    game=$(field cpu "$work/play-gl")
    floor=$(field cpu "$work/fplay-default")
    row "  the same on the accelerated renderer (% of a core)" "$game" "$floor" \
        "$(ratio "$game" "$floor")"
    game=$(field cpu "$work/idle")
    floor=$(cheapest idle cpu)
    row "window: idle on the level select (% of a core)" "$game" "$floor" "$(ratio "$game" "$floor")"
    game=$(printf '%s\n' "$(field peak_mib "$work/play")" "$(field peak_mib "$work/idle")" | sort -g | tail -1)
    floor=$(cheapest idle peak_mib)
    row "window: peak memory (MiB)" "$game" "$floor" "$(ratio "$game" "$floor")"
    floor=$(cheapest play gap_ms)
    game=$(field entry_gap_ms "$work/play")
    row "window: longest gap entering a room (ms; $(field entry_gap_room "$work/play"))" \
        "$game" "$floor" "$(ratio "$game" "$floor")"
    game=$(field gap_ms "$work/play")
    row "window: longest gap between frames, title to play (ms)" "$game" "$floor" \
        "$(ratio "$game" "$floor")"
else
    export SDL_VIDEODRIVER=dummy
fi

# One frame of each kind of room, drawn and presented in a window of the
# room's size on the renderer the game's window uses, against a backdrop
# copied and presented there.
floorFrame=$("$b/floor_frame")
for kind in title levels countdown carpark fail pause closing; do
    us=$(bench "BM_Frame/$kind" real_time)
    f=$(awk -v u="$us" 'BEGIN { printf "%.3f", u / 1000 }')
    what="one frame: $kind (ms)"
    [ "$kind" = title ] && what="one frame: title, its cover fading, a step each (ms)"
    row "$what" "$f" "$floorFrame" "$(ratio "$f" "$floorFrame")"
done

# Start-up without a window: the headless game from start to exit, against
# SDL_Init with the libraries the game links, in turns, 31 times each.
printf 'quit\n' >"$work/quit.txt"
mkdir -p "$work/data"
game=() floor=()
for _ in $(seq 31); do
    t0=$EPOCHREALTIME
    "$b/carpark" --headless --script "$work/quit.txt" --data-dir "$work/data" >/dev/null 2>&1
    game+=("$(ms "$t0" "$EPOCHREALTIME")")
    t0=$EPOCHREALTIME
    "$b/floor_startup" >/dev/null 2>&1
    floor+=("$(ms "$t0" "$EPOCHREALTIME")")
done
g=$(printf '%s\n' "${game[@]}" | median)
f=$(printf '%s\n' "${floor[@]}" | median)
row "headless start to exit (ms)" "$g" "$f" "$(ratio "$g" "$f")"
peak() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.1f\n", $1 / 1024 }'; }
g=$(peak "$b/carpark" --headless --script "$work/quit.txt" --data-dir "$work/data")
f=$(peak "$b/floor_startup")
row "headless start to exit, peak memory (MiB)" "$g" "$f" "$(ratio "$g" "$f")"

# The step, one box in twenty a holder that meets its neighbours: its cost
# should grow with the number of instances, no faster. Against the targets
# (not floors): 0.3 ms at 1,000 instances, 1 ms at 3,000.
for n in 1 10 100 1000 3000; do
    read -r us allocs < <(bench "BM_Step/$n" real_time allocs/step)
    target="-"
    [ "$n" = 1000 ] && target=300
    [ "$n" = 3000 ] && target=1000
    r="-"
    [ "$target" != "-" ] && r=$(ratio "$us" "$target")
    row "one step, $n moving, 1 in 20 meeting (us; target)" "$us" "$target" "$r"
    row "  heap allocations per step" "$allocs" "0" "-"
done
for n in 1000 3000; do
    us=$(bench "BM_StepQuiet/$n" real_time)
    row "one step, $n moving, none meeting (us)" "$us" "-" "-"
done
# The whole game played through, as a fast player clears every level: the
# data folder on tmpfs, then the file in memory.
for run in "BM_ScriptedPlayThrough:data folder on tmpfs" "BM_ScriptedPlayThroughInMemory:file in memory"; do
    read -r rate allocs < <(bench "${run%%:*}" steps/s allocs/step)
    row "50-level play-through, ${run#*:} (M steps/s)" \
        "$(awk -v r="$rate" 'BEGIN { printf "%.2f", r / 1e6 }')" "-" "-"
    row "  heap allocations per step, its writes included" "$allocs" "0" "-"
done
