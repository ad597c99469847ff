#!/usr/bin/env bash
# The accessibility monkey against the real program, in a private session.
# Usage: monkey.sh <torvelin> [--seed N] [--steps N] [--seconds S]
set -euo pipefail
bin=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
# The monkey stops itself after --seconds; this is the backstop.
exec "$here/session.sh" timeout 1800 /usr/bin/python3 "$here/monkey.py" --binary "$bin" "$@"
