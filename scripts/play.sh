#!/usr/bin/env bash
# Installs what is missing, builds Torvélin and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" dev >/dev/null
exec "$root/build/torvelin" "$@"
