#!/bin/sh
# Types a number into Ancien in the running program, rests the pointer over
# it, checks that the balloon appears and stays while the text cursor blinks
# beneath it, checks it on the screen, clicks, and checks that it is gone.
# Runs inside xvfb-run.
#   balloon_e2e.sh TERNAVEL CHECKER OUTDIR
set -eu
ternavel=$1 checker=$2 out=$3
mkdir -p "$out"
# A grey desktop: a shadow over black would be black on both parities.
# display paints the root and then exits 1; a desktop left black fails the check.
display -window root -size 1024x768 'xc:#a0a0a0' || :
QT_QPA_PLATFORM=xcb "$ternavel" &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Ternavel$' | head -n 1)
# Without a window manager nothing activates the window; hints need it active.
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Its text cursor then blinks under the balloon.
xdotool type --delay 20 "45 67 89 01 23"
# Ancien's centre on the form as designed (client 381 wide), scaled as shown.
cx=$((X + (165 + 100) * WIDTH / 381))
cy=$((Y + (70 + 15) * WIDTH / 381))
xdotool mousemove "$((cx - 3))" "$cy"
sleep 0.2
xdotool mousemove "$cx" "$cy"

tries=0
until xdotool search --onlyvisible --name "^Entrez l'ancien" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || { echo "no balloon titled with Ancien's hint"; import -window root "$out/noballoon.png"; exit 1; }
    sleep 0.1
done
sleep 1.2
xdotool search --onlyvisible --name "^Entrez l'ancien" >/dev/null 2>&1 ||
    { echo "the balloon went away by itself"; import -window root "$out/gone.png"; exit 1; }
import -window root "$out/shown.png"
"$checker" shown "$out/shown.png" "$cx" "$cy" "$X" "$Y" "$WIDTH" "$HEIGHT"

xdotool click 1
sleep 0.5
import -window root "$out/hidden.png"
"$checker" hidden "$out/hidden.png" "$cx" "$cy" "$X" "$Y" "$WIDTH" "$HEIGHT"
