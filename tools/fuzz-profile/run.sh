#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the profile reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in its own build folder and runs it for a bounded time.
#
#   tools/fuzz-profile/run.sh [seconds] [build folder]
#
# Seeds: the regression corpus of tests/profiles/corpus. Findings land in <build>/fuzz-artifacts,
# new inputs in <build>/fuzz-corpus (kept between runs).
set -eu

seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${2:-$source_dir/build-fuzz}

"$source_dir/tools/fuzz-build.sh" tavlor-fuzz-profile "$build"

mkdir -p "$build/fuzz-corpus" "$build/fuzz-artifacts"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
exec "$build/bin/tavlor-fuzz-profile" \
    -max_total_time="$seconds" -max_len=200000 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-artifacts/" -dict="$here/profile.dict" \
    "$build/fuzz-corpus" "$source_dir/tests/profiles/corpus"
