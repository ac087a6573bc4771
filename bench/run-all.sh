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
    --target marrowby-trevanto bench-empty-window bench-history bench-save bench-winner

# ratio of two numbers, and whether a figure is within its target
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v f="$1" -v t="$2" 'BEGIN { print (f <= t ? "met" : "MISSED") }'; }
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
# The number after `label` in `text`.
figure() { grep -oE "$2 [0-9.]+" <<<"$1" | head -1 | grep -oE '[0-9.]+$'; }

echo "== Start-up: first frame and peak memory beside an empty Qt Quick Controls window"
startup=$("$here/startup/run.sh" "$build" 15)
echo "$startup"

echo "== Saving one more game onto 10,000 beside writing the same bytes once"
save=$("$here/save/run.sh" "$build" 10000 7)
echo "$save"

echo "== History screen on 10,000 games (five runs)"
gaps=(); references=(); firsts=()
for run in 1 2 3 4 5; do
    history=$("$here/history/run.sh" "$build" 10000 2>/dev/null)
    echo "$history"
    references+=("$(figure "$history" 'opening \(reference\)')")
    firsts+=("$(figure "$history" 'shown after')")
    gaps+=("$(figure "$history" 'gap meanwhile')")
done

echo "== Winner screen confetti (no target)"
"$here/winner/run.sh" "$build" 2>/dev/null

frame_app=$(figure "$startup" 'application'); frame_ref=$(figure "$startup" 'empty window')
memory_line=$(grep 'peak memory' <<<"$startup")
memory_app=$(figure "$memory_line" 'application'); memory_ref=$(figure "$memory_line" 'empty window')
save_ms=$(figure "$save" 'saving'); save_ref=$(figure "$save" 'once')
gap=$(printf '%s\n' "${gaps[@]}" | median)
gap_ref=$(printf '%s\n' "${references[@]}" | median)
first=$(printf '%s\n' "${firsts[@]}" | median)
frame_ratio=$(ratio "$frame_app" "$frame_ref")
memory_ratio=$(ratio "$memory_app" "$memory_ref")
save_ratio=$(ratio "$save_ms" "$save_ref")

echo
echo "== Summary: figure | reference from the same run | target | verdict"
printf 'start-up, first frame   %8.1f ms | empty window %.1f ms | ratio %s <= 1.25 | %s\n' \
    "$(awk -v v="$frame_app" 'BEGIN { print v / 1000 }')" "$(awk -v v="$frame_ref" 'BEGIN { print v / 1000 }')" \
    "$frame_ratio" "$(verdict "$frame_ratio" 1.25)"
printf 'start-up, peak memory   %8.1f MB | empty window %.1f MB | ratio %s <= 1.25 | %s\n' \
    "$(awk -v v="$memory_app" 'BEGIN { print v / 1024 }')" "$(awk -v v="$memory_ref" 'BEGIN { print v / 1024 }')" \
    "$memory_ratio" "$(verdict "$memory_ratio" 1.25)"
printf 'save onto 10,000 games  %8.1f ms | writing the bytes once %.1f ms | ratio %s <= 3 | %s\n' \
    "$save_ms" "$save_ref" "$save_ratio" "$(verdict "$save_ratio" 3)"
printf 'history of 10,000 games %8s ms longest frame gap while loading (first card after %s ms) | idle window %s ms | gap <= 50 ms | %s\n' \
    "$gap" "$first" "$gap_ref" "$(verdict "$gap" 50)"
