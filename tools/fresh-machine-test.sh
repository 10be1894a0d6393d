#!/usr/bin/env bash
# The README's test command as a new user meets it: a clean clone of the last
# commit on a fresh minimal RELEASE system, where make test installs what it
# needs and builds (with network), then runs every test (without); or, with
# TARGET bench, the benchmarks, for that release's figures.
# Usage: fresh-machine-test.sh RELEASE [TARGET]   (as root, from the clone)
set -euo pipefail
release=$1
target=${2:-test}
. "$(dirname "$0")/debian-chroot.sh"

chroot_open "$release" minbase make
git clone -q "$PWD" "$chroot/root/ternavel"
chroot_run online "cd /root/ternavel && make setup"
chroot_run offline "cd /root/ternavel && make $target"
