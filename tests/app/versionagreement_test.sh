#!/usr/bin/env bash
# The files CMake does not fill in name project()'s version too: the newest
# entry of the Debian changelog, and the About box's label (major.minor).
# Usage: versionagreement_test.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1 version=$2
failures=0
packaged=$(sed -n '1s/^ternavel (\([^)]*\)).*/\1/p' "$source/debian/changelog")
if [ "${packaged%%-*}" != "$version" ]; then
    echo "FAIL: debian/changelog is at '$packaged', the project at $version"; failures=1
fi
label="Version ${version%.*.*}"
if ! grep -qF "<string>$label</string>" "$source/app/forms/aboutbox.ui"; then
    echo "FAIL: the About box does not read \"$label\""; failures=1
fi
[ "$failures" = 0 ]
