#!/usr/bin/env bash
# Configures and builds Torvélin with one of the presets of CMakePresets.json
# (dev, release, asan, fuzz, web; default dev), into its build folder
# (build/, build-release/, build-asan/, build-fuzz/, build-web/).
# Usage: scripts/build.sh [preset] [extra cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-dev}
shift || true
cd "$root"
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)"
