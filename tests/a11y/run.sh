#!/usr/bin/env bash
# Runs the real program in a session of its own (session.sh) and a player
# script against it through the accessibility bus.
# Usage: run.sh torvelin-binary [player.py | blind_player.py | hint_player.py | sheet_fields.py]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${TORVELIN_IN_SESSION:-}" != 1 ]; then
  exec "$here/session.sh" "$0" "$@"
fi
bin=$1
script=${2:-player.py}
"$bin" >/dev/null 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
timeout 240 /usr/bin/python3 "$here/$script"
