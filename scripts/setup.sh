#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Torvélin need.
# Only what is missing is installed; a machine that has everything is left alone.
# Usage: scripts/setup.sh [web|site]
#   web: also what the browser edition needs: emscripten, node with npm, chromium,
#        fontTools and jsdom for the site's build,
#        rsvg-convert (the installed site's icons from resources/icon.svg),
#        and the test tools of web/package-lock.json (npm ci, into web/node_modules).
#   site: what building the site needs, for scripts/web.sh: the same but
#        chromium, and of web/package-lock.json only the libraries the site
#        ships (pdf-lib, @pdf-lib/fontkit), fetched only when web/node_modules
#        lacks them at the versions it pins.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web=false
site=false
case ${1:-} in
  web) web=true ;;
  site) web=true site=true ;;
  '') ;;
  *) echo "setup.sh: unknown kind $1 (web or site)" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils dbus libglib2.0-bin at-spi2-core python3-pyatspi python3-xlib
  poppler-utils cups cups-ipp-utils printer-driver-cups-pdf groff-base python3-fonttools
  locales
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool pulseaudio
  fonts-dejavu-core fonts-liberation2 fonts-rampart fonts-oldstandard fonts-gfs-didot fonts-opendyslexic fontconfig
)
if $web; then
  # fontTools (with brotli for woff2) subsets the fonts, fontconfig finds
  # them, jsdom draws the chooser into index.html at build time; rsvg-convert
  # makes the installed site's icons.
  packages+=(emscripten python3-fonttools python3-brotli fontconfig node-jsdom librsvg2-bin)
  $site || packages+=(chromium)
  # A node from elsewhere may carry its own npm, which Debian's would conflict with.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
if [ "${TORVELIN_EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<<"$TORVELIN_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# The browser tests' tools, pinned by the lock file, when they are not yet in
# place as it lists them.
# The site's libraries alone when only the site is built: they are in place
# when each has the version the lock file pins.
npm_tools() {
  $web || return 0
  local lock=$root/web/package-lock.json installed=$root/web/node_modules/.package-lock.json
  if $site; then
    node "$root/web/tools/site_libraries.mjs" "$root/web" && return 0
    echo "torvelin: installing the site's libraries (npm ci --omit=dev in web/)" >&2
    (cd "$root/web" && npm ci --omit=dev --no-audit --no-fund --loglevel=error)
    return
  fi
  [ -e "$installed" ] && [ ! "$lock" -nt "$installed" ] && [ -d "$root/web/node_modules/puppeteer-core" ] && return 0
  echo "torvelin: installing the browser tests' tools (npm ci in web/)" >&2
  (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
}

if [ ${#missing[@]} -eq 0 ]; then
  npm_tools
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "torvelin: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi

echo "torvelin: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
npm_tools
