#!/usr/bin/env bash
# Runs a command in a desktop session of its own: Xvfb, a D-Bus session bus
# and the accessibility bus, with Qt's accessibility bridge on.
# Usage: session.sh command [arguments...]
set -euo pipefail
if [ "${TORVELIN_IN_SESSION:-}" != 1 ]; then
  export TORVELIN_IN_SESSION=1
  exec env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null || true' EXIT
sleep 1  # let the accessibility bus come up before the program looks for it
"$@"
