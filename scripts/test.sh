#!/usr/bin/env bash
# Installs what is missing, builds Torvélin and runs every test: the browser
# edition's (the logic built with emscripten under node, the bindings, the
# site in headless chromium; label web) and the desktop's. Warnings fail the
# builds (TORVELIN_WERROR). The two builds go side by side, then both suites
# under one ctest, which spreads them over the cores; the listening tests
# (label listen: Orca heard beside the program and beside the page) come
# last, side by side, once the others no longer load the machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/setup.sh" web
"$root/scripts/build.sh" dev web -DTORVELIN_WERROR=ON
# Both build folders' tests, as one project.
suites=$root/build/suites
mkdir -p "$suites"
printf 'subdirs("%s")\nsubdirs("%s")\n' "$root/build-web" "$root/build" >"$suites/CTestTestfile.cmake"
ctest --test-dir "$suites" --output-on-failure --parallel "$jobs" --timeout 600 --label-exclude listen
ctest --test-dir "$suites" --output-on-failure --parallel "$jobs" --timeout 600 --label-regex listen
