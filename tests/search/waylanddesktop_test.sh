#!/usr/bin/env bash
# On Wayland (weston nested in a virtual X server, the service told nothing
# of the X server): KRunner's Run puts the new number on the Wayland
# clipboard, read through the data device, and its action the international
# form. Runs inside xvfb-run; starts the private bus itself, inside weston's
# session.
#   waylanddesktop_test.sh BUILD_DIR
set -uo pipefail
here=$(dirname "$0")
runtime=$(mktemp -d)
compositor=
stop() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    rm -rf "$runtime"
}
trap stop EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --width=640 \
    --height=480 --socket=search --idle-time=0 --log="$runtime/weston.log" &
compositor=$!
for _ in $(seq 100); do [ -S "$runtime/search" ] && break; sleep 0.1; done
[ -S "$runtime/search" ] || { echo "FAIL: weston did not start"; exit 1; }

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=search
unset DISPLAY
"$here/privatebus.sh" "$1" - bash -c '
    . "$0/searchbus.sh"
    clipboard_is() { [ "$(timeout 10 wl-paste --no-newline 2>/dev/null)" = "$1" ]; }
    call org.kde.krunner1.Run "0:45 67 89 01" "" > /dev/null
    poll 100 "Run did not copy the new number" clipboard_is "01 45 67 89 01"
    call org.kde.krunner1.Run "\"-:16 45 67 89 01\"" international > /dev/null
    poll 100 "the action did not copy the international form" clipboard_is "+33 5 45 67 89 01"
    [ "$failures" = 0 ]' "$here"
