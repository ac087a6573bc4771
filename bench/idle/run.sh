#!/usr/bin/env bash
# CPU of the application left alone on each screen for 10 s, beside an empty
# Qt Quick Controls window measured the same way, under Xvfb when no display.
# Below each screen's figure: the frames it drew meanwhile and, for a pulse,
# how far the pulsing item's edge moved from one frame to the next.
# Usage: bench/idle/run.sh [build-dir] [seconds]
set -euo pipefail
build=$(realpath -m "${1:-build}")
seconds=${2:-10}
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$seconds"
fi

ticks=$(getconf CLK_TCK)
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# user + system CPU ticks of a process so far
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Starts the command, waits until it has settled (its "settled" line, or 3 s for
# a command that prints none), and prints its CPU use over `seconds` in % of one
# core, then the command's own line about its frames if it prints one.
measure() { # wait-for-line command...
    local wait_line=$1 pid before after
    shift
    "$@" >"$out" 2>/dev/null &
    pid=$!
    if [[ $wait_line == yes ]]; then
        for ((i = 0; i < 600; ++i)); do
            grep -q settled "$out" && break
            kill -0 "$pid" 2>/dev/null || { echo "failed: $*" >&2; return 1; }
            sleep 0.1
        done
    else
        sleep 3
    fi
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    if [[ $wait_line == yes ]]; then
        for ((i = 0; i < 50; ++i)); do
            grep -q '^frames' "$out" && break
            sleep 0.1
        done
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
    if [[ $wait_line == yes ]]; then
        printf '\n    %s' "$(grep '^frames' "$out" || echo 'frames not counted')"
    fi
}

printf 'idle CPU over %d s, %% of one core:\n' "$seconds"
printf 'empty window %s\n' "$(measure no "$build/bench/bench-empty-window")"
for screen in "welcome 0" "setup 0" "history 0" "history 20" "statistics 20" "about 0" "winner 0"; do
    set -- $screen
    label=$1
    [[ $1 == history ]] && label="history ($2 games)"
    [[ $1 == statistics ]] && label="statistics over history ($2 games)"
    printf '%s %s\n' "$label" "$(measure yes "$build/bench/bench-idle" "$@" "$seconds")"
done

# The floor: each pulse alone in a plain window, as an animation draws it (every
# frame) and as the screens draw it (a frame per half-pixel step).
for pulse in "history 150 0.97 1.03 2200" "about 130 0.92 1.05 2200" "winner 100 0.85 1.05 1600"; do
    set -- $pulse
    for mode in every-frame stepped; do
        printf "pulse alone, %s's (%s px), %s %s\n" "$1" "$2" "$mode" \
            "$(measure yes "$build/bench/bench-pulse-alone" "$2" "$3" "$4" "$5" "$mode" "$seconds")"
    done
done
