#!/usr/bin/env bash
# GNOME Shell 43 headless, on a virtual monitor, with the installed search
# provider: old numbers typed into the overview show Ternavel's results
# (8 digits: Ile-de-France's, then Province's; a prefixed form: one), read
# back with a screenshot of the overview each; the first result, chosen as a
# click would, leaves its new number on the shell's clipboard.
# The shell runs in a session mode of the test's that enables its extension
# (gnomeshell/). Runs inside privatebus.sh.
#   gnomeshell_e2e.sh OUTDIR
set -uo pipefail
here=$(dirname "$0")
out=$1
mkdir -p "$out"
rm -f "$out"/overview-*.png "$out/results.txt"
work=$(mktemp -d)
shell= system=
stop() {
    [ -n "$shell" ] && kill "$shell" 2>/dev/null && wait "$shell" 2>/dev/null
    [ -n "$system" ] && kill "$system" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT

mkdir -p "$work/data/gnome-shell/modes" "$work/data/gnome-shell/extensions" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$here/gnomeshell/ternavel-e2e.json" "$work/data/gnome-shell/modes/"
cp -r "$here/gnomeshell/ternavel-e2e@ternavel.invalid" "$work/data/gnome-shell/extensions/"
# The desktop entry counts only where its program is on PATH, as once installed.
# The shell asks the system bus for the login manager: a private one answers.
cat > "$work/system.conf" <<CONF
<busconfig><type>system</type><listen>unix:tmpdir=$work</listen>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
exec 3> "$work/system.address"
dbus-daemon --config-file="$work/system.conf" --nofork --print-address=3 2> /dev/null &
system=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/system.address" ] && break; sleep 0.1; done

PATH=$PREFIX/bin:$PATH HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_DATA_DIRS=$work/data:$PREFIX/share:/usr/share \
DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$work/system.address") GSETTINGS_BACKEND=memory \
TERNAVEL_E2E_QUERIES="45 67 89 01;16 45 67 89 01" TERNAVEL_E2E_APP=$(sed -n 's/^DesktopId=//p' "$SHELL_PROVIDER") \
TERNAVEL_E2E_OUT=$out/results.txt TERNAVEL_E2E_SHOTS=$out \
    gnome-shell --headless --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display=ternavel-e2e \
    --mode=ternavel-e2e > "$out/gnome-shell.log" 2>&1 &
shell=$!
expected="query: 45 67 89 01
01 45 67 89 01 | Ile-de-France, ancien numéro 45 67 89 01
05 45 67 89 01 | Province, ancien numéro 45 67 89 01
clipboard: 01 45 67 89 01
query: 16 45 67 89 01
05 45 67 89 01 | Ancien numéro 16 45 67 89 01
clipboard: 05 45 67 89 01"
answered() { [ "$(grep -c '^clipboard: \|^no result' "$out/results.txt" 2>/dev/null)" = 2 ]; }
for _ in $(seq 900); do answered && break; sleep 0.1; done

if [ "$(cat "$out/results.txt" 2>/dev/null)" != "$expected" ]; then
    echo "FAIL: the overview showed:"
    cat "$out/results.txt" 2>/dev/null || tail -n 30 "$out/gnome-shell.log"
    exit 1
fi
[ -s "$out/overview-1.png" ] && [ -s "$out/overview-2.png" ] || { echo "FAIL: no screenshot of the overview"; exit 1; }
