#!/usr/bin/env bash
# The built library's interface against the committed baseline, as
# abi-compliance-checker judges it: no binary or source incompatibility.
# Usage: abi_test.sh LIBRARY HEADER_DIR BASELINE [--update]
# With --update, the baseline is written anew from the library instead (for
# a release that adds to the interface); the library needs its debug data.
set -euo pipefail
library=$1 headers=$2 baseline=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(objdump -p "$library" | sed -n 's/^ *SONAME *libternavel\.so\.//p')
abi-dumper "$library" -o "$work/built.dump" -lver "$version" -public-headers "$headers" > "$work/dump.log" 2>&1 ||
    { cat "$work/dump.log"; exit 1; }
if [ "${4:-}" = --update ]; then
    cp "$work/built.dump" "$baseline"
    exit 0
fi
# Where a function keeps its parameters once called is its compiler's choice
# (GCC 12 and 14 differ), not the interface's: the registers the calling
# convention passes them in follow from their types, which are compared.
without_registers() {
    perl -0pe "s/^[ \t]*'Reg' => \{[^{}]*\},?\n//mg" "$1" > "$2"
}
# The checker tells a dump from a descriptor by its name.
without_registers "$baseline" "$work/old.dump"
without_registers "$work/built.dump" "$work/new.dump"
if ! abi-compliance-checker -l ternavel -old "$work/old.dump" -new "$work/new.dump" -report-path "$work/report.html" \
        > "$work/check.log" 2>&1; then
    cat "$work/check.log"
    # The report's problems as text, for the log.
    sed -e 's/<[^>]*>/ /g' "$work/report.html" | grep -iE 'problem|change|removed|size' | head -n 40
    exit 1
fi
