#!/usr/bin/env bash
# Runs a command in a private desktop session: Xvfb, a D-Bus session bus and
# an accessibility bus, with Qt's accessibility on, in a home of its own.
# Usage: session.sh command [args...]
set -euo pipefail
if [ "${TORVELIN_IN_SESSION:-}" != 1 ]; then
  export TORVELIN_IN_SESSION=1
  # The user's home is left alone: the settings a screen reader turns on
  # (dconf, started by the session bus, so the home is set before it), the
  # accessibility bus's socket and Qt's runtime files go to the session's.
  home=$(mktemp -d "${TMPDIR:-/tmp}/torvelin-session.XXXXXX")
  trap 'rm -rf "$home"' EXIT
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # A random first display number, so that sessions started together by a
  # parallel ctest do not race for the same one.
  status=0
  env -u QT_QPA_PLATFORM xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$0" "$@" || status=$?
  exit $status
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null || true' EXIT
# The accessibility bus up before the program looks for it.
gdbus wait --session --timeout 60 org.a11y.Bus
"$@"
