#!/usr/bin/env bash
# The browser edition: installs what is missing, builds it (the web preset)
# and serves it on 127.0.0.1 with a small static server, printing its URL;
# or, with --dist, writes the static site into a folder for any web server
# (a page opened from file:// cannot load its WebAssembly; its service worker,
# for offline use, needs https:// or 127.0.0.1). README.md's « Putting the site
# on the school's server » says what the server must send.
# The site needs no test tool: only pdf-lib and @pdf-lib/fontkit, at the
# versions web/package-lock.json pins, come from the npm registry, and not
# even those when web/node_modules has them.
# Usage: scripts/web.sh [--port N]     (default 8000; 0 takes any free port)
#        scripts/web.sh --dist DIR [--built SITE]
#          (--built: a site built before, copied as it is, with no build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=8000
dist=
built=
while [ $# -gt 0 ]; do
  case $1 in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --dist) dist=${2:?--dist needs a folder}; shift 2 ;;
    --built) built=${2:?--built needs a folder}; shift 2 ;;
    -h|--help) sed -n '2,13s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ -n "$built" ] && [ -z "$dist" ]; then
  echo "web.sh: --built goes with --dist" >&2
  exit 2
fi
site=${built:-$root/build-web/site}
if [ -z "$built" ]; then
  echo "web.sh: checking what the build needs (scripts/setup.sh site)" >&2
  "$root/scripts/setup.sh" site
  echo "web.sh: building the browser edition in build-web/ (a few minutes the first time)" >&2
  start=$SECONDS
  "$root/scripts/build.sh" web >/dev/null
  echo "web.sh: built in $((SECONDS - start)) s" >&2
fi
if [ -n "$dist" ]; then
  [ -e "$site/index.html" ] || { echo "web.sh: $site holds no built site" >&2; exit 1; }
  mkdir -p "$dist"
  cp -R "$site/." "$dist/"
  echo "web.sh: the site is in $dist (served over https://, it also installs and plays offline;" \
    "README.md says what the web server must send)"
  exit 0
fi
exec node "$root/web/serve.mjs" "$site" "$port"
