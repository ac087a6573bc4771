#!/usr/bin/env bash
# Frame rate of the winner screen while its confetti runs, under Xvfb when no display.
# Usage: bench/winner/run.sh [build-dir]
set -euo pipefail
build=${1:-build}
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench-winner"
fi
exec "$build/bench/bench-winner"
