#!/usr/bin/env bash
# Builds the stored-history reader with clang, libFuzzer, AddressSanitizer and
# UBSan, and runs it for a bounded time (seconds, default 60). Any crash or
# sanitizer report ends it with a non-zero status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-60}
build=${MT_FUZZ_BUILD_DIR:-$here/../../build-fuzz}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target fuzz_history

# Work on a copy, so the seeds in the repository stay as they are.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$here"/corpus/* "$corpus"/
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$build/fuzz_history" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/history.dict" -artifact_prefix="$build/" "$corpus"
