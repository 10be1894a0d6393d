#!/bin/sh
# Screenshots the balloon demo under a virtual X server: build/balloon-demo.png,
# and at twice the pixels (QT_SCALE_FACTOR=2) build/balloon-demo-2x.png.
set -e
cd "$(dirname "$0")/.."
cmake --build --preset dev --target balloon-demo -j8 >/dev/null
shoot() {  # OUT SCALE SCREEN
    xvfb-run -a -s "-screen 0 $3x24" sh -c '
      QT_SCALE_FACTOR=$2 ./build/dev/tools/balloon-demo/balloon-demo &
      demo=$!
      xdotool search --sync --onlyvisible --name "^Bulles\$" >/dev/null
      sleep 0.5
      import -window root "$1"
      kill $demo
    ' sh "$1" "$2"
    echo "$1"
}
shoot build/balloon-demo.png 1 1024x768
shoot build/balloon-demo-2x.png 2 2048x1536
