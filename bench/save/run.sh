#!/usr/bin/env bash
# Saving one more game onto a store of many games (default 10,000, 4 players x
# 18 holes each) beside writing the same bytes once, medians of several runs.
# Usage: bench/save/run.sh [build-dir] [games] [runs]
set -euo pipefail
build=${1:-build}
exec "$build/bench/bench-save" "${2:-10000}" "${3:-7}"
