# Shared by the search service's bus tests: the service's name and path as
# its installed files give them, calls through gdbus, and waits.
name=$(sed -n 's/^Name=//p' "$SERVICE_FILE")
path=$(sed -n 's/^ObjectPath=//p' "$SHELL_PROVIDER")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# call INTERFACE.METHOD ARGS...: the reply as gdbus prints it.
call() { gdbus call --session --dest "$name" --object-path "$path" --method "$@"; }
bus() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus --method "$@"; }
has_owner() { [ "$(bus org.freedesktop.DBus.NameHasOwner "$name")" = "(true,)" ]; }
# The service's process id, "" while it does not run.
service_pid() { has_owner && bus org.freedesktop.DBus.GetConnectionUnixProcessID "$name" | sed 's/.* \([0-9]*\),)/\1/'; }

# Whether the process runs: a service the bus started is no child of the
# test's, and an ended one stays a zombie where no one reaps orphans (a
# package build's user switch, a namespace's first process).
running() { [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" | cut -d' ' -f1)" != Z ]; }

# poll TENTHS WHAT COMMAND...: runs the command every tenth of a second until
# it holds; fails with WHAT after TENTHS tries.
poll() {
    local tries=$1 what=$2
    shift 2
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
    return 1
}
