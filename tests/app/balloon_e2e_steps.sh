# The steps the balloon's end-to-end scripts share, sourced by them; $out
# is their output folder and $checker their balloonshotcheck.

# poll TRIES MESSAGE COMMAND...: runs the command every tenth of a second
# until it succeeds; after TRIES failures says MESSAGE, keeps the screen as
# OUT/failed.png and fails.
poll() {
    tries=$1 message=$2
    shift 2
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "$message"
            import -window root "$out/failed.png" || :
            exit 1
        fi
        sleep 0.1
    done
}

# Takes the screen into $1 and succeeds when no balloon is on it.
shot_without_balloon() { import -window root "$1" && "$checker" hidden "$1"; }

# Takes the screen into $1 and succeeds when a balloon is on it.
shot_with_balloon() { import -window root "$1" && "$checker" appeared "$1"; }

# Three shots of the screen, $1N.png for N 1 to 3, over more than the half
# second that a text cursor is shown or hidden, at less than that apart: a
# blinking cursor is caught in both of its states.
shots_of_the_blinking_screen() {
    for n in 1 2 3; do
        [ "$n" = 1 ] || sleep 0.3
        import -window root "$1$n.png"
    done
}

# Types a number into Ancien of the main window at X Y WIDTH, keeps shots of
# the screen as $out/beforeN.png, and rests the pointer over Ancien's centre
# (on the form as designed, client 381 wide, scaled as shown), setting cx cy.
type_and_rest_over_ancien() {
    xdotool type --delay 20 "45 67 89 01 23"
    shots_of_the_blinking_screen "$out/before"
    cx=$((X + (165 + 100) * WIDTH / 381))
    cy=$((Y + (70 + 15) * WIDTH / 381))
    xdotool mousemove "$((cx - 3))" "$cy"
    sleep 0.2
    xdotool mousemove "$cx" "$cy"
}
