#!/usr/bin/env bash
# Makes the .deb from a finished build into a scratch folder and has Debian's
# checker read it; nothing is installed. Usage: check-package.sh <build folder>
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch" > "$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/marrowby-trevanto_*.deb)
ls "$scratch"/*.ddeb > /dev/null # the debug symbols, beside it
# Informational tags stay allowed (see the README's install section).
lintian --fail-on error,warning --display-info "$deb"
echo "lintian: no error and no warning in $(basename "$deb")"
