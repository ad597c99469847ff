#!/usr/bin/env bash
# The real program: without a usable display it says so in one line and ends
# with status 1; under Xvfb it starts, shows the chooser and keeps running
# until it is stopped.
set -euo pipefail
bin=$1

# A display number no X server answers on (no socket, no lock file).
free=4242
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# Every environment without a usable display: exactly the French line, status 1.
expected="torvelin : aucun affichage disponible ; lancez le jeu depuis une session graphique."
bad_environments=(
  ""                                    # nothing set
  "DISPLAY= WAYLAND_DISPLAY="           # set but empty
  "QT_QPA_PLATFORM="                    # an empty platform choice
  "DISPLAY=:$free"                      # no server behind it
  "QT_QPA_PLATFORM=xcb DISPLAY=:$free"
  "QT_QPA_PLATFORM=nonesuch"            # no such platform plugin
  "QT_QPA_PLATFORM=nonesuch DISPLAY=:$free"
  "WAYLAND_DISPLAY=nonesuch-0"          # a compositor that is not there
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nonesuch-0"
)
for vars in "${bad_environments[@]}"; do
  status=0
  # shellcheck disable=SC2086  # the table's words are NAME=value pairs
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $vars timeout 20 "$bin" 2>&1 >/dev/null) || status=$?
  if [ "$status" -ne 1 ] || [ "$out" != "$expected" ]; then
    echo "with '${vars}': status $status (expected 1), output:"; printf '%s\n' "$out"; exit 1
  fi
done

command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" \
  timeout --preserve-status -s TERM 3 "$bin" >"$log" 2>&1 || status=$?
# Stopped by timeout's TERM after three seconds of running: 143.
if [ "$status" -ne 143 ]; then
  echo "the program ended on its own with status $status:"; cat "$log"; exit 1
fi
if grep -q -i -E 'error|fatal|abort' "$log"; then cat "$log"; exit 1; fi
echo "smoke: ok"
