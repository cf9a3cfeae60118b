#!/usr/bin/env bash
# Builds the Debian package the Debian way (dpkg-buildpackage, debhelper, Debian's
# flags) from a clean copy of the sources, so that the build leaves nothing in the
# source folder, and puts the packages into a folder.
#   tools/paket.sh [folder for the packages, default build-paket/]
# Needs what debian/control names (tools/abhaengigkeiten.sh paket installs it).
set -euo pipefail
QUELLE="$(cd "$(dirname "$0")/.." && pwd)"
AUSGABE="${1:-$QUELLE/build-paket}"
mkdir -p "$AUSGABE"
AUSGABE="$(cd "$AUSGABE" && pwd)"

ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
# The files Git knows of (and new ones not yet added), else every file but the build
# folders; dpkg-buildpackage writes its results beside the copy.
mkdir "$ARBEIT/quivora"
if git -C "$QUELLE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$QUELLE" && git ls-files -z --cached --others --exclude-standard) \
    | (cd "$QUELLE" && xargs -0 cp --parents -P -t "$ARBEIT/quivora" 2>/dev/null || true)
  # Files removed from the work tree but still known to Git are not there to copy.
else
  (cd "$QUELLE" && tar --exclude='./build*' -cf - .) | (cd "$ARBEIT/quivora" && tar -xf -)
fi

(cd "$ARBEIT/quivora" && dpkg-buildpackage -us -uc -b) >"$ARBEIT/bau.log" 2>&1 || {
  tail -n 60 "$ARBEIT/bau.log" >&2
  echo "dpkg-buildpackage fehlgeschlagen" >&2
  exit 1
}
cp "$ARBEIT"/*.deb "$ARBEIT"/*.buildinfo "$ARBEIT"/*.changes "$AUSGABE"/
cp "$ARBEIT/bau.log" "$AUSGABE/bau.log"
ls "$AUSGABE"/*.deb
