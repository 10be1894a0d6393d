#!/bin/sh
# A window on Wayland is as large, in the screen's pixels, as on X11 at the
# same scale: the probe starts under weston (headless) and under a virtual X
# server whose desktop asks for the same scale, and both must report the
# same device pixels for the main window's width and its font. X11 takes the
# scale from Xft.dpi; Wayland from the output's scale, and a resolution of
# its own only where the desktop forces one (QT_WAYLAND_FORCE_DPI).
#   screenscale_e2e.sh PROBE
set -eu
probe=$1
runtime=$(mktemp -d)
weston=
stop() {
    [ -z "$weston" ] || { kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; }
    rm -rf "$runtime"
}
trap stop EXIT

on_x11() {  # Xft.dpi
    xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" sh -c \
        "xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:	$1' && QT_QPA_PLATFORM=xcb '$probe'" \
        2>/dev/null | grep '^ppi='
}

# Runs in this shell, so that the trap ends weston whatever fails: writes
# the probe's line to $runtime/wayland.
on_wayland() {  # output scale, forced resolution or nothing
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=scale --width=1600 --height=1200 \
        --scale="$1" > "$runtime/weston.log" 2>&1 &
    weston=$!
    for _ in $(seq 100); do [ -S "$runtime/scale" ] && break; sleep 0.1; done
    env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=scale QT_QPA_PLATFORM=wayland ${2:+QT_WAYLAND_FORCE_DPI=$2} "$probe" \
        2>/dev/null | grep '^ppi=' > "$runtime/wayland" || true
    kill "$weston"
    wait "$weston" 2>/dev/null || true
    weston=
    rm -f "$runtime/scale" "$runtime/scale.lock"
}

failed=0
# Each case: what X11 is set to, what Wayland is, and its name.
for case in "96 1 - scale 1" "192 2 - scale 2" "120 1 120 a resolution of 120"; do
    set -- $case
    x11=$(on_x11 "$1" || true)
    forced=$3
    [ "$forced" != - ] || forced=
    on_wayland "$2" "$forced"
    wayland=$(cat "$runtime/wayland")
    shift 3
    name=$*
    x11_pixels=${x11#* ratio=* } wayland_pixels=${wayland#* ratio=* }
    echo "$name: X11 $x11, Wayland $wayland"
    [ -n "$x11" ] && [ -n "$wayland" ] && [ "$x11_pixels" = "$wayland_pixels" ] || { echo "  differ"; failed=1; }
done
exit "$failed"
