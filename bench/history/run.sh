#!/usr/bin/env bash
# Time to the first history card and the longest frame gap on a store of many
# games (default 10,000, 4 players x 18 holes each), under Xvfb when no display.
# Usage: bench/history/run.sh [build-dir] [games] [folder to keep the history in between runs]
set -euo pipefail
build=${1:-build}
games=${2:-10000}
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench-history" "$games" ${3:+"$3"}
fi
exec "$build/bench/bench-history" "$games" ${3:+"$3"}
