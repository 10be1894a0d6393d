#!/bin/sh
# Screenshots the balloon demo under a virtual X server: build/balloon-demo.png.
set -e
cd "$(dirname "$0")/.."
cmake --build --preset dev --target balloon-demo -j8 >/dev/null
out="${1:-build/balloon-demo.png}"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  ./build/dev/tools/balloon-demo/balloon-demo &
  demo=$!
  sleep 2
  import -window root "$1"
  kill $demo
' sh "$out"
echo "$out"
