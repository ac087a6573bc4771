#!/usr/bin/env bash
# Start-up to the first frame and peak memory of the application (first screen:
# the welcome screen) beside an empty Qt Quick Controls window, in one run; and
# beside the welcome screen's drawing alone (bench-welcome-drawing), the floor
# that drawing these pixels with this renderer sets.
# Usage: bench/startup/run.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/marrowby-trevanto"
printf '[General]\napp_language=en\n' > "$config/marrowby-trevanto/preferences.ini"

measure() { # prints "<ms> <peak kB>" for one start
    local start out frame
    start=$(date +%s%N)
    out=$(XDG_CONFIG_HOME=$config MT_BENCH_FIRST_FRAME=1 "$@" 2>/dev/null | grep first_frame_ns)
    frame=${out#first_frame_ns=}
    frame=${frame%% *}
    echo "$(( (frame - start) / 1000 )) ${out##*peak_memory=}"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The same start on a history of 100,000 games and a game in progress kept
# (offered back after the first frame); the preference file is
# restored before each start because the welcome screen forgets the last
# session in it.
big=$(mktemp -d)
trap 'rm -rf "$config" "$big"' EXIT
"$build/bench/bench-save" --write-store "$big/marrowby-trevanto" 100000
cp "$big/marrowby-trevanto/preferences.ini" "$big/pristine.ini"

app_times=(); ref_times=(); app_mem=(); ref_mem=(); big_times=(); floor_times=(); floor_mem=()
for ((i = 0; i < runs; ++i)); do
    # Alternate so that all see the same machine state.
    read -r t m _ < <(measure "$build/bench/bench-empty-window"); ref_times+=("$t"); ref_mem+=("$m")
    read -r t m _ < <(measure "$build/marrowby-trevanto"); app_times+=("$t"); app_mem+=("$m")
    read -r t m _ < <(measure "$build/bench/bench-welcome-drawing"); floor_times+=("$t"); floor_mem+=("$m")
    cp "$big/pristine.ini" "$big/marrowby-trevanto/preferences.ini"
    read -r t _ < <(config=$big measure "$build/marrowby-trevanto"); big_times+=("$t")
done
ref_t=$(printf '%s\n' "${ref_times[@]}" | median)
app_t=$(printf '%s\n' "${app_times[@]}" | median)
ref_m=$(printf '%s\n' "${ref_mem[@]}" | median)
app_m=$(printf '%s\n' "${app_mem[@]}" | median)
printf 'first frame (median of %d, µs): empty window %d, application %d, ratio %.2f\n' \
    "$runs" "$ref_t" "$app_t" "$(echo "$app_t / $ref_t" | bc -l)"
printf 'peak memory (median, kB):      empty window %d, application %d, ratio %.2f\n' \
    "$ref_m" "$app_m" "$(echo "$app_m / $ref_m" | bc -l)"
floor_t=$(printf '%s\n' "${floor_times[@]}" | median)
floor_m=$(printf '%s\n' "${floor_mem[@]}" | median)
printf 'welcome drawing alone (median, µs and kB): first frame %d, peak memory %d; application over it: %.2f and %.2f\n' \
    "$floor_t" "$floor_m" "$(echo "$app_t / $floor_t" | bc -l)" "$(echo "$app_m / $floor_m" | bc -l)"
big_t=$(printf '%s\n' "${big_times[@]}" | median)
printf 'first frame with 100,000 stored games (median, µs): application %d, ratio to the application on an empty store %.2f\n' \
    "$big_t" "$(echo "$big_t / $app_t" | bc -l)"
