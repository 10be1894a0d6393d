#!/bin/sh
# Screenshots the balloon demo under a virtual X server: build/balloon-demo.png,
# and at twice the pixels (QT_SCALE_FACTOR=2) build/balloon-demo-2x.png. Fails
# when the demo's window or its balloons did not appear.
set -e
cd "$(dirname "$0")/.."
cmake --build --preset dev --target balloon-demo balloonshotcheck >/dev/null
shoot() {  # OUT SCALE SCREEN
    xvfb-run -a -s "-screen 0 $3x24" sh -c '
      QT_SCALE_FACTOR=$2 ./build/dev/tools/balloon-demo/balloon-demo &
      demo=$!
      trap "kill $demo" EXIT
      tries=100
      until xdotool search --onlyvisible --name "^Bulles\$" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "$1: the demo did not appear" >&2; exit 1; }
        sleep 0.1
      done
      sleep 0.5
      import -window root "$1"
      QT_QPA_PLATFORM=offscreen ./build/dev/tests/app/balloonshotcheck appeared "$1" ||
        { echo "$1: no balloon in the picture" >&2; exit 1; }
    ' sh "$1" "$2"
    echo "$1"
}
shoot build/balloon-demo.png 1 1024x768
shoot build/balloon-demo-2x.png 2 2048x1536
