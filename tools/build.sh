#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Tavlor. Usage: tools/build.sh [--sanitize] [--build-dir DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        --sanitize) build="$root/build-sanitize"; extra+=(-DTAVLOR_SANITIZE=ON -DTAVLOR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
        --build-dir) shift; build="$1" ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
    shift
done
# Everything but the build folder's path goes to stderr: callers read the path from stdout, and
# a compiler error must still reach the person who ran the command.
"$root/tools/setup.sh" >&2
cmake -S "$root" -B "$build" -G Ninja "${extra[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" >&2
echo "$build"
