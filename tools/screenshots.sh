#!/usr/bin/env bash
# Screenshots taken under a virtual X server, in build/screenshots/, over a
# desktop background: the main window with a number typed (main.png, and
# screen-main.png for the whole screen), the About box (about.png,
# screen-about.png), the whole screen with the hint of Ancien (hint.png) and,
# cut from it, the window with its shadow and its hint (window-hint.png, copied
# to app/desktop/screenshot.png, which software centres show), the context
# menu (screen-menu.png) and the unrecognised message (message.png); the main
# window with its hint in qt6ct's darker scheme and in Adwaita-Dark
# (dark/hint-*.png); then in build/screenshots/scales/ the main window and the
# About box at 96, 120, 144 and 192 pixels per inch (Xft.dpi) and at Qt's scale
# factor 2, on the bare server and, framed, under openbox (main-144.png,
# about-factor2-openbox.png); then the preview of a file's conversion
# (preview-shots.sh) and the balloon on each window system and at each scale
# (balloon-shots.sh). Exits non-zero when a window, the hint or the
# menu did not appear.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${TERNAVEL:-build/dev/app/ternavel}
out=build/screenshots
mkdir -p "$out"

if [ -z "${SCREENSHOTS_INSIDE_X:-}" ]; then
    # A desktop of the project's own: a quiet gradient, as a wallpaper is.
    convert -size 1024x768 gradient:'#5b7d99-#2c3e50' "$out/desktop.png"
    # -noreset keeps the root window's resources (Xft.dpi) between programs.
    env SCREENSHOTS_INSIDE_X=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
    ./tools/preview-shots.sh
    exec ./tools/balloon-shots.sh
fi

# display sets the background, then exits with 1 for want of a window of its own.
display -window root "$out/desktop.png" || true

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window() {  # the id of the window whose title matches $1, once it is mapped
    local id
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window $1" >&2
    exit 1
}

# Fails unless $1 and $2 differ: what was to appear between them did not.
changed() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ] || { echo "$3 did not appear" >&2; exit 1; }
}

# The window $1 with its hint, cut from the screen $2, over the screen $3
# without the hint: what the hint changed and the window itself are kept, and
# the window casts a soft shadow on the desktop beneath, as a compositing
# desktop draws it; written to $4.
with_shadow() {
    local id=$1 shot=$2 bare=$3 result=$4 geometry
    geometry=$(xwininfo -id "$id")
    local x y w h
    x=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(echo "$geometry" | sed -n 's/.*Width: *//p')
    h=$(echo "$geometry" | sed -n 's/.*Height: *//p')
    local tmp=$out/.shadow
    mkdir -p "$tmp"
    convert -size 1024x768 xc:black -fill white -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$tmp/window.png"
    convert "$shot" "$bare" -compose difference -composite -colorspace gray -threshold 0 "$tmp/hint.png"
    convert "$tmp/window.png" "$tmp/hint.png" -compose lighten -composite "$tmp/kept.png"
    # The shadow: the window's shape blurred, moved down, at half strength.
    convert "$tmp/window.png" -blur 0x10 -roll +0+8 -evaluate multiply 0.5 "$tmp/shadow.png"
    convert "$out/desktop.png" \( -size 1024x768 xc:black "$tmp/shadow.png" -alpha off -compose copy-opacity -composite \) \
        -compose over -composite "$tmp/shaded.png"
    convert "$tmp/shaded.png" \( "$shot" "$tmp/kept.png" -alpha off -compose copy-opacity -composite \) \
        -compose over -composite "$tmp/composed.png"
    # Cut to what was kept, with room for the shadow.
    local box
    box=$(convert "$tmp/kept.png" -format '%@' info:)
    local bw=${box%%x*} rest=${box#*x}
    local bh=${rest%%+*} bx=${rest#*+}
    local by=${bx#*+}
    bx=${bx%%+*}
    convert "$tmp/composed.png" -crop "$((bw + 64))x$((bh + 64))+$((bx - 32))+$((by - 24))" +repage "$result"
    rm -r "$tmp"
}

# The main window and the About box at one screen resolution, under the
# window manager if one runs: $1 the name, $2 Xft.dpi, then the environment.
scale_shots() {
    name=$1 dpi=$2
    shift 2
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    start_typed "$@"
    xdotool key Tab Tab Tab  # the focus on Fermer
    sleep 0.3
    import -window "$id" $frame "$out/scales/main-$name$suffix.png"
    xdotool key Tab Tab space
    about=$(window '^A propos$')
    sleep 0.5
    import -window "$about" $frame "$out/scales/about-$name$suffix.png"
    xdotool key Return
    sleep 0.3
    xdotool windowfocus --sync "$id"
    xdotool key alt+f
    wait "$pid"
}

# Starts the program in the environment "$@" and types a number into its main
# window: sets pid and id.
start_typed() {
    env "$@" "$program" &
    pid=$!
    id=$(window '^Ternavel$')
    sleep 0.5
    xdotool windowfocus --sync "$id"
    xdotool type --delay 20 "45 67 89 01"
}

# Rests the pointer over Ancien of the window $1 (the middle of its designed
# place, at the virtual screen's 96 pixels per inch) until its hint shows;
# takes the screen to $3 and, over the screen $2 without the hint, the window
# with its shadow and hint to $4.
hint_shot() {
    xdotool mousemove --window "$1" 212 68
    sleep 0.2
    xdotool mousemove --window "$1" 213 68
    sleep 1.5
    window '^Entrez' >/dev/null
    import -window root "$3"
    changed "$3" "$2" "the hint"
    with_shadow "$1" "$3" "$2" "$4"
}

# The main window and the hint of Ancien in a dark palette: $1 the name, then
# the environment that asks for it.
dark() {
    local name=$1 id
    shift
    mkdir -p "$out/dark"
    start_typed "$@"
    sleep 0.3
    import -window root "$out/dark/bare.png"
    hint_shot "$id" "$out/dark/bare.png" "$out/dark/screen.png" "$out/dark/hint-$name.png"
    rm "$out/dark/bare.png" "$out/dark/screen.png"
    xdotool mousemove 1000 700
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

main=$(window '^Ternavel$')
sleep 0.3
xdotool type --delay 30 "45 67 89 01"
sleep 0.3
import -window "$main" "$out/main.png"
import -window root "$out/screen-main.png"

# Hints show in the active window, and without a window manager only an
# explicit focus makes it active; it also keeps the keys below on the main
# window.
xdotool windowfocus "$main"
sleep 0.3
hint_shot "$main" "$out/screen-main.png" "$out/hint.png" "$out/window-hint.png"
# Without the dates a PNG carries, so that the same picture leaves the file as it was.
convert "$out/window-hint.png" -define png:exclude-chunk=date,time app/desktop/screenshot.png
xdotool mousemove 1000 700
sleep 0.3

xdotool key Tab Tab Tab Tab Tab space
about=$(window '^A propos$')
sleep 0.3
import -window "$about" "$out/about.png"
import -window root "$out/screen-about.png"
xdotool key Return
sleep 0.3
# No window manager gives the focus back: hand it to the main window.
xdotool windowfocus "$main"
# The context menu over Nouveau, then the message in full.
import -window root "$out/screen-before-menu.png"
xdotool mousemove --window "$main" 212 100 click 3
sleep 0.5
import -window root "$out/screen-menu.png"
changed "$out/screen-menu.png" "$out/screen-before-menu.png" "the context menu"
rm "$out/screen-before-menu.png"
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
dark qt6ct-darker QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$PWD/tests/app/palettes"
dark adwaita-dark QT_STYLE_OVERRIDE=Adwaita-Dark
scales
echo "screenshots in $out"
