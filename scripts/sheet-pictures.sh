#!/usr/bin/env bash
# Writes one sheet of each game of the table (build/game_table), with its key,
# and saves its first page (and the key's first page of the 3 x 3 squares) as
# PNG: from a fixed code where the game has one below, else six puzzles of its
# highest number.
# Usage: scripts/sheet-pictures.sh [output-dir]   (default: docs/screenshots/fiches)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots/fiches}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" dev >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# game  code (6 squares for 100; 6 for 50; 4 for 200; 2 for 1000; grids 1, 5, 9, 14; one table up to 12)
declare -A codes
while read -r game code; do codes[$game]=$code; done <<'CODES'
carre3 1KA5-AMM6-H
carre4 6BQG-075K-J
carre5 3G2E-AY8W-P
carre6 17CP-E3H9-1
croises 9A6K-PNHK-AS
grille Q47F-KYQW
CODES
"$root/build/game_table" >"$work/games"
while IFS=$'\t' read -r game _ highest _; do
  if [ -n "${codes[$game]:-}" ]; then
    sheet=(--code "${codes[$game]}")
  else
    sheet=(--fiche "$game" --nombre "$highest" --combien 6)
  fi
  env -u DISPLAY LC_ALL=C.UTF-8 "$root/build/torvelin" "${sheet[@]}" --corrige -o "$work/$game.pdf" >/dev/null
  pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/$game.pdf" "$out/$game"
done <"$work/games"
pdftoppm -png -r 80 -f 2 -l 2 -singlefile "$work/carre3.pdf" "$out/carre3-corrige"
ls "$out"
