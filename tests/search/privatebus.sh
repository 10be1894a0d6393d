#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs a command on a private
# session bus whose only services are the installed ones, so that the search
# service is started from its installed file. With IDLE, the service's file
# is the installed one told to end after IDLE idle seconds.
#   privatebus.sh BUILD_DIR IDLE|- COMMAND...
# The command finds the prefix in $PREFIX, and the installed files' names in
# $SERVICE_FILE, $SHELL_PROVIDER and $KRUNNER_PLUGIN.
set -euo pipefail
build=$1 idle=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PREFIX=$work/prefix
cmake --install "$build" --prefix "$PREFIX" > /dev/null
# A fresh prefix is on no library search path of the system's: the bus, and
# the services it starts, are told where the installed library lies.
library=$(find "$PREFIX" -name libternavel.so.1)
export LD_LIBRARY_PATH=${library%/*}${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
export SERVICE_FILE=$(echo "$PREFIX"/share/dbus-1/services/*.service)
export SHELL_PROVIDER=$(echo "$PREFIX"/share/gnome-shell/search-providers/*.ini)
export KRUNNER_PLUGIN=$(echo "$PREFIX"/share/krunner/dbusplugins/*.desktop)
services=$PREFIX/share/dbus-1/services
if [ "$idle" != - ]; then
    services=$work/services
    mkdir "$services"
    sed "s|^Exec=.*|& --idle-exit=$idle|" "$SERVICE_FILE" > "$services/$(basename "$SERVICE_FILE")"
fi
cat > "$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work</listen>
  <servicedir>$services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
# The service outlives its bus by its idle time: it is ended with the command.
# The bus's own complaint that it may not raise its file limit is no failure.
name=$(sed -n 's/^Name=//p' "$SERVICE_FILE")
dbus-run-session --config-file="$work/bus.conf" -- bash -c '
    "$@"
    status=$?
    pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$0" 2>/dev/null | sed "s/.* \([0-9]*\),)/\1/")
    if [ -n "$pid" ]; then
        kill "$pid"
        # Ended, it may stay a zombie where no one reaps orphans.
        while [ -r "/proc/$pid/stat" ] && [ "$(sed "s/.*) //" "/proc/$pid/stat" | cut -d" " -f1)" != Z ]; do
            sleep 0.1
        done
    fi
    exit $status' "$name" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
