#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite in a real X server
# (Xvfb), then the C++ core again under AddressSanitizer and UBSan.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" packages-app.txt packages-test.txt
jobs=$(nproc)

cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" --parallel "$jobs"
(cd "$top/build" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure)

cmake -S "$top" -B "$top/build-sanitizers" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMT_SANITIZE=ON -DMT_BUILD_UI=OFF
cmake --build "$top/build-sanitizers" --parallel "$jobs"
(cd "$top/build-sanitizers" && ctest --output-on-failure)
