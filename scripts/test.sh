#!/usr/bin/env bash
# Installs what is missing, builds Torvélin and runs every test: first the
# browser edition's (the logic built with emscripten under node, the
# bindings, the site in headless chromium; label web), then the desktop's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" web
"$root/scripts/build.sh" dev
"$root/scripts/build.sh" web
ctest --test-dir "$root/build-web" --output-on-failure --parallel "$(nproc)" --timeout 600
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
