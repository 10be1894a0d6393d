#!/usr/bin/env bash
# Runs a command and fails when it fails or writes anything: desktop-file-validate
# and groff tell their warnings only as text and still exit 0.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
[ "$status" = 0 ] && [ -z "$output" ]
