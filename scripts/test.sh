#!/usr/bin/env bash
# Installs what is missing, builds Torvélin and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" dev
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
