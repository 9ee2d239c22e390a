#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of a Wayland compositor of its own: weston, headless (no display
# needed) or, with --x11, in a window of the X display in $DISPLAY, where a person can watch it
# and xdotool can drive it. The command gets WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland; weston
# ends with it. Exits with the command's status.
# Usage: wayland-session.sh [--x11] [--size WxH] COMMAND [ARG...]
set -u

backend=headless-backend.so
width=1600
height=1168
while [ $# -gt 0 ]; do
    case "$1" in
        --x11) backend=x11-backend.so ;;
        --size) shift; width=${1%x*}; height=${1#*x} ;;
        *) break ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "usage: $0 [--x11] [--size WxH] COMMAND [ARG...]" >&2; exit 2; }

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v weston >/dev/null || fail "weston is missing (Debian package weston; tools/setup.sh installs it)"

work=$(mktemp -d)
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A runtime folder of this run alone: the socket, and nothing an earlier session left.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=wayland-tavlor
# No panel: it only takes room; windows are placed, stacked and decorated as on any desktop.
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
locking=false
animation=none
startup-animation=none
EOF
weston --backend="$backend" --width="$width" --height="$height" --socket="$socket" \
    --config="$work/weston.ini" --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    cat "$work/weston.log" >&2
    fail "weston did not start"
fi

export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
"$@"
rc=$?
if [ $rc -ne 0 ]; then
    kill -0 "$weston_pid" 2>/dev/null || echo "weston is gone by now" >&2
    echo "weston's output:" >&2
    cat "$work/weston.log" >&2
fi
exit $rc
