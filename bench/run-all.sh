#!/usr/bin/env bash
# Builds what the benchmarks need (configuring the build folder when it is new)
# and runs every benchmark, printing each figure beside its reference measured
# in the same run and whether the target is met. Under Xvfb when no display.
# Usage: bench/run-all.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$here")
build=$(realpath -m "${1:-$source_dir/build}")

if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel 2 \
    --target marrowby-trevanto bench-empty-window bench-welcome-drawing bench-history bench-save bench-winner bench-idle bench-pulse-alone bench-export

# ratio of two numbers, and whether a figure is within its target
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v f="$1" -v t="$2" 'BEGIN { print (f <= t ? "met" : "MISSED") }'; }
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
# The number after `label` in `text`.
figure() { grep -oE "$2 [0-9.]+" <<<"$1" | head -1 | grep -oE '[0-9.]+$'; }

echo "== Start-up: first frame and peak memory beside an empty Qt Quick Controls window"
startup=$("$here/startup/run.sh" "$build" 15)
echo "$startup"

echo "== Saving one more game onto 100,000 beside a bare SQLite insert of the same text"
save=$("$here/save/run.sh" "$build" 100000 7)
echo "$save"

echo "== Moving a preference file of 10,000 games into the history database (no target)"
"$build/bench/bench-save" --import 10000

# The history screen: time to the first card, longest frame gap meanwhile, and
# time to the list shown again (without that game) after a delete; medians over the runs.
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT
history_runs() { # games runs
    local out refs=() firsts=() gaps=() deletes=() delete_gaps=() stats=()
    for ((run = 1; run <= $2; ++run)); do
        out=$("$here/history/run.sh" "$build" "$1" "$kept/$1" 2>/dev/null)
        echo "$out" >&2
        refs+=("$(figure "$out" 'opening \(reference\)')")
        firsts+=("$(figure "$out" 'shown after')")
        gaps+=("$(figure "$out" 'gap meanwhile')")
        deletes+=("$(figure "$out" 'again after')")
        delete_gaps+=("$(grep 'again after' <<<"$out" | grep -oE 'frame gap [0-9]+' | grep -oE '[0-9]+$')")
        stats+=("$(figure "$out" 'rows shown after')")
    done
    echo "$(printf '%s\n' "${firsts[@]}" | median) $(printf '%s\n' "${gaps[@]}" | median)" \
        "$(printf '%s\n' "${deletes[@]}" | median) $(printf '%s\n' "${delete_gaps[@]}" | median)" \
        "$(printf '%s\n' "${refs[@]}" | median) $(printf '%s\n' "${stats[@]}" | median)"
}
echo "== History screen on 10,000 games (five runs)"
read -r h10_first h10_gap h10_delete h10_delete_gap h10_ref h10_stats < <(history_runs 10000 5)
echo "== History screen on 100,000 games (five runs)"
read -r h100_first h100_gap h100_delete h100_delete_gap h100_ref h100_stats < <(history_runs 100000 5)

echo "== CSV export of 100,000 games beside an animating window"
export_out=$("$here/export/run.sh" "$build" 100000 "$kept/export" 2>/dev/null)
echo "$export_out"

echo "== Winner screen confetti (no target)"
"$here/winner/run.sh" "$build" 2>/dev/null

echo "== Idle: CPU of each screen left alone beside an empty window"
idle=$("$here/idle/run.sh" "$build")
echo "$idle"

frame_app=$(figure "$startup" 'application'); frame_ref=$(figure "$startup" 'empty window')
memory_line=$(grep 'peak memory' <<<"$startup")
memory_app=$(figure "$memory_line" 'application'); memory_ref=$(figure "$memory_line" 'empty window')
floor_line=$(grep 'welcome drawing alone' <<<"$startup")
big_line=$(grep '100,000 stored games' <<<"$startup")
frame_big=$(figure "$big_line" 'application')
save_ms=$(figure "$save" 'saving'); save_ref=$(figure "$save" 'same text')
frame_ratio=$(ratio "$frame_app" "$frame_ref")
memory_ratio=$(ratio "$memory_app" "$memory_ref")
big_ratio=$(ratio "$frame_big" "$frame_app")
save_ratio=$(ratio "$save_ms" "$save_ref")

echo
echo "== Summary: figure | reference from the same run | target | verdict"
printf 'start-up, first frame   %8.1f ms | empty window %.1f ms | ratio %s <= 1.25 | %s\n' \
    "$(awk -v v="$frame_app" 'BEGIN { print v / 1000 }')" "$(awk -v v="$frame_ref" 'BEGIN { print v / 1000 }')" \
    "$frame_ratio" "$(verdict "$frame_ratio" 1.25)"
printf 'start-up, peak memory   %8.1f MB | empty window %.1f MB | ratio %s <= 1.25 | %s\n' \
    "$(awk -v v="$memory_app" 'BEGIN { print v / 1024 }')" "$(awk -v v="$memory_ref" 'BEGIN { print v / 1024 }')" \
    "$memory_ratio" "$(verdict "$memory_ratio" 1.25)"
floor_frame=$(figure "$floor_line" 'first frame'); floor_memory=$(figure "$floor_line" 'peak memory')
printf 'floor: the welcome drawing alone %.1f ms, %.1f MB | ratios to the empty window %s and %s (no target)\n' \
    "$(awk -v v="$floor_frame" 'BEGIN { print v / 1000 }')" "$(awk -v v="$floor_memory" 'BEGIN { print v / 1024 }')" \
    "$(ratio "$floor_frame" "$frame_ref")" "$(ratio "$floor_memory" "$memory_ref")"
printf 'start-up on 100,000 games %6.1f ms | same application, empty store %.1f ms | ratio %s <= 1.1 | %s\n' \
    "$(awk -v v="$frame_big" 'BEGIN { print v / 1000 }')" "$(awk -v v="$frame_app" 'BEGIN { print v / 1000 }')" \
    "$big_ratio" "$(verdict "$big_ratio" 1.1)"
printf 'save onto 100,000 games %8.2f ms | bare insert of the same text %.2f ms | ratio %s <= 3 | %s\n' \
    "$save_ms" "$save_ref" "$save_ratio" "$(verdict "$save_ratio" 3)"
idle_ref=$(figure "$idle" 'empty window')
idle_limit=$(awk -v r="$idle_ref" 'BEGIN { print r + 10 }')
while read -r line; do
    [[ $line == *%* || $line == empty* || $line == frames* || $line == failed* || $line == pulse* ]] && continue
    printf 'idle CPU, %-36s %5s %% of a core | empty window %s %% | <= %s | %s\n' \
        "${line% *}" "${line##* }" "$idle_ref" "$idle_limit" "$(verdict "${line##* }" "$idle_limit")"
done <<<"$idle"
export_line=$(grep 'export of' <<<"$export_out")
export_ms=$(figure "$export_line" 'done\):'); export_gap=$(figure "$export_line" 'gap meanwhile')
printf 'CSV export of 100,000 games %s ms (<= 5000: %s), longest frame gap %s ms (<= 50: %s)\n' \
    "$export_ms" "$(verdict "$export_ms" 5000)" "$export_gap" "$(verdict "$export_gap" 50)"
for n in 10 100; do
    first=h${n}_first gap=h${n}_gap del=h${n}_delete delgap=h${n}_delete_gap ref=h${n}_ref st=h${n}_stats
    printf 'history of %s,000 games: first card %s ms (<= 100: %s), longest gap %s ms (<= 50: %s; idle window %s ms), after a delete %s ms (<= 100: %s, gap %s ms)\n' \
        "$n" "${!first}" "$(verdict "${!first}" 100)" "${!gap}" "$(verdict "${!gap}" 50)" "${!ref}" \
        "${!del}" "$(verdict "${!del}" 100)" "${!delgap}"
    printf 'statistics of %s,000 games: rows shown %s ms after the screen is asked for (<= 200: %s)\n' \
        "$n" "${!st}" "$(verdict "${!st}" 200)"
done
