#!/usr/bin/env bash
# Builds the Debian package of the last commit for RELEASE as Debian's build
# daemons do: in a fresh buildd system holding only the build dependencies, as
# a user without privileges, without network. That release's lintian then
# checks it. The source package takes the release's Standards-Version, that
# of its debian-policy. The results go to OUTDIR, owned as the clone is.
# Usage: debian-package.sh RELEASE OUTDIR   (as root, from the clone)
set -euo pipefail
release=$1 out=$2
. "$(dirname "$0")/debian-chroot.sh"
version=$(dpkg-parsechangelog -S Version)
source=/build/ternavel-$version

chroot_open "$release" buildd
mkdir -p "$chroot$source"
git archive HEAD | tar -x -C "$chroot$source"
chroot_run online "
    apt-get update -qq
    apt-get build-dep -y -qq $source
    policy=\$(apt-cache policy debian-policy | sed -n 's/^ *Candidate: \([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p')
    test -n \"\$policy\"
    sed -i \"s/^Standards-Version: .*/Standards-Version: \$policy/\" $source/debian/control
    useradd --create-home builder
    chown -R builder: /build"
chroot_run offline "cd $source && runuser -u builder -- dpkg-buildpackage -us -uc -j${DEB_JOBS:-4}"
chroot_run online "apt-get install -y -qq lintian"
# The programs speak French; lintian reads the texts in a binary against an
# English word list (the manual pages it checks are the English ones). The
# window calls no libc function that fortifying covers but memcpy and
# memmove, which lintian leaves out: its engine lies in libternavel, and an
# override would go unused where a release's lintian sees it so.
chroot_run offline "runuser -u builder -- lintian -i -I --pedantic --fail-on error,warning,info,pedantic \
    --suppress-tags spelling-error-in-binary,hardening-no-fortify-functions /build/ternavel_${version}_*.changes"

mkdir -p "$out"
rm -f "$out"/*ternavel*
# The source and every binary package: libternavel1, python3-ternavel...
find "$chroot/build" -maxdepth 1 -type f -name '*ternavel*' -exec cp -t "$out" {} +
chown -R --reference=. "$out"
