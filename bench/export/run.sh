#!/usr/bin/env bash
# The CSV export of a history of many games (default 100,000, 4 players x 18
# holes each): its time and the longest frame gap of the window meanwhile,
# under Xvfb when no display.
# Usage: bench/export/run.sh [build-dir] [games] [folder to keep the history in between runs]
set -euo pipefail
build=${1:-build}
games=${2:-100000}
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench-export" "$games" ${3:+"$3"}
fi
exec "$build/bench/bench-export" "$games" ${3:+"$3"}
