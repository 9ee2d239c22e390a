#!/usr/bin/env bash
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
"$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja "${extra[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
echo "$build"
