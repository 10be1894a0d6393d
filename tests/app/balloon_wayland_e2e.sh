#!/bin/sh
# The real program on Wayland: weston, nested in a virtual X server, shows it
# over a grey desktop, its kiosk shell placing the window in the middle. The
# test types a number into Ancien, rests the pointer over it, checks the
# balloon on the screen against what lay beneath (translucent where nothing
# can be read from the screen), clicks, and checks that it is gone. Runs
# inside xvfb-run.
#   balloon_wayland_e2e.sh TERNAVEL CHECKER OUTDIR
set -eu
ternavel=$1 checker=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.png
. "$(dirname "$0")/balloon_e2e_steps.sh"

size=$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')
width=${size%x*} height=${size#*x}
runtime=$(mktemp -d)
program= compositor=
# weston spins once its X server has gone: it goes first, after the program.
stop() {
    set +e
    kill $program 2>/dev/null
    wait $program 2>/dev/null
    kill $compositor 2>/dev/null
    wait $compositor 2>/dev/null
    rm -rf "$runtime"
}
trap stop EXIT
cat > "$out/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xffa0a0a0
[input-method]
path=
INI
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so \
    --width="$width" --height="$height" --socket=ternavel -c "$out/weston.ini" --log="$out/weston.log" &
compositor=$!
poll 100 "weston did not start" test -S "$runtime/ternavel"
# The pointer rests in a corner until the balloon is wanted.
xdotool mousemove "$((width - 1))" "$((height - 1))"
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=ternavel QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
    "$ternavel" &
program=$!

# The window, once two shots in turn find it in one place.
found() {
    import -window root "$out/main.png" && "$checker" window "$out/main.png" > "$out/main.now" &&
        cmp -s "$out/main.now" "$out/main.was" || { mv "$out/main.now" "$out/main.was"; return 1; }
}
rm -f "$out/main.was"
poll 100 "no main window" found
eval "$(cat "$out/main.now")"
# The X pointer is over weston's window, which has the keys.
type_and_rest_over_ancien

poll 50 "no balloon" shot_with_balloon "$out/shown.png"
sleep 1.2
shot_with_balloon "$out/shown.png" || { echo "the balloon went away by itself"; exit 1; }
"$checker" shown "$out/before1.png,$out/before2.png,$out/before3.png" "$out/shown.png" "$cx" "$cy" \
    "$X" "$Y" "$WIDTH" "$HEIGHT" 1 pointer

xdotool click 1
poll 30 "the balloon stays after a click" shot_without_balloon "$out/hidden.png"
