#!/usr/bin/env bash
# Renders the welcome title's glow and shadow pictures (assets/welcome-glow.png,
# assets/welcome-title-shadow.png and their @2x renditions) with the graphical
# effects they stand in for, so that the first screen needs no effect at start.
# Needs a build (its tst_qml) and xvfb-run. Usage: assets/title/render.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build=$(realpath "${1:-$here/../../build}")
for scale in 1 2; do
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$build/tests/tst_qml" -input "$here/tst_render.qml"
done
