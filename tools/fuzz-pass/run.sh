#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the pass fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer
# with the float-to-integer checks) in its own build folder and runs it for a bounded time.
#
#   tools/fuzz-pass/run.sh [seconds] [build folder]
#
# Seeds: the shipped profiles of the build's data folder, the reader's regression corpus
# (tests/profiles/corpus) and regressions/, inputs that once failed here. Findings land in
# <build>/fuzz-pass-artifacts, new inputs in <build>/fuzz-pass-corpus (kept between runs).
set -eu

seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${2:-$source_dir/build-fuzz-pass}

"$source_dir/tools/fuzz-build.sh" tavlor-fuzz-pass "$build" float-cast-overflow

data="$build/share/tavlor"
mkdir -p "$build/fuzz-pass-corpus" "$build/fuzz-pass-artifacts"
# Leaks are looked for after every input; the font caches Qt still holds when the process ends
# are not ours to free.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:leak_check_at_exit=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source_dir/tools/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
exec "$build/bin/tavlor-fuzz-pass" \
    -max_total_time="$seconds" -max_len=200000 -timeout=20 -rss_limit_mb=3072 \
    -artifact_prefix="$build/fuzz-pass-artifacts/" -dict="$source_dir/tools/fuzz-profile/profile.dict" \
    "$build/fuzz-pass-corpus" "$data/sensors" "$data/film" "$data/num" "$source_dir/tests/profiles/corpus" \
    "$here/regressions"
