#!/usr/bin/env bash
# Configures and builds Torvélin with presets of CMakePresets.json (dev,
# release, asan, fuzz, web; default dev), each into its build folder
# (build/, build-release/, build-asan/, build-fuzz/, build-web/). Several
# presets build side by side, each line of their output marked with its
# preset's name. The options after the presets go to each configuration.
# Usage: scripts/build.sh [preset...] [extra cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
presets=()
while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do
  presets+=("$1")
  shift
done
[ ${#presets[@]} -gt 0 ] || presets=(dev)
cd "$root"
build() {
  local preset=$1
  shift
  cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset" --parallel "$(nproc)"
}
if [ ${#presets[@]} -eq 1 ]; then
  build "${presets[0]}" "$@"
  exit
fi
pids=()
for preset in "${presets[@]}"; do
  {
    start=$SECONDS status=0
    build "$preset" "$@" 2>&1 | sed -u "s/^/$preset: /" || status=$?
    echo "$preset: built in $((SECONDS - start)) s (status $status)"
    exit "$status"
  } &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
