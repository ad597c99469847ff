#!/usr/bin/env bash
# Runs the real program under Xvfb with a private accessibility bus, and the
# player script against it.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ "${TORVELIN_IN_SESSION:-}" != 1 ]; then
  exec "$here/session.sh" "$0" "$@"
fi
"$bin" >/dev/null 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
timeout 240 /usr/bin/python3 "$here/player.py"
