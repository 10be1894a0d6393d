#!/bin/sh
# Runs a command with the desktop's accessibility bus up and Qt's bridge to
# it switched on, as when a screen reader runs. Runs inside dbus-run-session.
#   withatspi.sh COMMAND [ARGS...]
set -eu
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || { echo "no accessibility bus"; exit 1; }
    sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@"
