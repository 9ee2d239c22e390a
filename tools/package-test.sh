#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it on this machine with apt-get (which brings in its
# dependencies and nothing it only recommends), starts `tavlor` under a virtual X display,
# checks that the main window appeared, clicks the five toggles and the two paging buttons as a
# person would (the toggles play the click), checks that it is still running, takes a
# screenshot and removes the package again.
#
# Needs root or sudo, and changes this machine's installed packages: run it on a machine you
# can spare (a container or a test VM). The build goes to build-deb/ (or $TAVLOR_DEB_BUILD),
# the screenshot to build-deb/package-test.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVLOR_DEB_BUILD:-$root/build-deb}
shot=$build/package-test.png
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# What building a package and looking at a virtual display take, beyond the build itself.
"$root/tools/setup.sh"
# file: CPack's Debian generator runs it to find the binaries whose libraries it lists.
tools=(dpkg-dev file xvfb x11-utils xdotool imagemagick)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

if dpkg-query -W -f='${Status}' tavlor 2>/dev/null | grep -q 'install ok installed'; then
    echo "tavlor is already installed as a package; remove it first (apt-get remove tavlor)" >&2
    exit 1
fi

echo "== Building the package in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAVLOR_TESTS=OFF -DTAVLOR_BENCH=OFF >/dev/null
cmake --build "$build" -j2
rm -f "$build"/tavlor_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/tavlor_*.deb)
echo "== Package: $deb"
dpkg-deb --field "$deb" Package Version Section Depends Recommends

# Debian's own checker: no error and no warning (its notes, "I:", are shown but pass).
echo "== lintian"
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning --display-info --show-overrides "$deb" || {
        echo "FAIL: lintian reports an error or a warning on the package" >&2
        exit 1
    }
    echo "lintian: no error, no warning"
else
    echo "SKIP: lintian is not installed (Debian package lintian): the package was not checked"
fi

installed=0
display_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
    if [ "$installed" -eq 1 ]; then
        echo "== Removing the package"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq tavlor >/dev/null || true
    fi
}
trap cleanup EXIT

echo "== Installing it with apt-get"
# apt-get reads a local file as its own user (_apt): a copy it can read avoids its warning.
staged=$(mktemp -d /tmp/tavlor-deb.XXXXXX)
cp "$deb" "$staged/"
chmod 755 "$staged"
chmod 644 "$staged"/*.deb
installed=1
# Without what the package only recommends: Depends alone must give a working program.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$staged/$(basename "$deb")"
rm -rf "$staged"
command -v tavlor >/dev/null || { echo "FAIL: no tavlor on PATH after the install" >&2; exit 1; }

echo "== Starting tavlor under Xvfb"
# The first free display number from :90 on.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
export DISPLAY=":$n"
for _ in $(seq 1 50); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done

runtime=$(mktemp -d /tmp/tavlor-runtime.XXXXXX)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime tavlor >"$build/package-test.log" 2>&1 &
app_pid=$!
found=0
for _ in $(seq 1 75); do
    if xwininfo -root -tree | grep -q '"Tavlor panel"'; then
        found=1
        break
    fi
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.2
done
# The splash window hides after 4 s: wait for it so the clicks reach the main window.
alive=1
if [ "$found" -eq 1 ]; then
    sleep 5
    wid=$(xdotool search --name '^Tavlor panel$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # The content is 892 x 740 under the menu bar; points inside the five toggles, then Next,
    # Next again (already on the last page) and Previous.
    top=$((Y + HEIGHT - 740))
    for point in "120 248" "262 248" "493 248" "635 248" "778 248" "296 414" "296 414" "32 416"; do
        set -- $point
        xdotool mousemove $((X + $1)) $((top + $2)) click 1
        sleep 0.3
    done
    sleep 1
    kill -0 "$app_pid" 2>/dev/null || alive=0
fi
import -window root "$shot"
windows=$(xwininfo -root -tree | grep '"' || true)
rm -rf "$runtime"

failures=0
if [ "$found" -ne 1 ]; then
    echo "FAIL: no window named \"Tavlor panel\"; windows:"
    echo "$windows"
    cat "$build/package-test.log"
    failures=1
fi
if [ "$alive" -ne 1 ]; then
    echo "FAIL: tavlor ended while its toggles and paging buttons were clicked"
    cat "$build/package-test.log"
    failures=1
fi
# A window with content, not an empty display: the screenshot has more than one colour.
colours=$(identify -format '%k' "$shot")
if [ "$colours" -le 1 ]; then
    echo "FAIL: the screenshot is a single colour"
    failures=1
fi
echo "== Screenshot: $shot ($colours colours)"

if [ "$failures" -ne 0 ]; then
    echo "package test FAILED"
    exit 1
fi
echo "package test passed: installed $(basename "$deb"), the main window appeared and took the clicks"
