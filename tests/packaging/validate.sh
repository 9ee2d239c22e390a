#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a validator on one file. Exits 77 (the test is skipped) when the validator is not
# installed, so a machine without it says so instead of failing.
# Usage: validate.sh <package that ships the tool> <tool> [arguments...] <file>
set -u
package=$1
tool=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian package $package)"
    exit 77
fi
"$tool" "$@"
