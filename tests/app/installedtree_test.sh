#!/usr/bin/env bash
# Installs the build into a fresh prefix, stripped as a package build does, and
# checks what a desktop and a distribution find there: exactly the program's
# files, an entry and metainfo that agree with each other and with the icons,
# the version everywhere it is shown, the library under its SONAME.
# Usage: installedtree_test.sh BUILD_DIR SOURCE_DIR APP_ID VERSION VERSION_STRING LIBDIR [PYTHON_MODULE]
set -euo pipefail
build=$1 source=$2 id=$3 version=$4 shown=$5 libdir=$6 module=${7:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip > /dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(bin/ternavel share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/man/man1/ternavel.1 share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 22 24 32 48 64 128 256; do
    expected+=(share/icons/hicolor/${size}x${size}/apps/$id.png)
done
expected+=(bin/ternavel-convert share/man/man1/ternavel-convert.1
           share/man/fr/man1/ternavel.1 share/man/fr/man1/ternavel-convert.1)
expected+=(libexec/ternavel-search share/man/man8/ternavel-search.8 share/man/fr/man8/ternavel-search.8
           share/dbus-1/services/$id.SearchProvider.service
           share/gnome-shell/search-providers/$id.search-provider.ini share/krunner/dbusplugins/$id.desktop)
# The library's version is the program's first three numbers.
lib_version=${version%.*}
expected+=($libdir/libternavel.so.$lib_version include/ternavel/ternavel.h $libdir/pkgconfig/ternavel.pc)
for file in TernavelConfig TernavelConfigVersion TernavelTargets TernavelTargets-*; do
    expected+=("$(cd "$prefix" && ls $libdir/cmake/Ternavel/$file.cmake)")
done
if [ -n "$module" ]; then
    expected+=("$module")
    for file in __init__.py __init__.pyi py.typed; do expected+=("${module%/*}/$file"); done
fi

installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$wanted" ]; then
    fail "installed files differ from the expected ones:"
    diff <(echo "$wanted") <(echo "$installed") || true
fi

# The runtime link by the SONAME, the development link to it.
library=$prefix/$libdir/libternavel.so
[ "$(readlink "$library.1")" = "libternavel.so.$lib_version" ] || fail "libternavel.so.1 does not link to the library"
[ "$(readlink "$library")" = libternavel.so.1 ] || fail "libternavel.so does not link to libternavel.so.1"
objdump -p "$library.$lib_version" | grep -qE 'SONAME +libternavel\.so\.1$' || fail "the library's SONAME is not libternavel.so.1"

for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ -f "$icon" ] && [ "$(identify -format %wx%h "$icon")" != "${size}x${size}" ]; then
        fail "the ${size}x${size} icon is $(identify -format %wx%h "$icon")"
    fi
done

entry=$prefix/share/applications/$id.desktop
command_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$prefix/bin/${command_line%% *}" ] || fail "the entry runs '$command_line', which is not installed"
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "the entry's icon is not $id"

# The metainfo against its entry and icons, as a software centre reads them.
appstreamcli validate-tree --pedantic --strict --no-net "$prefix" || fail "appstreamcli validate-tree"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$metainfo" ||
    fail "the metainfo's release is not $version with a date"
# Its screenshot is the source tree's, at the size it states.
size=$(identify -format 'width="%w" height="%h"' "$source/app/desktop/screenshot.png")
grep -q "<image type=\"source\" $size>.*/screenshot.png</image>" "$metainfo" ||
    fail "the metainfo's screenshot is not app/desktop/screenshot.png, $size"

# The version data survive stripping, for file tools to read.
objcopy -O binary --only-section=.ternavel_version "$prefix/bin/ternavel" "$work/versiondata"
grep -qxF "FileVersion=$version" "$work/versiondata" || fail "no FileVersion=$version in the binary"
grep -qxF "FileVersionString=$shown" "$work/versiondata" || fail "no FileVersionString=$shown in the binary"

for page in "$prefix"/share/man/man[18]/*.[18] "$prefix"/share/man/fr/man[18]/*.[18]; do
    grep '^\.TH ' "$page" | grep -qF -e "$version" -e "$shown" ||
        fail "$(basename "$page") does not name version $version"
done

# Both programs name their version, the window program without a display; a
# fresh prefix is on no library search path of the system's.
for program in ternavel-convert ternavel; do
    first=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LD_LIBRARY_PATH=$prefix/$libdir \
            "$prefix/bin/$program" --version 2>&1 | head -n 1) || true
    case $first in
        *"$version"* | *"$shown"*) ;;
        *) fail "$program --version says '$first'" ;;
    esac
done
[ "$failures" = 0 ]
