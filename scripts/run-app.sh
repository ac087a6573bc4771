#!/usr/bin/env bash
# Builds the application into build/ and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" packages-app.txt
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
# The application alone: the test command builds the tests and benchmarks.
cmake --build "$top/build" --target marrowby-trevanto
exec "$top/build/marrowby-trevanto"
