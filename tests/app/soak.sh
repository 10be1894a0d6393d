#!/bin/sh
# A bounded soak of the running program under a window manager: a seeded,
# repeatable sequence of random user input through xdotool (edits in Ancien,
# pastes of up to 200,000 characters, clicks, rests over the controls, the
# context menu, the About box opened, moved, minimised and closed), while a
# watchdog pings the main window throughout. Ends with Alt+F and expects the
# exit code 0, which under the sanitizers also means no error and no leak.
# Runs inside xvfb-run.
#   soak.sh TERNAVEL PINGWATCH OUTDIR
# SOAK_SEED (1996), SOAK_ACTIONS (240) and SOAK_SECONDS (150, a cap on the
# actions' time) shape the run.
set -eu
ternavel=$1 pingwatch=$2 out=$3
seed=${SOAK_SEED:-1996} actions=${SOAK_ACTIONS:-240} budget=${SOAK_SECONDS:-150}
mkdir -p "$out"
program= watch= clip=
cleanup() { kill $program $watch $clip ${wm:-} 2>/dev/null || :; }
trap cleanup EXIT

fail() {
    echo "soak FAILED (seed $seed, action ${done_actions:-0}): $1"
    import -window root "$out/failure.png" 2>/dev/null || :
    [ -f "$out/ternavel.log" ] && tail -n 40 "$out/ternavel.log"
    exit 1
}

# A linear congruential generator, so that a seed gives the same sequence
# on every machine: rand N sets r to one of 0 .. N-1.
state=$seed
rand() {
    state=$(((state * 1103515245 + 12345) % 2147483648))
    r=$(((state / 65536) % $1))
}

resident() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$program/status" 2>/dev/null || echo 0; }

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# Sets id to the window named $1 once it is mapped, or fails with $2.
await_window() {
    tries=0
    until id=$(visible "$1") && [ -n "$id" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || fail "$2"
        sleep 0.1
    done
}

openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done

# Text to paste: digits, separators, letters and accented letters, 200,000
# characters in all; a paste takes its first bytes, cut anywhere, even
# inside a character.
awk 'BEGIN { s = "01 23-45.67/89 abc é€ 0145678901 "; t = ""; while (length(t) < 200000) t = t s;
             printf "%s", substr(t, 1, 200000) }' >"$out/text"

QT_QPA_PLATFORM=xcb "$ternavel" >"$out/ternavel.log" 2>&1 &
program=$!
await_window '^Ternavel$' "no main window"
main=$id
sleep 0.5
"$pingwatch" "$main" 500 10000 >"$out/pingwatch.log" 2>&1 &
watch=$!
rss_start=$(resident)

# The main window's client area, for the controls' places as designed
# (381 wide); xwininfo, since xdotool counts a frame's offset twice.
place() {
    geometry=$(xwininfo -id "$main")
    wx=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p')
    wy=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
    ww=$(echo "$geometry" | sed -n 's/.*Width: *//p')
}
at() { x=$((wx + $1 * ww / 381)) y=$((wy + $2 * ww / 381)); }
click_at() { at "$1" "$2"; xdotool mousemove "$x" "$y" click "${3:-1}"; }

ANCIEN="265 85" NOUVEAU="265 125" ILE="70 42" PROVINCE="240 42" FERMER="63 174" FICHIER="183 174" APROPOS="310 174"
LABEL1="80 85" LABEL2="87 125" BEVEL="30 145"
# shellcheck disable=SC2086
focus_ancien() { click_at $ANCIEN; }

KEYS="0 1 2 3 4 5 6 7 8 9 a z space minus period BackSpace Delete Left Right Home End shift+Home ctrl+a ctrl+c
      ctrl+x ctrl+v ctrl+z ctrl+shift+z Return Escape eacute"
pick_key() {
    set -- $KEYS
    rand $#
    shift "$r"
    key=$1
}

type_burst() {
    focus_ancien
    rand 15
    n=$((r + 1))
    while [ "$n" -gt 0 ]; do pick_key; xdotool key "$key"; n=$((n - 1)); done
}

paste_text() {
    rand 4
    case $r in
        0) rand 30; length=$r ;;
        1) rand 1000; length=$r ;;
        2) rand 200000; length=$r ;;
        *) length=200000 ;;
    esac
    head -c "$length" "$out/text" >"$out/paste"
    kill $clip 2>/dev/null || :
    xclip -quiet -selection clipboard -i "$out/paste" >/dev/null 2>&1 &
    clip=$!
    sleep 0.2
    focus_ancien
    rand 2
    [ "$r" -eq 0 ] && xdotool key ctrl+a
    xdotool key ctrl+v
    pasted=$((pasted + length))
}

choose_origin() {
    rand 3
    case $r in
        0) click_at $ILE ;;
        1) click_at $PROVINCE ;;
        *) click_at $PROVINCE; xdotool key Left Right Left ;;
    esac
}

rest_over() {
    rand 6
    case $r in
        0) at $ANCIEN ;; 1) at $NOUVEAU ;; 2) at 190 30 ;; 3) at $FERMER ;; 4) at $FICHIER ;; *) at $APROPOS ;;
    esac
    xdotool mousemove "$((x - 2))" "$y"
    sleep 0.1
    xdotool mousemove "$x" "$y"
    sleep 1.2
    rand 3
    case $r in
        0) xdotool mousemove_relative 40 40 ;;
        1) focus_ancien ;;
        *) xdotool key Right ;;
    esac
}

click_inert() {
    rand 4
    case $r in 0) click_at $NOUVEAU ;; 1) click_at $LABEL1 ;; 2) click_at $LABEL2 ;; *) click_at $BEVEL ;; esac
}

context_menu() {
    rand 2
    if [ "$r" -eq 0 ]; then click_at $NOUVEAU 3; else click_at $BEVEL 3; fi
    sleep 0.3
    rand 3
    case $r in 0) xdotool key Escape ;; 1) xdotool key Down Return ;; *) click_at $LABEL1 ;; esac
}

tab_walk() {
    rand 4
    n=$((r + 1))
    while [ "$n" -gt 0 ]; do
        rand 4
        case $r in 0) xdotool key shift+Tab ;; 1) xdotool key Left ;; 2) xdotool key Right ;; *) xdotool key Tab ;; esac
        n=$((n - 1))
    done
    focus_ancien  # the focus known again, so that no key presses Fermer
}

about_box() {
    click_at $APROPOS
    await_window '^A propos$' "A propos... opened no About box"
    about=$id
    rand 4
    n=$((r + 1))
    while [ "$n" -gt 0 ]; do
        rand 5
        case $r in
            0) xdotool key Escape Tab; [ -n "$(visible '^A propos$')" ] || break ;;  # Escape closes the box
            1) rand 600; xdotool windowmove "$about" "$r" 100 ;;
            2) xdotool windowminimize "$about"; sleep 0.5; xdotool windowactivate "$about" 2>/dev/null || : ;;
            3) eval "$(xdotool getwindowgeometry --shell "$about")"; xdotool mousemove "$((X + 60))" "$((Y + 60))" ;;
            *) sleep 0.5 ;;
        esac
        n=$((n - 1))
    done
    sleep 0.3
    rand 2
    if [ -n "$(visible '^A propos$')" ]; then
        xdotool windowactivate "$about" 2>/dev/null || :
        if [ "$r" -eq 0 ]; then xdotool key Return; else xdotool key space; fi
    fi
    tries=0
    while [ -n "$(visible '^A propos$')" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || fail "the About box does not close"
        [ $((tries % 10)) -eq 0 ] && { xdotool windowactivate "$about" 2>/dev/null || :; xdotool key Return; }
        sleep 0.1
    done
    xdotool windowactivate "$main" 2>/dev/null || :
}

wander() {
    rand 1024; mx=$r
    rand 768; my=$r
    xdotool mousemove "$mx" "$my"
    rand 4
    [ "$r" -eq 0 ] && xdotool click 1
    :
}

pasted=0
counts=""
count() { counts="$counts $1"; }
started=$(date +%s)
done_actions=0
place
focus_ancien
while [ "$done_actions" -lt "$actions" ]; do
    [ $(($(date +%s) - started)) -lt "$budget" ] || { echo "soak: time budget reached"; break; }
    rand 100
    if [ "$r" -lt 30 ]; then type_burst; count type
    elif [ "$r" -lt 40 ]; then paste_text; count paste
    elif [ "$r" -lt 50 ]; then choose_origin; count origin
    elif [ "$r" -lt 60 ]; then rest_over; count rest
    elif [ "$r" -lt 68 ]; then click_inert; count click
    elif [ "$r" -lt 75 ]; then context_menu; count menu
    elif [ "$r" -lt 80 ]; then tab_walk; count tab
    elif [ "$r" -lt 85 ]; then about_box; count about
    elif [ "$r" -lt 90 ]; then wander; count wander
    else rand 450; sleep "0.$((r + 50))"; count idle
    fi
    done_actions=$((done_actions + 1))
    kill -0 "$program" 2>/dev/null || fail "the program ended by itself"
    kill -0 "$watch" 2>/dev/null || fail "$(cat "$out/pingwatch.log")"
    place
done
elapsed=$(($(date +%s) - started))
rss_end=$(resident)

# Alt+F, as a user leaves.
[ -z "$(visible '^A propos$')" ] || xdotool key Return
xdotool windowactivate "$main" 2>/dev/null || :
focus_ancien
xdotool key alt+f
tries=0
while kill -0 "$program" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || fail "Alt+F did not end the program"
    sleep 0.1
done
status=0
wait "$program" || status=$?
program=
kill -TERM "$watch" 2>/dev/null || :
watch_status=0
wait "$watch" || watch_status=$?
watch=
cat "$out/pingwatch.log"
[ "$watch_status" -eq 0 ] || fail "the watchdog: $(cat "$out/pingwatch.log")"
[ "$status" -eq 0 ] || fail "exit code $status"

summary=$(echo "$counts" | tr ' ' '\n' | sed '/^$/d' | sort | uniq -c | awk '{ printf "%s %s, ", $1, $2 }')
echo "soak: seed $seed, $done_actions actions in ${elapsed} s (${summary%, }), $pasted characters pasted"
echo "soak: resident memory ${rss_start} kB after start, ${rss_end} kB at the end; exit code 0"
