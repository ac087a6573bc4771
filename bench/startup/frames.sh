#!/usr/bin/env bash
# Saves what the display shows of the application's window when it is first
# exposed and after each of its first ten frames (mapped.png, frame-01.png …
# frame-10.png), and prints for each how many pixels are black and how many
# differ from the tenth frame. Under Xvfb when no display.
# Usage: bench/startup/frames.sh [build-dir] [folder]
set -euo pipefail
build=$(realpath -m "${1:-build}")
folder=$(realpath -m "${2:-startup-frames}")
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$folder"
fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/marrowby-trevanto"
printf '[General]\napp_language=en\n' > "$config/marrowby-trevanto/preferences.ini"
XDG_CONFIG_HOME=$config MT_BENCH_FRAMES=$folder "$build/marrowby-trevanto" 2>/dev/null
echo "saved in $folder"
