#!/usr/bin/env bash
# The real program: without a usable display it says so in one line and ends
# with status 1; a wrong command line is refused with status 2, display or
# not; Qt's options that name a display start it without DISPLAY; under Xvfb
# it starts, with Qt's own options too, shows the chooser and keeps running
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
# Each entry: NAME=value pairs|arguments.
bad_environments+=(
  "|-display :$free"                    # Qt's options, no server behind them
  "DISPLAY=:0|-display :$free"
  "|-platform nonesuch"
  "QT_QPA_PLATFORM=offscreen|-platform nonesuch"
)
for entry in "${bad_environments[@]}"; do
  vars=${entry%%|*} args=
  [ "$vars" = "$entry" ] || args=${entry#*|}
  status=0
  # shellcheck disable=SC2086  # the table's words are NAME=value pairs and arguments
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $vars timeout 20 "$bin" $args 2>&1 >/dev/null) ||
    status=$?
  if [ "$status" -ne 1 ] || [ "$out" != "$expected" ]; then
    echo "with '${vars}' and '${args}': status $status (expected 1), output:"; printf '%s\n' "$out"; exit 1
  fi
done

# Qt's options name a display without DISPLAY: the game starts and runs
# until timeout stops it (TERM: 143), without the line of no display (the
# offscreen platform has warnings of its own).
good_lines=(
  "|-platform offscreen"
  "|--platform offscreen -style Fusion"
  "QT_QPA_PLATFORM=xcb|-platform offscreen"   # the option goes before the variable
)
for entry in "${good_lines[@]}"; do
  vars=${entry%%|*} args=${entry#*|} status=0
  # shellcheck disable=SC2086  # the table's words are NAME=value pairs and arguments
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $vars \
    timeout --preserve-status -s TERM 2 "$bin" $args 2>&1 >/dev/null) || status=$?
  if [ "$status" -ne 143 ] || [[ $out == *"$expected"* ]]; then
    echo "with '${vars}' and '${args}': status $status (expected 143), output:"; printf '%s\n' "$out"; exit 1
  fi
done

# A wrong command line: the French refusal and status 2, display or not, and
# no window opened (an opened game would run until the timeout).
help="torvelin --help donne la liste des options."
wrong_lines=(
  "--bogus|torvelin : option inconnue : « --bogus » ; $help"
  "--contraste=oui|torvelin : « --contraste » ne prend pas de valeur."
  "-style Fusion carre3|torvelin : argument inattendu : « carre3 » ; $help"
  "-platform|torvelin : « -platform » attend une valeur."
)
for display in "" "QT_QPA_PLATFORM=offscreen"; do
  for entry in "${wrong_lines[@]}"; do
    args=${entry%%|*} expected=${entry#*|} status=0
    # shellcheck disable=SC2086  # the table's words are arguments
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $display timeout 10 "$bin" $args 2>&1 >/dev/null) ||
      status=$?
    if [ "$status" -ne 2 ] || [ "$out" != "$expected" ]; then
      echo "'$args' with '${display}': status $status (expected 2), output:"; printf '%s\n' "$out"; exit 1
    fi
  done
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

# -display names Xvfb's display without DISPLAY.
status=0
# shellcheck disable=SC2016  # expanded by the shell xvfb-run starts
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" sh -c \
  'display=$DISPLAY; exec env -u DISPLAY timeout --preserve-status -s TERM 3 "$1" -display "$display"' sh "$bin" \
  >"$log" 2>&1 || status=$?
if [ "$status" -ne 143 ]; then
  echo "with -display, the program ended on its own with status $status:"; cat "$log"; exit 1
fi

# Qt's own options still start the game.
status=0
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" \
  timeout --preserve-status -s TERM 3 "$bin" -platform xcb -style Fusion -reverse -qwindowtitle Torvélin \
  --contraste >"$log" 2>&1 || status=$?
if [ "$status" -ne 143 ]; then
  echo "with Qt's options, the program ended on its own with status $status:"; cat "$log"; exit 1
fi
echo "smoke: ok"
