#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a screen-reader test against the real program: a private X server (Xvfb), a private
# session bus (dbus-run-session) and in it the accessibility bus; the Python test starts the
# program and the bus launcher itself and ends them. Everything it starts ends with it.
# Usage: atspi-session.sh <tavlor executable> <test.py>
set -u
program=$1
test=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

command -v Xvfb >/dev/null || fail "Xvfb is missing (Debian package xvfb; tools/setup.sh installs it)"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (Debian package dbus-bin)"
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && launcher=$l && break
done
[ -n "$launcher" ] || fail "at-spi-bus-launcher is missing (Debian package at-spi2-core)"
# pyatspi belongs to the system's Python, which may not be the first python3 on the PATH.
python=""
for p in /usr/bin/python3 python3; do
    if "$p" -c 'import pyatspi' >/dev/null 2>&1; then python=$p; break; fi
done
[ -n "$python" ] || fail "no python3 can import pyatspi (Debian package python3-pyatspi)"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A display number of its own, far from the low ones other X servers and scripts take; Xvfb
# reports it on -displayfd once it accepts connections, and exits at once when it is taken.
# -noreset: a server that resets when its first client leaves refuses the next one meanwhile.
display=""
for _ in $(seq 10); do
    n=$((200 + RANDOM % 800))
    : >"$work/display"
    Xvfb ":$n" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -s "$work/display" ]; then
        display=$(head -n 1 "$work/display")
        break
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
done
[ -n "$display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start on a free display"; }
export DISPLAY=":$display"

# The XDG runtime folder of this run alone, so no earlier session's sockets are met.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS

timeout --kill-after=10 240 dbus-run-session -- "$python" "$test" "$program" "$launcher"
rc=$?
[ $rc -eq 124 ] && echo "FAIL: the test ran longer than 240 s and was stopped" >&2
if [ $rc -ne 0 ]; then
    kill -0 "$xvfb_pid" 2>/dev/null || echo "Xvfb on $DISPLAY is gone by now" >&2
    echo "Xvfb's output:" >&2
    cat "$work/xvfb.log" >&2
fi
exit $rc
