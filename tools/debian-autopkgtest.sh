#!/usr/bin/env bash
# Runs the package's installed-program tests (debian/tests) with autopkgtest
# on a fresh minimal RELEASE system that has the package installed and the
# tests' dependencies, and no network while the tests run.
# Usage: debian-autopkgtest.sh RELEASE PACKAGE_DIR   (as root, from the clone;
# PACKAGE_DIR holds what debian-package.sh made for RELEASE)
set -euo pipefail
release=$1 packages=$2
. "$(dirname "$0")/debian-chroot.sh"
version=$(dpkg-parsechangelog -S Version)
changes=/build/ternavel_${version}_$(dpkg --print-architecture).changes

[ -f "$packages/${changes#/build/}" ] || { echo "no package in $packages: make deb RELEASE=$release first"; exit 1; }
chroot_open "$release" minbase
mkdir -p "$chroot/build"
cp "$packages"/*ternavel* "$chroot/build/"
# The tests' Depends (each on one line), less the built package "@", for
# apt to satisfy now.
depends=$(sed -n 's/^Depends://p' debian/tests/control | tr ',' '\n' | tr -d ' ' | grep -vx -e @ -e '' |
          paste -sd, -)
chroot_run online "
    apt-get update -qq
    apt-get install -y -qq autopkgtest dpkg-dev /build/*ternavel*_${version}_*.deb
    apt-get satisfy -y -qq '$depends'"
chroot_run offline "autopkgtest --output-dir=/build/autopkgtest $changes -- null"
