#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages Tavlor needs to build, run and test, and nothing that is
# already there. Uses apt-get as root, sudo otherwise.
set -euo pipefail

# Each line says why; the README lists the same.
packages=(
    build-essential cmake ninja-build pkg-config # the compiler and the build
    qt6-base-dev libgl-dev                       # Qt Core, Gui, Widgets, Concurrent, Print Support and Test (Qt's GL headers)
    qt6-svg-dev                                  # writes the depth-of-field chart as SVG; the tests read it back
    qt6-multimedia-dev                           # the audio sink that plays the click
    libmpg123-dev                                # decodes the click
    libpulse-dev                                 # asks the sound server, in a bounded time, whether it answers
    fonts-liberation2                            # the interface font; offscreen text needs one
    qt6-l10n-tools qt6-translations-l10n         # Qt Linguist's lupdate and lrelease; Qt's own dialogs in French and German
    libexiv2-dev                                 # reads the camera, lens settings and focus distance a photo records
    libbenchmark-dev                             # the benchmarks in bench/
    libxtst-dev openbox                          # bench_window's drags through the X server, under a window manager
    desktop-file-utils appstream                 # the tests validate the desktop entry and metainfo
    xvfb xauth x11-utils                         # the tests start the installed program on a virtual display
    qt6-wayland weston                           # Qt's Wayland platform; the window tests run on a Wayland compositor too
    python3-pyatspi at-spi2-core dbus-bin        # the screen-reader test reads the program over AT-SPI
    orca speech-dispatcher                       # the speech test listens to what Orca says of the program
    man-db                                       # the tests render the manual page and find its name line (man, lexgrog)
    shared-mime-info xdg-utils libglib2.0-bin    # the tests ask the desktop (xdg-mime, through gio as on GNOME) the type of a saved configuration
    lintian                                      # the package test runs Debian's checker on the .deb
)
# A tool asks for one more with its name as an argument (tools/format.sh: clang-format-14).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
# Wait for another package manager run (an unattended upgrade, a second build) to finish.
apt=(apt-get -o DPkg::Lock::Timeout=600)
$sudo "${apt[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
