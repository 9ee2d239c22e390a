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
# The licence line stands first, or second after a "#!" line; with --check a file without it is
# named, otherwise it is added.
licenceLine() { # file comment
    local first place=1i
    first="$(head -n1 "$1")"
    if [[ $first == '#!'* ]]; then
        first="$(sed -n 2p "$1")"
        place=1a
    fi
    [ "$first" = "$2 $licence" ] && return
    if [ $check = 1 ]; then
        out+=("$1: no licence line")
    else
        sed -i "$place $2 $licence" "$1"
    fi
}
for f in "${cxx[@]}" "${templates[@]}"; do
    licenceLine "$f" '//'
done
for f in "${hashed[@]}"; do
    licenceLine "$f" '#'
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
