#!/usr/bin/env bash
# Two builds of the application side by side in one run, on the same machine
# state: first frame and peak memory at start-up (starts alternated), and the
# history screen's first card and delete on 10,000 games (runs alternated).
# For "is this change slower than that commit": build both (bench/run-all.sh
# builds what is needed), then give their build folders.
# Usage: bench/compare-builds.sh <before-build> <after-build> [starts] [history runs]
set -euo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: $0 <before-build> <after-build> [starts] [history runs]" >&2
    exit 2
fi
before=$(realpath "$1")
after=$(realpath "$2")
starts=${3:-21}
runs=${4:-7}
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$before" "$after" "$starts" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/marrowby-trevanto"
printf '[General]\napp_language=en\n' > "$work/config/marrowby-trevanto/preferences.ini"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

start_once() { # build -> "<µs to the first frame> <peak kB>"
    local begin out frame
    begin=$(date +%s%N)
    out=$(XDG_CONFIG_HOME=$work/config MT_BENCH_FIRST_FRAME=1 "$1/marrowby-trevanto" 2>/dev/null |
        grep first_frame_ns)
    frame=${out#first_frame_ns=}
    frame=${frame%% *}
    echo "$(((frame - begin) / 1000)) ${out##*peak_memory=}"
}

frames_b=(); frames_a=(); memory_b=(); memory_a=()
for ((i = 0; i < starts; ++i)); do
    read -r t m < <(start_once "$before"); frames_b+=("$t"); memory_b+=("$m")
    read -r t m < <(start_once "$after"); frames_a+=("$t"); memory_a+=("$m")
done
fb=$(printf '%s\n' "${frames_b[@]}" | median); fa=$(printf '%s\n' "${frames_a[@]}" | median)
mb=$(printf '%s\n' "${memory_b[@]}" | median); ma=$(printf '%s\n' "${memory_a[@]}" | median)
printf 'start-up, first frame (median of %d, µs): before %d, after %d, after/before %s\n' \
    "$starts" "$fb" "$fa" "$(ratio "$fa" "$fb")"
printf 'start-up, peak memory (median, kB):        before %d, after %d, after/before %s\n' \
    "$mb" "$ma" "$(ratio "$ma" "$mb")"

# The history benchmark of each build on its own kept store of 10,000 games.
figure() { grep -oE "$2 [0-9]+" <<<"$1" | head -1 | grep -oE '[0-9]+$'; }
first_b=(); first_a=(); delete_b=(); delete_a=()
for ((i = 0; i < runs; ++i)); do
    for side in before after; do
        build=${!side}
        out=$("$build/bench/bench-history" 10000 "$work/history-$side" 2>/dev/null)
        first=$(figure "$out" 'shown after'); again=$(figure "$out" 'again after')
        if [[ $side == before ]]; then first_b+=("$first"); delete_b+=("$again")
        else first_a+=("$first"); delete_a+=("$again"); fi
    done
done
hb=$(printf '%s\n' "${first_b[@]}" | median); ha=$(printf '%s\n' "${first_a[@]}" | median)
db=$(printf '%s\n' "${delete_b[@]}" | median); da=$(printf '%s\n' "${delete_a[@]}" | median)
printf 'history of 10,000 games, first card (median of %d, ms): before %d, after %d\n' "$runs" "$hb" "$ha"
printf 'history of 10,000 games, after a delete (median, ms):   before %d, after %d\n' "$db" "$da"
