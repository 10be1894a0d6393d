#!/bin/sh
# The real program under a Wayland compositor, headless KWin or mutter, or
# weston nested in a virtual X server, with an output sized so that the
# balloon of the control the pointer rests on lies in the screen's centre
# or must turn at its right edge, its bottom edge or its corner. The
# compositor places the window; the test finds it on the screen, rests the
# pointer over the control, and checks, from the program's own protocol log
# and from a picture of the screen, that the pointer's tip lies within 4
# pixels of the cursor, in the corner of the balloon that the place wants,
# and that the balloon is whole on the output; then that a click hides it,
# and in the centre that a click on the balloon reaches the button beneath
# it. A compositor that cannot start here, or a KWin that can take no
# pictures here, is reported and the test skipped (77). KWin and mutter run
# inside dbus-run-session; weston runs the test again inside a virtual X
# server of the output's size.
#   balloon_compositor_e2e.sh kwin|mutter|weston PLACE TERNAVEL CHECKER DRIVER OUTDIR [KWIN_WAYLAND]
set -eu
compositor=$1 place=$2 ternavel=$3 checker=$4 driver=$5 out=$6 kwin=${7:-}
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log "$out"/*.txt
. "$(dirname "$0")/balloon_e2e_steps.sh"

# The output's size, the point of the designed form (381 wide) to rest on,
# and the corner of the balloon's window that its tip must then lie in: 3
# below right, 2 below left, 1 above right, 0 above left. The right edge is
# near enough that the balloon turns there whether the window lies in the
# output's middle or in its corner. near and far: KWin with two such
# outputs side by side, the window opened on the one the pointer waits on,
# the balloon turning at that output's right edge: at the boundary, or at
# the screen's right edge.
outputs=1
case $place in
    centre) size=1024x768 rest="265 85" corner=3 ;;  # Ancien
    right) size=360x768 rest="355 85" corner=2 ;;    # Ancien's right end
    bottom) size=1024x210 rest="120 175" corner=1 ;; # Fermer
    corner) size=360x210 rest="330 175" corner=0 ;;  # A propos
    near|far) size=420x768 rest="355 85" corner=2 outputs=2 ;;
    *) echo "unknown place $place"; exit 2 ;;
esac
width=${size%x*} height=${size#*x}
output_left=0
[ "$place" != far ] || output_left=$width
if [ "$compositor" = weston ] && [ -z "${BALLOON_E2E_SCREEN:-}" ]; then
    BALLOON_E2E_SCREEN=$size exec xvfb-run -a -s "-noreset -screen 0 ${size}x24" "$0" "$@"
fi

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime"
pids=
# mutter may spin rather than end while its casts close: two seconds, then
# it is killed.
end() {
    kill "$1" 2>/dev/null || return 0
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
stop() {
    set +e
    exec 3>&- 4<&-
    for pid in $pids; do end "$pid"; done
    rm -rf "$runtime"
}
trap stop EXIT
started() { pids="$! $pids"; }

skip() {
    echo "skipped: $compositor cannot run here: $1 (see $out/$compositor.log)"
    exit 77
}

if [ "$compositor" = weston ]; then
    # Its kiosk shell puts the window in the middle of a grey desktop.
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xffa0a0a0\n[input-method]\npath=\n' > "$runtime/weston.ini"
    weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --width="$width" --height="$height" \
        --socket=ternavel -c "$runtime/weston.ini" --log="$out/weston.log" &
    started
elif [ "$compositor" = kwin ]; then
    # The installed binary carries a file capability that an unprivileged
    # container refuses to execute; a plain copy runs. ScreenShot2 needs
    # OpenGL compositing; it and the fake input answer any client only when
    # told to.
    cp "$kwin" "$runtime/kwin_wayland"
    KWIN_COMPOSE=O2 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        "$runtime/kwin_wayland" --virtual --no-lockscreen --output-count "$outputs" \
        --socket ternavel --width "$width" --height "$height" > "$out/kwin.log" 2>&1 &
    started
else
    # The screen cast reaches the pictures through PipeWire; its session
    # manager links the two ends.
    pipewire > "$out/pipewire.log" 2>&1 &
    started
    tries=100
    until [ -S "$runtime/pipewire-0" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] && kill -0 "$!" 2>/dev/null || skip "PipeWire, which carries its pictures, did not start"
        sleep 0.1
    done
    wireplumber > "$out/wireplumber.log" 2>&1 &
    started
    mutter --headless --virtual-monitor "$size" --wayland-display=ternavel --no-x11 > "$out/mutter.log" 2>&1 &
    started
fi
compositor_pid=${pids%% *}
tries=100
until [ -S "$runtime/ternavel" ]; do
    kill -0 "$compositor_pid" 2>/dev/null || skip "it exited at start"
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || skip "no Wayland socket after 10 s"
    sleep 0.1
done
export WAYLAND_DISPLAY=ternavel
# The checker reads pictures only.
export QT_QPA_PLATFORM=offscreen

# ask COMMAND...: the driver's answer must be ok; weston's is the X server.
if [ "$compositor" = weston ]; then
    ask() {
        case $1 in
            move) xdotool mousemove "$2" "$3" ;;
            click) xdotool click 1 ;;
            shot) command import -window root "$2" ;;
        esac
    }
else
    mkfifo "$runtime/commands" "$runtime/answers"
    "$driver" < "$runtime/commands" > "$runtime/answers" 2> "$out/driver.log" &
    started
    # What goes wrong is told on the test's output, poll's too: 5.
    exec 3> "$runtime/commands" 4< "$runtime/answers" 5>&1
    # tell COMMAND...: whether the driver's answer is ok.
    tell() {
        echo "$*" >&3
        read -r answer <&4 || { echo "the driver went away on: $*" >&5; exit 1; }
        [ "$answer" = ok ]
    }
    ask() { tell "$@" || { echo "the driver failed: $*" >&5; exit 1; }; }
fi
if [ "$compositor" = mutter ]; then
    read -r word node <&4 || { echo "no screen cast of mutter's monitor"; exit 1; }
    [ "$word" = node ]
fi
# KWin takes pictures only while it composites with OpenGL, which KWin 6
# gives its virtual outputs only on a DRM render node.
if [ "$compositor" = kwin ] && ! tell opengl; then
    skip "it composites without OpenGL, for want of a DRM render node, and takes no pictures without it"
fi
# take FILE: a picture of the whole output.
take() {
    if [ "$compositor" != mutter ]; then
        ask shot "$1"
    else
        # A cast may wait for the screen to change before it sends a frame.
        timeout 5 gst-launch-1.0 -q pipewiresrc path="$node" num-buffers=1 ! videoconvert ! pngenc ! \
            filesink location="$1" > /dev/null 2>&1
    fi
}
# The checks of balloon_e2e_steps.sh, on this compositor's pictures.
import() { take "$3"; }

ask move "$((output_left + width - 1))" "$((height - 1))"
# The desktop alone, which the window is found against.
poll 50 "no picture of the desktop" take "$out/desktop.png"
WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$ternavel" 2> "$out/protocol.log" &
started
# The window, once two pictures in turn find it in one place. One that fills
# the output (Qt 6.8 takes the whole output that weston's kiosk shell offers)
# holds the form in its corner, at the size the program asks for.
locate() {
    "$checker" window "$out/main.png" "$out/desktop.png" > "$out/main.now" || return 1
    [ "$(cat "$out/main.now")" = "X=0 Y=0 WIDTH=$width HEIGHT=$height" ] || return 0
    sed -n 's/.* xdg_toplevel[@#][0-9]*\.set_min_size(\([0-9]*\), \([0-9]*\)).*/X=0 Y=0 WIDTH=\1 HEIGHT=\2/p' \
        "$out/protocol.log" | head -n 1 > "$out/main.now"
    [ -s "$out/main.now" ]
}
found() {
    take "$out/main.png" && locate &&
        cmp -s "$out/main.now" "$out/main.was" || { mv "$out/main.now" "$out/main.was" 2>/dev/null; return 1; }
}
rm -f "$out/main.was"
poll 100 "no main window" found
eval "$(cat "$out/main.now")"

set -- $rest
cx=$((X + $1 * WIDTH / 381)) cy=$((Y + $2 * WIDTH / 381))
ask move "$((cx - 3))" "$cy"
sleep 0.2
ask move "$cx" "$cy"
poll 50 "no balloon" shot_with_balloon "$out/shown.png"
sleep 0.5
take "$out/shown.png"
echo "cursor $cx,$cy on a ${size} output" > "$out/tip.txt"
measured=0
printf 'screen: ' >> "$out/tip.txt"
"$checker" tip "$out/shown.png" "$cx" "$cy" 1 >> "$out/tip.txt" 2>&1 || measured=1
printf 'protocol: ' >> "$out/tip.txt"
"$checker" protocol "$out/protocol.log" >> "$out/tip.txt" 2>&1 || measured=1
cat "$out/tip.txt"
[ "$measured" = 0 ]
[ "$(grep -c "CORNER=$corner " "$out/tip.txt")" = 2 ] ||
    { echo "the balloon's tip is not in corner $corner of its window, as its place wants"; exit 1; }
IFS=, read -r left top across down <<WINDOW
$(grep -o 'WINDOW=[-0-9,]*' "$out/tip.txt" | cut -d= -f2)
WINDOW
[ "$left" -ge "$output_left" ] && [ $((left + across)) -le $((output_left + width)) ] ||
    { echo "the balloon leaves its output, $output_left to $((output_left + width))"; exit 1; }

# In the centre the balloon covers A propos. Its window takes no input, so
# that the pointer moved onto it and clicked there reaches the window
# beneath: the move hides the balloon and the click reaches the button,
# which opens the About box, a second top-level window.
about_opened() { [ "$(grep -c 'get_toplevel(' "$out/protocol.log")" -ge 2 ]; }
if [ "$place" = centre ]; then
    ask move "$((X + 330 * WIDTH / 381))" "$((Y + 175 * WIDTH / 381))"
    ask click
    poll 30 "a click on the balloon did not reach A propos beneath it" about_opened
else
    ask click
fi
# The program has no popup left once the click's button is pressed.
gone_after_press() {
    awk '/ wl_pointer[@#][0-9]+\.button\([0-9]+, [0-9]+, [0-9]+, 1\)/ { pressed = 1; gone = shown == 0 }
         / -> xdg_surface[@#][0-9]+\.get_popup\(/ { ++shown }
         / -> xdg_popup[@#][0-9]+\.destroy\(/ { --shown }
         pressed && shown == 0 { gone = 1 }
         END { exit !gone }' "$out/protocol.log"
}
poll 30 "the program keeps its balloon after a click" gone_after_press
# KWin's second virtual output goes on showing a popup that is gone until
# something else makes it repaint.
[ "$outputs" = 2 ] || poll 30 "the balloon stays after a click" shot_without_balloon "$out/hidden.png"
