#!/usr/bin/env bash
# Builds the .deb, installs it on this machine (as root or with sudo) and starts
# the installed application: --version, then a real window under Xvfb for a moment.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" packages-app.txt packages-test.txt packages-deb.txt
cmake -S "$top" -B "$top/build-package" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$top/build-package"
(cd "$top/build-package" && cpack)
deb=$(ls "$top"/build-package/marrowby-trevanto_*.deb | head -n 1)
dpkg-deb --field "$deb" Depends
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb"

/usr/bin/marrowby-trevanto --version
test -f /usr/share/applications/marrowby-trevanto.desktop
test -f /usr/share/icons/hicolor/scalable/apps/marrowby-trevanto.svg
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The first frame of the installed application ends the run.
XDG_CONFIG_HOME=$home MT_BENCH_FIRST_FRAME=1 timeout 60 \
    xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/marrowby-trevanto
echo "installed application started"
