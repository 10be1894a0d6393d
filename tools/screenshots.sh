#!/usr/bin/env bash
# Screenshots taken under a virtual X server, in build/screenshots/: the main
# window with a number typed (main.png, and screen-main.png for the whole
# screen), the About box (about.png, screen-about.png), the whole screen
# with the hint of Ancien (hint.png) and, cut from it, the window with its
# hint (window-hint.png: app/desktop/screenshot.png is a copy of it), the
# context menu (screen-menu.png) and the unrecognised message (message.png); then in
# build/screenshots/scales/ the main window and the About box at 96, 120, 144
# and 192 pixels per inch (Xft.dpi) and at Qt's scale factor 2, on the bare
# server and, framed, under openbox (main-144.png, about-factor2-openbox.png);
# then the balloon on each window system and at each scale (balloon-shots.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${TERNAVEL:-build/dev/app/ternavel}
out=build/screenshots
mkdir -p "$out"

if [ -z "${SCREENSHOTS_INSIDE_X:-}" ]; then
    # -noreset keeps the root window's resources (Xft.dpi) between programs.
    env SCREENSHOTS_INSIDE_X=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
    exec ./tools/balloon-shots.sh
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window() {  # the id of the window titled $1, once it is mapped
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window $1" >&2
    exit 1
}

# The main window and the About box at one screen resolution, under the
# window manager if one runs: $1 the name, $2 Xft.dpi, then the environment.
scale_shots() {
    name=$1 dpi=$2
    shift 2
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    env "$@" "$program" &
    pid=$!
    id=$(window Ternavel)
    sleep 0.5
    xdotool windowfocus --sync "$id"
    xdotool type --delay 20 "45 67 89 01"
    xdotool key Tab Tab Tab  # the focus on Fermer
    sleep 0.3
    import -window "$id" $frame "$out/scales/main-$name$suffix.png"
    xdotool key Tab space
    about=$(window "A propos")
    sleep 0.5
    import -window "$about" $frame "$out/scales/about-$name$suffix.png"
    xdotool key Return
    sleep 0.3
    xdotool windowfocus --sync "$id"
    xdotool key alt+f
    wait "$pid"
}

scales() {
    mkdir -p "$out/scales"
    for manager in "" openbox; do
        frame= suffix= wm=
        if [ -n "$manager" ]; then
            frame=-frame suffix=-$manager
            "$manager" >/dev/null 2>&1 &
            wm=$!
            sleep 1
        fi
        for dpi in 96 120 144 192; do scale_shots "$dpi" "$dpi"; done
        scale_shots factor2 96 QT_SCALE_FACTOR=2
        [ -z "$wm" ] || { kill "$wm"; wait "$wm" 2>/dev/null || true; }
    done
    xprop -root -remove RESOURCE_MANAGER
}

main=$(window Ternavel)
sleep 0.3
xdotool type --delay 30 "45 67 89 01"
sleep 0.3
import -window "$main" "$out/main.png"
import -window root "$out/screen-main.png"

# Rest the pointer over Ancien (the middle of its designed place, at the
# virtual screen's 96 pixels per inch) until its hint shows. Hints show in the
# active window, and without a window manager only an explicit focus makes it
# active; it also keeps the keys below on the main window.
xdotool windowfocus "$main"
sleep 0.3
xdotool mousemove --window "$main" 212 68
sleep 0.2
xdotool mousemove --window "$main" 213 68
sleep 1.5
import -window root "$out/hint.png"
convert "$out/hint.png" -trim +repage -bordercolor black -border 16 "$out/window-hint.png"
xdotool mousemove 1000 700
sleep 0.3

xdotool key Tab Tab Tab Tab space
about=$(window "A propos")
sleep 0.3
import -window "$about" "$out/about.png"
import -window root "$out/screen-about.png"
xdotool key Return
sleep 0.3
# No window manager gives the focus back: hand it to the main window.
xdotool windowfocus "$main"
# The context menu over Nouveau, then the message in full.
xdotool mousemove --window "$main" 212 100 click 3
sleep 0.5
import -window root "$out/screen-menu.png"
xdotool key Escape
xdotool mousemove --window "$main" 212 68 click 1
xdotool key ctrl+a
xdotool type 99
xdotool mousemove 1000 700
sleep 0.3
import -window "$main" "$out/message.png"
xdotool key alt+f
wait "$pid"
trap - EXIT
scales
echo "screenshots in $out"
