#!/usr/bin/env bash
# Installs the built program into a scratch prefix, validates its desktop
# entry and AppStream data, and builds the Debian package.
# Usage: scripts/check-install.sh   (builds the dev preset into build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
TORVELIN_EXTRA_PACKAGES="desktop-file-utils appstream dpkg-dev" "$root/scripts/setup.sh"
"$root/scripts/build.sh" dev >/dev/null
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
id=fr.torvelin.Torvelin
for f in usr/bin/torvelin usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
         usr/share/icons/hicolor/256x256/apps/$id.png; do
  [ -e "$stage/$f" ] || { echo "check-install: $f is not installed" >&2; exit 1; }
done
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$id.metainfo.xml"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/torvelin_*.deb | head -n 1)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Depends):'
echo "check-install: $(basename "$deb") is valid"
