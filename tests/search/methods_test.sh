#!/usr/bin/env bash
# On a private bus: the search service is not running until the first call,
# which starts it by name from its installed file; the names in the installed
# GNOME Shell and KRunner files reach it; each method of both interfaces
# gives the exact reply of the table. Runs inside privatebus.sh.
set -uo pipefail
. "$(dirname "$0")/searchbus.sh"

[ "$(sed -n 's/^BusName=//p' "$SHELL_PROVIDER")" = "$name" ] || fail "the GNOME Shell file names another bus name"
[ "$(sed -n 's/^X-Plasma-DBusRunner-Service=//p' "$KRUNNER_PLUGIN")" = "$name" ] ||
    fail "the KRunner file names another bus name"
[ "$(sed -n 's/^X-Plasma-DBusRunner-Path=//p' "$KRUNNER_PLUGIN")" = "$path" ] ||
    fail "the KRunner file names another object path"
[ -f "$PREFIX/share/applications/$(sed -n 's/^DesktopId=//p' "$SHELL_PROVIDER")" ] ||
    fail "the GNOME Shell file names a desktop entry that is not installed"

for wrong in --idle-exit=0 --idle-exit=trente --idle-exit= --inconnue; do
    "$PREFIX/libexec/ternavel-search" "$wrong" 2> /dev/null
    [ $? = 2 ] || fail "ternavel-search $wrong did not end with the wrong command line's status"
done

bus org.freedesktop.DBus.ListActivatableNames | grep -qF "'$name'" || fail "$name is not activatable"
! has_owner || fail "the service runs before any call"

# reply EXPECTED INTERFACE.METHOD ARGS...
reply() {
    local expected=$1
    shift
    local got
    got=$(call "$@" 2>&1)
    [ "$got" = "$expected" ] || fail "$* gave: $got; expected: $expected"
}

shell=org.gnome.Shell.SearchProvider2
reply "(['0:45 67 89 01', '1:45 67 89 01'],)" $shell.GetInitialResultSet "['45', '67', '89', '01']"
pid=$(service_pid)
[ -n "$pid" ] || fail "the first call did not start the service"
[ "$(readlink "/proc/$pid/exe")" = "$PREFIX/libexec/ternavel-search" ] ||
    fail "the bus started $(readlink "/proc/$pid/exe"), not the installed service"

"$PREFIX/libexec/ternavel-search" 2> /dev/null
[ $? = 1 ] || fail "a second service did not end at once, the name being taken"
[ "$(service_pid)" = "$pid" ] || fail "a second service took the name"

reply "(['-:16 1 45 67 89 01'],)" $shell.GetInitialResultSet "['16', '1', '45', '67', '89', '01']"
reply "(['-:(1) 45 67 89 01'],)" $shell.GetInitialResultSet "['(1)', '45', '67', '89', '01']"
reply "(['0:19 33 45 67 89 01', '1:19 33 45 67 89 01'],)" $shell.GetInitialResultSet "['19', '33', '45', '67', '89', '01']"
reply "(@as [],)" $shell.GetInitialResultSet "['01', '45', '67', '89', '01']"
reply "(@as [],)" $shell.GetInitialResultSet "['2+2']"
reply "(@as [],)" $shell.GetInitialResultSet "['10', 'km', 'in', 'mi']"
reply "(@as [],)" $shell.GetInitialResultSet "@as []"
reply "(['0:45 67 89 01', '1:45 67 89 01'],)" $shell.GetSubsearchResultSet "['0:45 67 89 0']" "['45', '67', '89', '01']"
reply "(@as [],)" $shell.GetSubsearchResultSet "['0:45 67 89 01']" "['45', '67', '89', '01', '2']"
reply "([{'clipboardText': <'01 45 67 89 01'>, 'description': <'Ile-de-France, ancien numéro 45 67 89 01'>, 'gicon': <'org.ternavel.ternavel'>, 'id': <'0:45 67 89 01'>, 'name': <'01 45 67 89 01'>}, {'clipboardText': <'05 45 67 89 01'>, 'description': <'Province, ancien numéro 45 67 89 01'>, 'gicon': <'org.ternavel.ternavel'>, 'id': <'1:45 67 89 01'>, 'name': <'05 45 67 89 01'>}],)" \
    $shell.GetResultMetas "['0:45 67 89 01', '1:45 67 89 01']"
reply "([{'description': <'Ile-de-France, ancien numéro 20 12 34 56'>, 'gicon': <'org.ternavel.ternavel'>, 'id': <'0:20 12 34 56'>, 'name': <\"Le numéro n'est pas reconnu !\">}, {'clipboardText': <'03 20 12 34 56'>, 'description': <'Province, ancien numéro 20 12 34 56'>, 'gicon': <'org.ternavel.ternavel'>, 'id': <'1:20 12 34 56'>, 'name': <'03 20 12 34 56'>}],)" \
    $shell.GetResultMetas "['0:20 12 34 56', '1:20 12 34 56']"
reply "([{'clipboardText': <'01 45 67 89 01'>, 'description': <'Ancien numéro 16 1 45 67 89 01'>, 'gicon': <'org.ternavel.ternavel'>, 'id': <'-:16 1 45 67 89 01'>, 'name': <'01 45 67 89 01'>}],)" \
    $shell.GetResultMetas "['-:16 1 45 67 89 01', '0:16 1 45 67 89 01', 'rien']"
reply "(@aa{sv} [],)" $shell.GetResultMetas "@as []"
# Their effects on the clipboard and the window are the desktop tests'.
reply "()" $shell.ActivateResult "0:45 67 89 01" "['45', '67', '89', '01']" 0
reply "()" $shell.ActivateResult "rien" "@as []" 0

runner=org.kde.krunner1
reply "([('international', 'Copier au format international', 'edit-copy')],)" $runner.Actions
reply "([('0:45 67 89 01', '01 45 67 89 01', 'org.ternavel.ternavel', 100, 1.0, {'actions': <['international']>, 'subtext': <'Ile-de-France, ancien numéro 45 67 89 01'>}), ('1:45 67 89 01', '05 45 67 89 01', 'org.ternavel.ternavel', 100, 0.5, {'actions': <['international']>, 'subtext': <'Province, ancien numéro 45 67 89 01'>})],)" \
    $runner.Match "45 67 89 01"
reply "([('0:20 12 34 56', \"Le numéro n'est pas reconnu !\", 'org.ternavel.ternavel', 30, 1.0, {'actions': <@as []>, 'subtext': <'Ile-de-France, ancien numéro 20 12 34 56'>}), ('1:20 12 34 56', '03 20 12 34 56', 'org.ternavel.ternavel', 100, 0.5, {'actions': <['international']>, 'subtext': <'Province, ancien numéro 20 12 34 56'>})],)" \
    $runner.Match "20 12 34 56"
reply "([('-:16 45 67 89 01', '05 45 67 89 01', 'org.ternavel.ternavel', 100, 1.0, {'actions': <['international']>, 'subtext': <'Ancien numéro 16 45 67 89 01'>})],)" \
    $runner.Match "16 45 67 89 01"
reply "(@a(sssida{sv}) [],)" $runner.Match "52 12 34 56"
# 200 bytes are read, 201 are not.
padded="$(printf '%95s' '')16 45 67 89 01$(printf '%91s' '')"
reply "([('-:16 45 67 89 01', '05 45 67 89 01', 'org.ternavel.ternavel', 100, 1.0, {'actions': <['international']>, 'subtext': <'Ancien numéro 16 45 67 89 01'>})],)" \
    $runner.Match "$padded"
reply "(@a(sssida{sv}) [],)" $runner.Match "$padded "
reply "(@a(sssida{sv}) [],)" $runner.Match "10 km in mi"
reply "()" $runner.Run "rien" ""

[ "$(service_pid)" = "$pid" ] || fail "the service did not answer every call from the one process"
[ "$failures" = 0 ]
