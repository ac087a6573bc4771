#!/usr/bin/env bash
# Runs one test with a config folder of its own, so no test reads or writes a
# real user's store or another test's.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config"
mkdir -p "$XDG_CONFIG_HOME"
"$@"
