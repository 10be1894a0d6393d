#!/bin/sh
# The windows as a window manager (openbox) presents them: captions exactly
# as the forms give them, the About box a dialog transient for the main window
# that is minimised and restored with it, Enter on a focused button, and an
# exit code of 0. Runs inside xvfb-run.
#   window_e2e.sh TERNAVEL OUTDIR
set -eu
ternavel=$1 out=$2
mkdir -p "$out"
failures=0

openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm=$!
trap 'kill ${program:-} $wm 2>/dev/null || true' EXIT
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done

QT_QPA_PLATFORM=xcb "$ternavel" &
program=$!

fail() {
    echo "FAIL: $1"
    import -window root "$out/failure-$failures.png" 2>/dev/null || :
    failures=$((failures + 1))
}

# The value of a window's property as xprop prints it after "=".
property() { xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'; }

expect() {  # what, actual, expected
    [ "$2" = "$3" ] || fail "$1: got [$2], expected [$3]"
}

expect_state() {  # window, what, Normal|Iconic
    tries=0
    until xprop -id "$1" WM_STATE | grep -q "window state: $3"; do
        tries=$((tries + 1))
        [ "$tries" -lt 30 ] || { fail "$2 is not $3"; return; }
        sleep 0.1
    done
}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

wait_for() {  # name pattern: prints the window's id once it is mapped
    tries=0
    until id=$(visible "$1") && [ -n "$id" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || return 1
        sleep 0.1
    done
    echo "$id"
}

activate() {  # window: gives it the focus through the window manager
    xdotool windowactivate "$1" 2>/dev/null || :
    tries=0
    until [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 30 ] || return 0
        sleep 0.1
    done
}

main=$(wait_for '^Ternavel$') || { fail "no main window"; exit 1; }
main_hex=$(printf '0x%x' "$main")
expect "main window caption" "$(property "$main" _NET_WM_NAME)" '"Ternavel"'
expect "main window icon name" "$(property "$main" _NET_WM_ICON_NAME)" '"Ternavel"'
actions=$(property "$main" _NET_WM_ALLOWED_ACTIONS)
case $actions in *MINIMIZE*) ;; *) fail "the main window cannot be minimised: $actions" ;; esac
case $actions in *MAXIMIZE*) fail "the main window can be maximised: $actions" ;; esac

# Ancien has the focus; five tabs reach "A propos...", and Enter presses it.
activate "$main"
xdotool key Tab Tab Tab Tab Tab Return
if about=$(wait_for '^A propos$'); then
    expect "About box caption" "$(property "$about" _NET_WM_NAME)" '"A propos"'
    expect "About box owner" "$(xprop -id "$about" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" "$main_hex"
    case $(property "$about" _NET_WM_WINDOW_TYPE) in
        _NET_WM_WINDOW_TYPE_DIALOG*) ;;
        *) fail "the About box is not a dialog" ;;
    esac
    case $(property "$about" _NET_WM_ALLOWED_ACTIONS) in *MAXIMIZE*) fail "the About box can be maximised" ;; esac

    # openbox offers to minimise any dialog; the main window must go with it
    # and come back with it, the box still holding the focus.
    xdotool windowminimize "$about"
    expect_state "$about" "the minimised About box" Iconic
    expect_state "$main" "the main window beneath the minimised About box" Iconic
    activate "$main"
    expect_state "$main" "the restored main window" Normal
    expect_state "$about" "the restored About box" Normal
    sleep 0.3
    expect "focus after restoring" "$(xdotool getactivewindow)" "$about"

    xdotool key Escape
    sleep 0.3
    [ -z "$(visible '^A propos$')" ] || fail "Escape left the About box open"
    # Its mnemonic opens it again.
    activate "$main"
    xdotool key alt+r
    wait_for '^A propos$' >/dev/null || fail "Alt+R opened no About box"
    xdotool key Return
    sleep 0.3
    [ -z "$(visible '^A propos$')" ] || fail "Enter left the About box open"
else
    fail "Enter on A propos... opened no About box"
fi

# A balloon's caption is its hint text, nothing appended.
# The middle of "A propos..." as designed (client 381 wide), scaled as shown;
# xwininfo, since xdotool counts the frame's offset twice.
geometry=$(xwininfo -id "$main")
x=$(echo "$geometry" | sed -n 's/.*Absolute upper-left X: *//p')
y=$(echo "$geometry" | sed -n 's/.*Absolute upper-left Y: *//p')
width=$(echo "$geometry" | sed -n 's/.*Width: *//p')
ax=$((x + 310 * width / 381)) ay=$((y + 174 * width / 381))
xdotool mousemove "$((ax - 3))" "$ay"
sleep 0.2
xdotool mousemove "$ax" "$ay"
if balloon=$(wait_for '^Informations'); then
    expect "balloon caption" "$(property "$balloon" _NET_WM_NAME)" "\"Informations sur le programme et l'auteur !\""
else
    fail "no balloon over A propos..."
fi
xdotool mousemove 5 5

activate "$main"
xdotool key alt+f
tries=0
while kill -0 "$program" 2>/dev/null && [ "$tries" -lt 50 ]; do tries=$((tries + 1)); sleep 0.1; done
if kill -0 "$program" 2>/dev/null; then
    fail "Alt+F did not end the program"
else
    status=0
    wait "$program" || status=$?
    expect "exit code" "$status" 0
fi
program=
[ "$failures" -eq 0 ] || { echo "$failures failure(s); screens in $out"; exit 1; }
echo "window checks passed"
