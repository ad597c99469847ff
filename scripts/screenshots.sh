#!/usr/bin/env bash
# Starts the game's windows under Xvfb and saves a PNG of each of the eight
# windows (the crossed grids also at each generated level), of the worksheets'
# dialog, of a prompt and of a message box, at 96 and at 120 dots per inch.
# Usage: scripts/screenshots.sh [output-dir]   (default: docs/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" dev >/dev/null
for dpi in 96 120; do
  mkdir -p "$out/$dpi"
  QT_FONT_DPI=$dpi QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -dpi $dpi" \
    "$root/build/torvelin_shots" "$out/$dpi"
done
