#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts every source file in the project's shape: the licence line at its top and, for C++, the
# layout .clang-format describes. With --check it changes nothing, names what is out of shape and
# fails; .ci/run checks so.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

check=0
if [ "${1:-}" = "--check" ]; then
    check=1
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--check]" >&2
    exit 2
fi

# One release of clang-format: another lays some constructs out differently, and the check
# would fail on a tree that is in shape.
formatter=clang-format-14
command -v "$formatter" >/dev/null || ./tools/setup.sh "$formatter"

licence='SPDX-License-Identifier: GPL-3.0-or-later'
mapfile -t cxx < <(git ls-files '*.cpp' '*.h')
mapfile -t templates < <(git ls-files '*.h.in')
mapfile -t hashed < <(git ls-files 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.sh' '*.py' '.ci/run')

out=()
# The licence line: the first line, or the second after a "#!" line.
licensed() { # file comment
    local first
    first="$(head -n1 "$1")"
    if [[ $first == '#!'* ]]; then
        [ "$(sed -n 2p "$1")" = "$2 $licence" ]
    else
        [ "$first" = "$2 $licence" ]
    fi
}
addLicence() { # file comment
    if [[ "$(head -n1 "$1")" == '#!'* ]]; then
        sed -i "1a $2 $licence" "$1"
    else
        sed -i "1i $2 $licence" "$1"
    fi
}
for f in "${cxx[@]}"; do
    licensed "$f" '//' || { [ $check = 1 ] && out+=("$f: no licence line") || addLicence "$f" '//'; }
done
for f in "${templates[@]}"; do
    licensed "$f" '//' || { [ $check = 1 ] && out+=("$f: no licence line") || addLicence "$f" '//'; }
done
for f in "${hashed[@]}"; do
    licensed "$f" '#' || { [ $check = 1 ] && out+=("$f: no licence line") || addLicence "$f" '#'; }
done

if [ $check = 1 ]; then
    for f in "${cxx[@]}"; do
        "$formatter" --style=file --dry-run -Werror "$f" >/dev/null 2>&1 || out+=("$f: not as .clang-format lays it out")
    done
    if [ ${#out[@]} -gt 0 ]; then
        printf '%s\n' "${out[@]}" >&2
        echo "Out of shape: ${#out[@]}. ./tools/format.sh puts them in shape." >&2
        exit 1
    fi
    echo "Every source file is in shape."
else
    "$formatter" --style=file -i "${cxx[@]}"
fi
