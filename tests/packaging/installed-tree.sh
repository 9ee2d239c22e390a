#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that the installed program runs from there
# with its data: every data file of the build tree, the desktop files and the icon are in
# place, the configuration's MIME type is known to the desktop there, the manual page reads,
# and bin/tavlor starts, finds share/tavlor beside it and opens its main window.
# Usage: installed-tree.sh <build folder> <app id> <a saved configuration>
set -euo pipefail
build=$1
app_id=$2
saved=$3

tmp=$(mktemp -d /tmp/tavlor-install.XXXXXX)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
    cat "$tmp/install.log"
    exit 1
}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

[ -x "$prefix/bin/tavlor" ] || fail "bin/tavlor is missing or not executable"

# The data the program reads: everything the build puts into its own data folder.
data=$build/share/tavlor
for group in sensors film num; do
    [ -n "$(ls -A "$prefix/share/tavlor/$group" 2>/dev/null)" ] || fail "share/tavlor/$group is missing or empty"
done
count=0
while IFS= read -r -d '' file; do
    rel=${file#"$data"/}
    count=$((count + 1))
    [ -f "$prefix/share/tavlor/$rel" ] || fail "share/tavlor/$rel is not installed"
done < <(find "$data" -type f ! -name '.*' -print0)
[ "$count" -gt 0 ] || fail "the build has no data in $data (is the build complete?)"

[ -f "$prefix/share/applications/$app_id.desktop" ] || fail "the desktop entry is not installed"
[ -f "$prefix/share/metainfo/$app_id.metainfo.xml" ] || fail "the metainfo is not installed"
for size in 16 24 32 48 64 128 256 512; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "the ${size}px icon is not installed"
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/mimetypes/application-x-tavlor-configuration.png" ] ||
        fail "the configuration's ${size}px icon is not installed"
done

# The desktop entry opens files of the configuration's type, any number of them.
desktop=$prefix/share/applications/$app_id.desktop
grep -qx 'Exec=tavlor %F' "$desktop" || fail "the desktop entry's Exec is not 'tavlor %F'"
grep -qx 'MimeType=application/x-tavlor-configuration;' "$desktop" ||
    fail "the desktop entry's MimeType does not name application/x-tavlor-configuration"

# The type itself: the desktop names a saved configuration by it, from its suffix, and from its
# content once the suffix is gone (GLib's reader, as GNOME's file manager asks it).
mime=$prefix/share/mime/packages/tavlor.xml
if [ ! -f "$mime" ]; then
    fail "share/mime/packages/tavlor.xml is not installed"
elif ! command -v update-mime-database >/dev/null || ! command -v xdg-mime >/dev/null || ! command -v gio >/dev/null; then
    echo "NOTE: update-mime-database, xdg-mime or gio missing (shared-mime-info, xdg-utils, libglib2.0-bin);" \
        "not asking the desktop for the configuration's type"
else
    update-mime-database "$prefix/share/mime" >"$tmp/mime.log" 2>&1 || {
        cat "$tmp/mime.log"
        fail "update-mime-database refused share/mime"
    }
    cp "$saved" "$tmp/saved.tavlor"
    cp "$saved" "$tmp/saved-without-suffix"
    for file in "$tmp/saved.tavlor" "$tmp/saved-without-suffix"; do
        type=$(env -i PATH="$PATH" HOME="$tmp/home" XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$tmp/nowhere" \
            XDG_DATA_DIRS="$prefix/share:/usr/share" xdg-mime query filetype "$file" || true)
        [ "$type" = application/x-tavlor-configuration ] ||
            fail "xdg-mime gives '$type' for $(basename "$file"), not application/x-tavlor-configuration"
    done
fi

# The manual page, compressed: man renders it without a warning and finds its name line.
page=$prefix/share/man/man1/tavlor.1.gz
if [ ! -f "$page" ]; then
    fail "share/man/man1/tavlor.1.gz is not installed"
elif ! command -v man >/dev/null || ! command -v lexgrog >/dev/null; then
    echo "NOTE: man or lexgrog missing (man-db); not reading the manual page"
else
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || echo "man failed")
    [ -z "$warnings" ] || fail "man -l warns of the manual page: $warnings"
    lexgrog "$page" | grep -q ': "tavlor - ' || fail "lexgrog finds no name line in the manual page"
fi

# The program must find its data beside itself, not in a system-wide copy: no other data
# folder may be reachable (XDG_DATA_DIRS left empty would mean /usr/share).
export HOME=$tmp/home
export XDG_DATA_HOME=$tmp/home/.local/share
export XDG_DATA_DIRS=$tmp/nowhere
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

if command -v xvfb-run >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1; then
    # Under a virtual display the main window can be seen: it is named "Tavlor panel" once
    # its open step ran. Without its data the program stops at a message box instead.
    # shellcheck disable=SC2016
    if ! xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        QT_QPA_PLATFORM=xcb "$1/bin/tavlor" >"$2/run.log" 2>&1 &
        pid=$!
        for _ in $(seq 1 50); do
            if xwininfo -root -tree | grep -q "\"Tavlor panel\""; then
                kill "$pid"
                exit 0
            fi
            if ! kill -0 "$pid" 2>/dev/null; then
                echo "bin/tavlor exited on its own"
                exit 1
            fi
            sleep 0.2
        done
        echo "no window named \"Tavlor panel\" after 10 s; windows:"
        xwininfo -root -tree | grep "\"" || true
        kill "$pid"
        exit 1' _ "$prefix" "$tmp"; then
        cat "$tmp/run.log"
        fail "the installed program did not open its main window"
    fi
else
    # No virtual display here: the offscreen platform at least shows that the program starts
    # and keeps running. A missing data folder would stop it at a message box that nobody
    # can see, so this check is weaker; install xvfb and x11-utils for the full one.
    echo "NOTE: xvfb-run or xwininfo missing; only checking that bin/tavlor starts"
    QT_QPA_PLATFORM=offscreen "$prefix/bin/tavlor" >"$tmp/run.log" 2>&1 &
    pid=$!
    sleep 1.5
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || true
        cat "$tmp/run.log"
        fail "bin/tavlor exited on its own"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s) in the installed tree $prefix"
    exit 1
fi
echo "installed tree OK: $count data files, program and desktop files in place"
