#!/bin/sh
# Types a number into Ancien in the running program, rests the pointer over
# it, checks that the balloon appears and stays while the text cursor blinks
# beneath it, checks it on the screen against what lay beneath, clicks, and
# checks that it is gone. With a compositing manager named, that manager runs
# and the balloon's window must have per-pixel alpha; without one, it must
# not. Runs inside xvfb-run.
#   balloon_e2e.sh TERNAVEL CHECKER OUTDIR SCALE [COMPOSITOR]
set -eu
ternavel=$1 checker=$2 out=$3 scale=$4 compositor=${5:-}
mkdir -p "$out"
rm -f "$out"/*.png
. "$(dirname "$0")/balloon_e2e_steps.sh"

pids=
trap 'kill $pids 2>/dev/null || true' EXIT
# A grey desktop: a shadow over black would be black on both parities. The
# compositing manager paints its own, grey without a root picture named.
# display paints the root and then exits 1; a desktop left black fails the check.
depth=24
if [ -n "$compositor" ]; then
    "$compositor" &
    pids="$pids $!"
    # It names the window that holds its selection after itself.
    poll 50 "no $compositor running" xdotool search --name "^$compositor\$"
    depth=32
else
    display -window root -size "$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')" 'xc:#a0a0a0' || :
fi
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$ternavel" &
pids="$pids $!"

window=$(xdotool search --sync --onlyvisible --name '^Ternavel$' | head -n 1)
# Without a window manager nothing activates the window; hints need it active.
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Its text cursor then blinks under the balloon.
type_and_rest_over_ancien

hint="^Entrez l'ancien"
poll 50 "no balloon titled with Ancien's hint" xdotool search --onlyvisible --name "$hint"
sleep 1.2
balloon=$(xdotool search --onlyvisible --name "$hint" | head -n 1) ||
    { echo "the balloon went away by itself"; import -window root "$out/gone.png"; exit 1; }
import -window root "$out/shown.png"
shown=$(xwininfo -id "$balloon" | awk '/Depth:/ { print $2 }')
[ "$shown" = "$depth" ] || { echo "the balloon's window has depth $shown, not $depth"; exit 1; }
"$checker" shown "$out/before1.png,$out/before2.png,$out/before3.png" "$out/shown.png" "$cx" "$cy" "$X" "$Y" "$WIDTH" "$HEIGHT" "$scale"

xdotool click 1
poll 30 "the balloon stays after a click" shot_without_balloon "$out/hidden.png"
