#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the configuration reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in its own build folder and runs it for a bounded time.
#
#   tools/fuzz-config/run.sh [seconds] [build folder]
#
# Seeds: seeds/, configuration files as the program writes them. Findings land in
# <build>/fuzz-config-artifacts, new inputs in <build>/fuzz-config-corpus (kept between runs).
set -eu

seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${2:-$source_dir/build-fuzz-config}
"$source_dir/tools/fuzz-build.sh" tavlor-fuzz-config "$build" float-cast-overflow

mkdir -p "$build/fuzz-config-corpus" "$build/fuzz-config-artifacts"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$build/bin/tavlor-fuzz-config" \
    -max_total_time="$seconds" -max_len=70000 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-config-artifacts/" -dict="$here/config.dict" \
    "$build/fuzz-config-corpus" "$here/seeds"
