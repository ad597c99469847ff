#!/usr/bin/env bash
# Runs the real program under Xvfb with a private accessibility bus, and the
# player script against it (player.py unless a second argument names another).
set -euo pipefail
bin=$1
script=${2:-player.py}
here=$(cd "$(dirname "$0")" && pwd)
if [ "${TORVELIN_IN_SESSION:-}" != 1 ]; then
  export TORVELIN_IN_SESSION=1
  exec env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1  # let the accessibility bus come up before the program looks for it
"$bin" >/dev/null 2>&1 &
game=$!
trap 'kill $game $bus 2>/dev/null || true' EXIT
timeout 240 /usr/bin/python3 "$here/$script"
