#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs bench_window on the four screens: offscreen and xcb (a private Xvfb with a window
# manager when one is installed), each at 1x and 2x. Arguments go to the benchmark, e.g.
#   tools/bench-window.sh build-release --benchmark_filter=Drag
# With --real, only the drags through the X server (XTest) against the bare window, on xcb
# at 1x and 2x:
#   tools/bench-window.sh build-release --real
set -euo pipefail
build=${1:-build-release}
shift || true
bench=$build/bin/bench_window
real=false
if [ "${1:-}" = "--real" ]; then
    real=true
    shift
    set -- --benchmark_filter=RealDrag "$@"
fi

if ! $real; then
    for scale in 1 2; do
        echo "== offscreen ${scale}x"
        QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$bench" "$@"
    done
fi

# Large enough for the window at 2x, so that every control it drags is on the screen.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 2400x1800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
if command -v openbox >/dev/null; then
    DISPLAY=$display openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
fi
for scale in 1 2; do
    echo "== xcb ${scale}x"
    DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$bench" "$@"
done
