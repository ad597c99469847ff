#!/usr/bin/env bash
# The browser edition: installs what is missing, builds it (the web preset)
# and serves it on 127.0.0.1 with a small static server, printing its URL;
# or, with --dist, writes the static site into a folder for any web server
# (a page opened from file:// cannot load its WebAssembly; its service worker,
# for offline use, needs https:// or 127.0.0.1).
# Usage: scripts/web.sh [--port N]     (default 8000; 0 takes any free port)
#        scripts/web.sh --dist DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=8000
dist=
while [ $# -gt 0 ]; do
  case $1 in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --dist) dist=${2:?--dist needs a folder}; shift 2 ;;
    -h|--help) sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
"$root/scripts/setup.sh" web
"$root/scripts/build.sh" web >/dev/null
site=$root/build-web/site
if [ -n "$dist" ]; then
  mkdir -p "$dist"
  cp -R "$site/." "$dist/"
  echo "web.sh: the site is in $dist (served over https://, it also installs and plays offline)"
  exit 0
fi
exec node "$root/web/serve.mjs" "$site" "$port"
