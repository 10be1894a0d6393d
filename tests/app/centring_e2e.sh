#!/bin/sh
# Starts the program on a bare X server, or under a window manager, and checks
# that the main window and the About box open centred on the screen: their
# frames where the window manager draws one, their client areas where none.
# Runs inside xvfb-run.
#   centring_e2e.sh TERNAVEL [WINDOW-MANAGER]
set -eu
ternavel=$1 manager=${2:-}
if [ -n "$manager" ]; then
    "$manager" >/dev/null 2>&1 &
    wm=$!
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || { echo "$manager did not start"; exit 1; }
        sleep 0.1
    done
fi
QT_QPA_PLATFORM=xcb "$ternavel" &
program=$!
trap 'kill $program ${wm:-} 2>/dev/null || true' EXIT
screen=$(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')

# Fails unless the window titled $1 is centred within a pixel, frame and all.
check_centred() {
    id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    sleep 0.5  # the window manager's frame, once mapped
    # xwininfo, not xdotool, tells a framed window's own place on the screen.
    eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}
                                     /Width:/ {print "WIDTH=" $2} /Height:/ {print "HEIGHT=" $2}')"
    # left, right, top, bottom; none without a window manager
    set -- $(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,) 0 0 0 0
    if [ -z "$manager" ]; then set -- 0 0 0 0; fi
    set -- $screen "$((X - $1))" "$((Y - $3))" "$((WIDTH + $1 + $2))" "$((HEIGHT + $3 + $4))"
    awk -v sw="$1" -v sh="$2" -v x="$3" -v y="$4" -v w="$5" -v h="$6" -v name="$title" 'BEGIN {
        dx = 2 * x + w - sw; dy = 2 * y + h - sh
        if (dx < -2 || dx > 2 || dy < -2 || dy > 2) {
            printf "%s at %d,%d, %dx%d: not centred on %dx%d\n", name, x, y, w, h, sw, sh; exit 1 }
        printf "%s centred: %d,%d, %dx%d\n", name, x, y, w, h }'
}

title=Ternavel
check_centred Ternavel
# Without a window manager only an explicit focus makes the window active.
xdotool windowfocus --sync "$id"
xdotool key Tab Tab Tab Tab Tab space
title="A propos"
check_centred "A propos"
xdotool key Return
sleep 0.3
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Ternavel$' | head -n 1)"
xdotool key alt+f
wait "$program"
trap - EXIT
[ -z "${wm:-}" ] || kill "$wm"
