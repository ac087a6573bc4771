#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite in a real X server
# (Xvfb), then every C++ test again under AddressSanitizer and UBSan.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" packages-app.txt packages-test.txt packages-deb.txt
jobs=$(nproc)

cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" --parallel "$jobs"
(cd "$top/build" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure)

# Every C++ test again under the sanitizers, the window tests included. Those
# leave the leak check out: the GL driver and the font libraries keep memory
# to the end on purpose, and their frames cannot be told apart from ours.
# Built without the X11 part, as for a system without X11 (the window test then
# runs on the offscreen platform): one more configuration at no more build time.
cmake -S "$top" -B "$top/build-sanitizers" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMT_SANITIZE=ON -DMT_BUILD_UI=ON \
    -DMT_WITH_X11=OFF
cmake --build "$top/build-sanitizers" --parallel "$jobs"
(cd "$top/build-sanitizers" && ctest -L cpp --output-on-failure)
(cd "$top/build-sanitizers" && ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest -L gui -LE a11y --output-on-failure)
