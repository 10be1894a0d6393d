#!/usr/bin/env bash
# The balloon of Ancien's hint on each window system and at each scale, in
# build/screenshots/, each cut to the main window and its balloon, with
# *-zoom.png beside it: the pointer enlarged four times, pixel for pixel.
#   balloon-x11-<dpi>.png         a bare X server at Xft.dpi 96, 120, 144, 192
#   balloon-x11-qt2.png           a bare X server with QT_SCALE_FACTOR=2
#   balloon-composited-<dpi>.png  X11 under xcompmgr at Xft.dpi 96 and 192
#   balloon-wayland-<scale>.png   weston (nested in a virtual X server) at
#                                 output scale 1 and 2
#   balloon-xwayland.png          the X11 client under weston's XWayland
#   balloon-wayland-edge.png      weston, the balloon at the screen's right
#                                 and bottom edges, turned to stay whole
# A picture whose balloon did not appear is named, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$PWD/${TERNAVEL:-build/dev/app/ternavel}
checker=$PWD/build/dev/tests/app/balloonshotcheck
out=$PWD/build/screenshots
mkdir -p "$out"

# The point of the designed form (381 pixels wide) at which the pointer rests.
rest_x=${REST_X:-265} rest_y=${REST_Y:-85}

# cut NAME SCALE: cuts $out/NAME-screen.png to the window at X Y WIDTH HEIGHT
# and its balloon at cx cy, and the pointer's zoom.
cut() {
    local name=$1 s=$2 shot=$out/$1-screen.png
    local left=$((X - 8 * s)) top=$((Y - 8 * s))
    local right=$((cx + SW / 4 + 60 * s)) bottom=$((cy + 150 * s))
    [ $((Y + HEIGHT + 8 * s)) -le "$bottom" ] || bottom=$((Y + HEIGHT + 8 * s))
    convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out/$name.png"
    convert "$shot" -crop "$((80 * s))x$((50 * s))+$((cx - 10 * s))+$((cy - 6 * s))" +repage \
        -filter point -resize 400% "$out/$name-zoom.png"
    rm -f "$shot"
    echo "$out/$name.png"
}

# What an inner run started, the last first; weston spins once its X server
# has gone, so everything goes before the server.
pids= runtime=
stop() {
    set +e
    for pid in $pids; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    [ -z "$runtime" ] || rm -rf "$runtime"
}

rest_over_ancien() {
    cx=$((X + rest_x * WIDTH / 381))
    cy=$((Y + rest_y * WIDTH / 381))
    xdotool mousemove "$((cx - 3))" "$cy"
    sleep 0.2
    xdotool mousemove "$cx" "$cy"
}

# Inside a virtual X server: NAME DPI QT_SCALE COMPOSITOR.
inside_x() {
    local name=$1 dpi=$2 qtscale=$3 compositor=$4
    if [ "$compositor" != none ]; then
        "$compositor" 2>/dev/null &
        pids="$!"
        until xdotool search --name "^$compositor\$" >/dev/null 2>&1; do sleep 0.1; done
    else
        display -window root -size "${SW}x${SH}" 'xc:#a0a0a0' || :
    fi
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$qtscale "$program" &
    pids="$! $pids"
    local window
    window=$(xdotool search --sync --onlyvisible --name '^Ternavel$' | head -n 1)
    xdotool windowfocus --sync "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool type --delay 20 "45 67 89 01 23"
    rest_over_ancien
    local tries=100
    until xdotool search --onlyvisible --name "^Entrez l'ancien" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "$name: no balloon appeared" >&2; return 1; }
        sleep 0.1
    done
    sleep 0.3
    import -window root "$out/$name-screen.png"
}

# Inside a virtual X server, weston nested in it: NAME SCALE CLIENT, CLIENT
# wayland or xwayland. The kiosk shell puts a Wayland window in the middle;
# an X11 one it would fill the screen with, so that one gets the desktop
# shell, and its place is asked of XWayland.
inside_wayland() {
    local name=$1 scale=$2 client=$3 shell=kiosk-shell.so xwayland=
    runtime=$(mktemp -d)
    local ini=$runtime/weston.ini log=$runtime/weston.log
    [ "$client" = wayland ] || shell=desktop-shell.so xwayland=--xwayland
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xffa0a0a0\npanel-position=none\n[input-method]\npath=\n' > "$ini"
    # The server's column beyond weston's window shows weston's grey.
    display -window root -size "$((SW + 1))x${SH}" 'xc:#a0a0a0' || :
    XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --shell=$shell $xwayland \
        --scale="$scale" --width=$((SW / scale)) --height=$((SH / scale)) --socket=shots -c "$ini" --log="$log" &
    pids=$!
    until [ -S "$runtime/shots" ]; do sleep 0.1; done
    # The pointer waits in the column the server has beyond weston's window:
    # weston follows a pointer only once it has entered its window.
    until xwininfo -root -tree | grep -q '"Weston Compositor'; do sleep 0.1; done
    xdotool mousemove "$SW" "$((SH - 1))"
    if [ "$client" = xwayland ]; then
        until grep -q 'xserver listening on display' "$log"; do sleep 0.1; done
        local display
        display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log")
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" &
        pids="$! $pids"
        local window
        window=$(DISPLAY=$display xdotool search --sync --onlyvisible --name '^Ternavel$' | head -n 1)
        sleep 0.5
        # xdotool counts a reparented window's offset twice; xwininfo does not.
        eval "$(DISPLAY=$display xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "X=" $NF }
            /Absolute upper-left Y/ { print "Y=" $NF } /Width:/ { print "WIDTH=" $NF } /Height:/ { print "HEIGHT=" $NF }')"
    else
        XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=shots QT_QPA_PLATFORM=wayland \
            QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$program" &
        pids="$! $pids"
        until import -window root "$out/$name-screen.png" && "$checker" window "$out/$name-screen.png" >/dev/null; do
            sleep 0.2
        done
        sleep 0.5
        import -window root "$out/$name-screen.png"
        eval "$("$checker" window "$out/$name-screen.png")"
    fi
    xdotool type --delay 20 "45 67 89 01 23"
    # weston may miss a move made while a window maps: rest again until it shows,
    # and fail when it never does, rather than keep a picture without it.
    local shown=
    for _ in $(seq 10); do
        rest_over_ancien
        for _ in $(seq 10); do
            sleep 0.2
            import -window root "$out/$name-screen.png"
            "$checker" appeared "$out/$name-screen.png" && shown=1 && break 2
        done
        xdotool mousemove "$SW" "$((SH - 1))"
    done
    [ -n "$shown" ] || { echo "$name: the pointer's rests never reached the window; no balloon in this picture" >&2; return 1; }
    sleep 0.3
    import -window root "$out/$name-screen.png"
}

# shot NAME WIDTH HEIGHT SCALE KIND ARGS...: one picture in a server of its
# own; one without its balloon is named in missing.
missing=
shot() {
    local name=$1 w=$2 h=$3 s=$4
    shift 4
    # -noreset: the root keeps its colour and resources while no client is
    # connected. Under weston the server is a column wider than its window.
    local screen=$w
    [ "$1" != wayland ] || screen=$((w + 1))
    env SW="$w" SH="$h" REST_X="$rest_x" REST_Y="$rest_y" xvfb-run -a -s "-noreset -screen 0 ${screen}x${h}x24" \
        "$0" inside "$name" "$s" "$@" || missing="$missing $name"
}

if [ "${1:-}" = inside ]; then
    name=$2 s=$3 kind=$4
    shift 4
    trap stop EXIT
    "inside_$kind" "$name" "$@"
    # The shell knows X Y WIDTH HEIGHT and cx cy now.
    cut "$name" "$s"
    exit
fi

for dpi in 96 120 144 192; do
    shot "balloon-x11-$dpi" $((1024 * dpi / 96)) $((768 * dpi / 96)) $(((dpi + 95) / 96)) x "$dpi" 1 none
done
shot balloon-x11-qt2 2048 1536 2 x 96 2 none
for dpi in 96 192; do
    shot "balloon-composited-$dpi" $((1024 * dpi / 96)) $((768 * dpi / 96)) $((dpi / 96)) x "$dpi" 1 xcompmgr
done
shot balloon-wayland-1 1024 768 1 wayland 1 wayland
shot balloon-wayland-2 2048 1536 2 wayland 2 wayland
shot balloon-xwayland 1024 768 1 wayland 1 xwayland
# A screen so small that the balloon of A propos reaches both of its edges.
rest_x=370 rest_y=180
shot balloon-wayland-edge 400 220 1 wayland 1 wayland
[ -z "$missing" ] || { echo "no balloon in:$missing" >&2; exit 1; }
