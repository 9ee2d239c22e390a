#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command on another Debian release, from nothing: debootstraps a minimal
# system of that suite into a temporary folder from this machine's own Debian mirror, copies a
# clean clone of the current checkout (its HEAD: uncommitted changes and build folders stay
# out) into it, and runs ./tools/test.sh there as root, which installs what it needs, builds and
# runs every test. Afterwards, also on failure or Ctrl-C, it ends every process still running in
# the chroot, unmounts everything it mounted, checks that nothing is mounted below the folder
# and only then removes it. Exits with the test command's status; prints ctest's summary.
#
# Usage: tools/distro-check.sh SUITE      (a Debian suite: trixie, bookworm, sid, ...)
# Needs root (reruns itself through sudo otherwise) and a few GB in ${TMPDIR:-/var/tmp}.
# The whole output of the test command is kept in ${TMPDIR:-/var/tmp}/tavlor-distro-check-SUITE.log.
set -euo pipefail

if [ $# -ne 1 ] || [[ ! "$1" =~ ^[a-z][a-z0-9-]*$ ]]; then
    echo "usage: $0 SUITE   (a Debian suite name, for example trixie)" >&2
    exit 2
fi
suite=$1
if [ "$(id -u)" -ne 0 ]; then
    exec sudo -- "$0" "$@"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tmp=${TMPDIR:-/var/tmp}
log=$tmp/tavlor-distro-check-$suite.log
started=$(date +%s)
elapsed() { local s=$(($(date +%s) - $1)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }

# This machine's Debian mirror: the first deb entry for its own release, from the one-line
# sources.list or the deb822 *.sources files. Nothing else is contacted.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
find_mirror() {
    local f
    if [ -f /etc/apt/sources.list ]; then
        awk -v want="$codename" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                if ($(i + 1) == want) { print $i; exit }
            }' /etc/apt/sources.list
    fi
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v want="$codename" '
            function flush(  u) {
                if (types ~ /(^| )deb( |$)/ && enabled != "no" && (" " suites " ") ~ (" " want " ")) {
                    split(uris, u, " ")
                    if (u[1] != "") { print u[1]; exit }
                }
                types = uris = suites = enabled = key = ""
            }
            /^#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]/ { if (key == "uris") uris = uris " " $0; else if (key == "suites") suites = suites " " $0; next }
            {
                key = tolower(substr($0, 1, index($0, ":") - 1))
                value = substr($0, index($0, ":") + 1)
                gsub(/[ \t]+/, " ", value)
                if (key == "types") types = value
                else if (key == "uris") uris = value
                else if (key == "suites") suites = value
                else if (key == "enabled") enabled = tolower(value)
            }
            END { flush() }' "$f"
    done
}
mirror=$(find_mirror | head -n 1)
mirror=${mirror%/}
if [ -z "$codename" ] || [ -z "$mirror" ]; then
    echo "no Debian mirror for this machine's release (${codename:-unknown}) in /etc/apt/sources.list" \
        "or /etc/apt/sources.list.d/*.sources" >&2
    exit 1
fi

if ! command -v debootstrap >/dev/null 2>&1; then
    echo "Installing: debootstrap"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends debootstrap
fi

dir=$(mktemp -d "$tmp/tavlor-distro-$suite.XXXXXX")
chroot_dir=$dir/root
run_pid=""

# Mount points at or below the temporary folder, deepest (latest mounted) first.
mounts_below() {
    awk '{ print $5 }' /proc/self/mountinfo | while read -r m; do
        m=$(printf '%b' "$m") # mountinfo writes spaces and the like as octal escapes
        case "$m" in "$dir" | "$dir"/*) echo "$m" ;; esac
    done | tac
}

# Processes whose root is the chroot: the test command, and anything it left running (an X
# server, a message bus). Each one could keep a mount busy.
chroot_pids() {
    local p r
    for p in /proc/[0-9]*; do
        r=$(readlink "$p/root" 2>/dev/null) || continue
        case "$r" in "$chroot_dir" | "$chroot_dir"/*) echo "${p#/proc/}" ;; esac
    done
}

cleanup() {
    local status=$? pids left
    set +e
    trap '' INT TERM
    [ -n "$run_pid" ] && kill "$run_pid" 2>/dev/null
    for signal in TERM TERM TERM KILL; do
        pids=$(chroot_pids)
        [ -z "$pids" ] && break
        # shellcheck disable=SC2086
        kill -s "$signal" $pids 2>/dev/null
        sleep 1
    done
    mounts_below | while IFS= read -r m; do
        umount "$m" 2>/dev/null || umount --lazy "$m"
    done
    left=$(mounts_below)
    if [ -n "$left" ]; then
        # Removing the folder now could reach through a mount into this machine's own files.
        echo "distro-check: still mounted, $dir left in place:" >&2
        echo "$left" >&2
        [ "$status" -eq 0 ] && status=1
    else
        # --one-file-system: even so, never descend into another file system.
        rm -rf --one-file-system "$dir"
    fi
    echo "distro-check: $suite took $(elapsed "$started") in all"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "== debootstrap $suite from $mirror into $chroot_dir"
step=$(date +%s)
debootstrap --variant=minbase "$suite" "$chroot_dir" "$mirror"
echo "== debootstrap took $(elapsed "$step")"

# Name resolution for apt inside, and no service started by a package's install script: they
# would keep running in the chroot after the test command ends.
cp --remove-destination /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$chroot_dir/usr/sbin/policy-rc.d"
chmod 755 "$chroot_dir/usr/sbin/policy-rc.d"

mount -t proc proc "$chroot_dir/proc"
mount -o bind,ro /sys "$chroot_dir/sys"
mount --bind /dev "$chroot_dir/dev"
mount --bind /dev/pts "$chroot_dir/dev/pts"
mount --bind /dev/shm "$chroot_dir/dev/shm"

[ -n "$(git -C "$root" status --porcelain)" ] &&
    echo "note: uncommitted changes are not part of the check; it runs the committed HEAD"
git -c safe.directory="$root" clone --quiet --no-hardlinks "$root" "$chroot_dir/root/tavlor"
echo "== $(git -C "$chroot_dir/root/tavlor" log -1 --format='%h %s') on $suite: ./tools/test.sh"

step=$(date +%s)
set +e
# In the background so that a signal to this script is handled at once, not after the build;
# in a subshell of its own so that its status is the test command's (pipefail), not tee's.
(
    chroot "$chroot_dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c 'cd /root/tavlor && ./tools/test.sh' 2>&1 | tee "$log"
) &
run_pid=$!
wait "$run_pid"
status=$?
run_pid=""
set -e
echo "== the test command took $(elapsed "$step") (output in $log)"
echo "== ctest's summary on $suite:"
sed -n '/tests passed, /,$p' "$log"
exit "$status"
