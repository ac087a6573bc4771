#!/usr/bin/env bash
# Renders every SVG drawing in assets/svg/ to assets/<name>.png at its
# target pixel size. Requires rsvg-convert (Debian/Ubuntu: librsvg2-bin).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/svg"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "error: rsvg-convert not found; install the 'librsvg2-bin' package" >&2
    exit 1
fi

# Target size (width x height) for each image.
size_of() {
    case "$1" in
        welcome)                      echo "424 960" ;;
        flag_en|flag_fr|flag_de)      echo "80 56" ;;
        instruction)                  echo "800 320" ;;
        green|fairway|bunker|lac|green1|green2|green3|green4|hole_in_one)
                                      echo "400 400" ;;
        *)                            echo "" ;;
    esac
}

shopt -s nullglob
svgs=("$src"/*.svg)
if [ ${#svgs[@]} -eq 0 ]; then
    echo "error: no SVG files in $src" >&2
    exit 1
fi

for svg in "${svgs[@]}"; do
    name="$(basename "$svg" .svg)"
    read -r w h <<<"$(size_of "$name")" || true
    if [ -z "${w:-}" ] || [ -z "${h:-}" ]; then
        echo "error: no target size known for '$name'" >&2
        exit 1
    fi
    out="$here/$name.png"
    rsvg-convert --width "$w" --height "$h" --format png --output "$out" "$svg"
    echo "rendered $name.png (${w}x${h}, $(stat -c %s "$out") bytes)"
    # The opening picture fills the window: a rendition at twice the size for
    # high-density screens, which Qt picks by its @2x name. The plain one is
    # decoded at the size it is shown, which shortens the start.
    if [ "$name" = welcome ]; then
        out2="$here/$name@2x.png"
        rsvg-convert --width $((w * 2)) --height $((h * 2)) --format png --output "$out2" "$svg"
        echo "rendered $name@2x.png ($((w * 2))x$((h * 2)), $(stat -c %s "$out2") bytes)"
    fi
done
