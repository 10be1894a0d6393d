#!/bin/sh
# Two heads that the X server joins with Xinerama while RandR reports one
# monitor on a root as wide as both: Xephyr +xinerama with two 800 x 600
# heads, nested in the virtual X server. The main window is moved onto the
# far head, where the balloon of Ancien keeps its side, its tip at the
# cursor; then next to the heads' boundary, where the balloon turns at the
# near head's own edge rather than reach across it. Runs inside xvfb-run.
#   balloon_heads_e2e.sh TERNAVEL CHECKER OUTDIR
set -eu
ternavel=$1 checker=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.txt
. "$(dirname "$0")/balloon_e2e_steps.sh"

pids=
trap 'kill $pids 2>/dev/null || :' EXIT
Xephyr +xinerama -screen 800x600 -screen 800x600 -noreset -displayfd 5 5> "$out/display.txt" > "$out/xephyr.log" 2>&1 &
pids=$!
poll 50 "Xephyr did not start" test -s "$out/display.txt"
export DISPLAY=":$(cat "$out/display.txt")"
xdpyinfo -ext XINERAMA | grep -q 'head #1' || { echo "Xephyr joins no two heads"; exit 1; }
display -window root -size 1600x600 'xc:#a0a0a0' || :
QT_QPA_PLATFORM=xcb "$ternavel" &
pids="$pids $!"
window=$(xdotool search --sync --onlyvisible --name '^Ternavel$' | head -n 1)
xdotool windowfocus --sync "$window"

# balloon_at NAME LEFT: the window moved to LEFT, 150; the balloon of Ancien
# measured into $out/NAME.txt, which sets CORNER and WINDOW.
balloon_at() {
    xdotool windowmove --sync "$window" "$2" 150
    xdotool mousemove 1599 599
    poll 30 "$1: a balloon stays from before" shot_without_balloon "$out/$1-before.png"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    type_and_rest_over_ancien
    poll 50 "$1: no balloon" shot_with_balloon "$out/$1.png"
    sleep 0.3
    import -window root "$out/$1.png"
    "$checker" tip "$out/$1.png" "$cx" "$cy" 1 > "$out/$1.txt" 2>&1 || :
    cat "$out/$1.txt"
    eval "$(grep -o 'CORNER=[0-9]*' "$out/$1.txt")"
    WINDOW=$(grep -o 'WINDOW=[-0-9,]*' "$out/$1.txt" | cut -d= -f2)
}

# On the far head the balloon fits below and right of the cursor.
balloon_at far 900
[ "$CORNER" = 3 ] || { echo "far head: the balloon turned to corner $CORNER although it fits"; exit 1; }
grep -q 'DISTANCE=[0-3]\.' "$out/far.txt" || { echo "far head: the tip is not at the cursor"; exit 1; }
# By the boundary, below and left, and whole on the near head.
balloon_at boundary 420
[ "$CORNER" = 2 ] || { echo "boundary: the balloon is at corner $CORNER, not turned left at the head's edge"; exit 1; }
IFS=, read -r left top width height <<WINDOW
$WINDOW
WINDOW
[ $((left + width)) -le 800 ] || { echo "boundary: the balloon reaches across to the far head"; exit 1; }
