#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a clang build folder for fuzzing (libFuzzer's coverage, AddressSanitizer,
# UndefinedBehaviorSanitizer) and builds one fuzz target in it. Everything the target links is
# instrumented for coverage; only the target itself gets libFuzzer's main.
#
#   tools/fuzz-build.sh <target> <build folder> [more sanitizers, comma-separated]
#
# The fuzzers' own run.sh scripts call it.
set -eu

target=$1
build=$2
more=${3:+,$3}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

flags="-fsanitize=fuzzer-no-link,address,undefined$more -fno-sanitize-recover=undefined$more -fno-omit-frame-pointer -g -O1"
cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined$more" \
    -DTAVLOR_FUZZ=ON -DTAVLOR_TESTS=OFF -DTAVLOR_BENCH=OFF >/dev/null
cmake --build "$build" --target "$target" -j2
