#!/usr/bin/env bash
# The desktop icon at every size a launcher asks for, and the scalable drawing
# that must show the same picture: rendered at each size, it may differ from
# the PNG in edge smoothing only.
# Usage: desktopicon_test.sh ICON_FOLDER CHANNELS
# CHANNELS: how the ImageMagick installed names those of a picture with
# transparency (%[channels]).
set -euo pipefail
folder=$1 with_alpha=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for size in 16 22 24 32 48 64 128 256; do
    png=$folder/${size}x${size}.png
    if [ ! -f "$png" ]; then echo "FAIL: no $png"; failures=$((failures + 1)); continue; fi
    shape=$(identify -format '%wx%h %[channels]' "$png")
    if [ "$shape" != "${size}x${size} $with_alpha" ]; then
        echo "FAIL: $png is $shape, not ${size}x${size} with transparency"; failures=$((failures + 1))
    fi
    rsvg-convert -w "$size" -h "$size" "$folder/scalable.svg" -o "$work/svg$size.png"
    # Pixels that differ by more than a quarter of the range: one in 500 allowed.
    differing=$(compare -metric AE -fuzz 25% "$png" "$work/svg$size.png" null: 2>&1 || true)
    if [ "${differing%% *}" -gt $((size * size / 500 + 1)) ]; then
        echo "FAIL: at $size px the SVG and the PNG differ in $differing pixels"; failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ]
