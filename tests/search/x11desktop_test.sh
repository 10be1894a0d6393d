#!/usr/bin/env bash
# On a bare X server and a private bus, the service told to end after 2 idle
# seconds: LaunchSearch, and choosing a result that has no new number, open
# the window with the old number typed in, and so does a copy where no
# program can copy; KRunner's Run puts the new number on the X clipboard, its
# action the international form, and the copy outlives the service. Runs
# inside xvfb-run and privatebus.sh.
set -uo pipefail
. "$(dirname "$0")/searchbus.sh"

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# window_shows NUMBER WHAT: the window that the last call opened shows NUMBER
# as its new number, copied with Ctrl+C as the user would; then it is closed.
window_shows() {
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ternavel$' | head -n 1)
    if [ -z "$window" ]; then
        fail "$2 opened no window"
        return
    fi
    xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+c
    poll 100 "$2: the window does not show $1" clipboard_is "$1"
    kill "$(xdotool getwindowpid "$window")"
    timeout 30 sh -c 'while xdotool search --onlyvisible --name "^Ternavel$" > /dev/null; do sleep 0.1; done'
}

call org.gnome.Shell.SearchProvider2.LaunchSearch "['16', '1', '45', '67', '89', '01']" 0 > /dev/null
window_shows "01 45 67 89 01" LaunchSearch
call org.gnome.Shell.SearchProvider2.ActivateResult "0:20 12 34 56" "['20', '12', '34', '56']" 0 > /dev/null
window_shows "03 20 12 34 56" "ActivateResult of a number without prefix"
call org.kde.krunner1.Run "0:58 11 23 45" "" > /dev/null
window_shows "06 58 11 23 45" "Run of a number without prefix"

# A service started anew where PATH has no copying program.
end_service() {
    local pid
    pid=$(service_pid)
    [ -z "$pid" ] || kill "$pid"
    ended() { ! has_owner && ! running "$pid"; }
    poll 300 "the service did not end" ended
}
end_service
nowhere=$(mktemp -d)
bus org.freedesktop.DBus.UpdateActivationEnvironment "{'PATH': '$nowhere'}" > /dev/null
call org.kde.krunner1.Run "0:45 67 89 01" "" > /dev/null
window_shows "05 45 67 89 01" "a copy without a copying program"
end_service
bus org.freedesktop.DBus.UpdateActivationEnvironment "{'PATH': '$PATH'}" > /dev/null
rmdir "$nowhere"

call org.kde.krunner1.Run "0:45 67 89 01" "" > /dev/null
poll 100 "Run did not copy the new number" clipboard_is "01 45 67 89 01"
call org.kde.krunner1.Run "1:45 67 89 01" international > /dev/null
poll 100 "the action did not copy the international form" clipboard_is "+33 5 45 67 89 01"
pid=$(service_pid)
ended() { ! has_owner && ! running "$pid"; }
poll 300 "the idle service did not end" ended
clipboard_is "+33 5 45 67 89 01" || fail "the copy went with the service"
[ "$failures" = 0 ]
