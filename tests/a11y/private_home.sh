#!/usr/bin/env bash
# The private desktop session (session.sh) leaves the home it is started from
# as it was, with the real program on the accessibility bus and a setting
# changed as Orca changes it (through dconf, which the session bus starts):
# nothing is written there, neither settings nor runtime files.
# Usage: private_home.sh torvelin-binary
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "$1")
home=$(mktemp -d "${TMPDIR:-/tmp}/torvelin-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
# shellcheck disable=SC2016  # expanded by the session's bash, $1 the program
inside='if command -v gsettings >/dev/null; then gsettings set org.gnome.desktop.interface toolkit-accessibility true; fi
status=0
timeout --preserve-status -s TERM 3 "$1" >/dev/null 2>&1 || status=$?
[ "$status" -eq 143 ] || { echo "the program ended with status $status"; exit 1; }'
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR HOME="$home" \
  "$here/session.sh" bash -c "$inside" inside "$bin"
written=$(cd "$home" && find . -mindepth 1)
if [ -n "$written" ]; then
  echo "the session wrote into the home it was started from:"; printf '%s\n' "$written"; exit 1
fi
echo "private home: ok"
