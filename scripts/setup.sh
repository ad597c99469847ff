#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Torvélin need.
# Only what is missing is installed; a machine that has everything is left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils dbus at-spi2-core python3-pyatspi python3-xlib
  poppler-utils cups printer-driver-cups-pdf groff-base
  locales
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool pulseaudio
  fonts-dejavu-core fonts-liberation2 fonts-rampart fonts-oldstandard fonts-gfs-didot
)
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
[ ${#missing[@]} -eq 0 ] && exit 0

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
