#!/usr/bin/env bash
# The real program: without a display it says so in one line; under Xvfb it
# starts, shows the chooser and keeps running until it is stopped.
set -euo pipefail
bin=$1

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" 2>&1 >/dev/null) && { echo "started without a display"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "expected one line, got: $out"; exit 1; }
case "$out" in *"aucun affichage"*) ;; *) echo "unexpected message: $out"; exit 1 ;; esac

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
