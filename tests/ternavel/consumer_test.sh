#!/usr/bin/env bash
# Builds a small program against the installed library as its users do,
# through pkg-config in C and through CMake in C++, and runs both; where the
# build installs the Python package, imports it as a Python user does.
# Usage: consumer_test.sh SOURCE_DIR [BUILD_DIR]
# With BUILD_DIR, that build is installed into a fresh prefix first; without,
# the library installed on the system is used.
set -euo pipefail
source=$1 build=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ -n "$build" ]; then
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" > /dev/null
    pc=$(find "$prefix" -name ternavel.pc)
    export PKG_CONFIG_PATH=${pc%/*} CMAKE_PREFIX_PATH=$prefix LD_LIBRARY_PATH=$(dirname "${pc%/*}")
    package=$(find "$prefix" -name __init__.py -path '*/ternavel/*')
    [ -z "$package" ] || export PYTHONPATH=${package%/ternavel/*}
fi
python=/usr/bin/python3

cc -std=c11 -Wall -Wextra -Werror -o "$work/convert-c" "$source/convert.c" $(pkg-config --cflags --libs ternavel)
c_says=$("$work/convert-c") || fail "the C program failed"
[ "$c_says" = "01 45 67 89 01 1 11-22" ] || fail "the C program says '$c_says'"

cmake -S "$source" -B "$work/cmake" -G Ninja > "$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "CMake found no Ternavel"; }
cmake --build "$work/cmake" > "$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the C++ program did not build"; }
cxx_says=$("$work/cmake/convert") || fail "the C++ program failed"
[ "$cxx_says" = "01 45 67 89 01 1" ] || fail "the C++ program says '$cxx_says'"

if [ -n "${PYTHONPATH:-}" ]; then
    py_says=$($python -c 'import ternavel; print(ternavel.convert("16 1 45 67 89 01"))') ||
        fail "python3 cannot import ternavel"
    [ "${py_says:-}" = "01 45 67 89 01" ] || fail "the Python module says '${py_says:-}'"
fi
[ "$failures" = 0 ]
