#!/usr/bin/env bash
# On a private bus, the service told to end after 3 idle seconds, started by
# the test so that its exit status is seen: calls that come sooner keep the
# one process; then it ends by itself with status 0, giving its name back,
# and the next call starts a new one from the service file. Runs inside
# privatebus.sh.
set -uo pipefail
. "$(dirname "$0")/searchbus.sh"

ask() { call org.kde.krunner1.Match "45 67 89 01" > /dev/null; }
"$PREFIX/libexec/ternavel-search" --idle-exit=3 &
first=$!
poll 100 "the service did not take its name" has_owner
ask
[ "$(service_pid)" = "$first" ] || fail "the call did not reach the service started"
for _ in 1 2 3 4; do
    sleep 1
    ask
done
[ "$(service_pid)" = "$first" ] || fail "calls a second apart did not keep the service"
ended() { ! has_owner && ! kill -0 "$first" 2>/dev/null; }
poll 300 "the idle service did not end" ended
wait "$first" || fail "the idle service ended with status $?"
ask
[ -n "$(service_pid)" ] && [ "$(service_pid)" != "$first" ] || fail "a call after the end did not start a new service"
[ "$failures" = 0 ]
