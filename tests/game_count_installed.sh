#!/usr/bin/env bash
# The texts as installed count no games either: the build installed into a
# scratch folder, as a package installs it (scripts/check-install.sh), every
# text under it read by game_count.py, and the installed program's --help.
# Usage: game_count_installed.sh BUILD-FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage/root" cmake --install "$1" --prefix /usr >/dev/null
env -u DISPLAY "$stage/root/usr/games/torvelin" --help >"$stage/help.txt"
/usr/bin/python3 "$here/game_count.py" "$stage/root" "$stage/help.txt"
