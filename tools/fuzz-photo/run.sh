#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the photo reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in its own build folder and runs it for a bounded time. exiv2
# itself is the system's library, not instrumented: the fuzzer follows Tavlor's own code and
# catches what exiv2 lets through to it.
#
#   tools/fuzz-photo/run.sh [seconds] [build folder] [more libFuzzer options]
#
# Seeds: small JPEGs with camera tags, written into <build>/fuzz-photo-seeds by the seed writer.
# Findings land in <build>/fuzz-photo-artifacts, new inputs in <build>/fuzz-photo-corpus.
set -eu

seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${2:-$source_dir/build-fuzz-photo}
[ $# -ge 2 ] && shift 2 || set --
"$source_dir/tools/fuzz-build.sh" tavlor-fuzz-photo "$build" float-cast-overflow
cmake --build "$build" --target tavlor-fuzz-photo-seeds -j2

mkdir -p "$build/fuzz-photo-seeds" "$build/fuzz-photo-corpus" "$build/fuzz-photo-artifacts"
QT_QPA_PLATFORM=offscreen "$build/bin/tavlor-fuzz-photo-seeds" "$build/fuzz-photo-seeds"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$build/bin/tavlor-fuzz-photo" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-photo-artifacts/" -dict="$here/photo.dict" "$@" \
    "$build/fuzz-photo-corpus" "$build/fuzz-photo-seeds"
