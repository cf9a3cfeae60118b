#!/usr/bin/env bash
# Installs the Debian packages that are missing, for one of two purposes:
#   tools/abhaengigkeiten.sh         building, running and testing everything (./run.sh,
#                                    ./test.sh), the package's build and checks included
#   tools/abhaengigkeiten.sh paket   only building the Debian package (tools/paket.sh):
#                                    dpkg-dev and what debian/control's Build-Depends names
set -euo pipefail
cd "$(dirname "$0")/.."
modus="${1:-alles}"
case "$modus" in
  alles | paket) ;;
  *)
    echo "Aufruf: tools/abhaengigkeiten.sh [paket]" >&2
    exit 2
    ;;
esac

PAKETE=(
  cmake make g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev libgl-dev qt6-qpa-plugins libfontconfig-dev qt6-websockets-dev libqrencode-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 qt6-translations-l10n
  xvfb xdotool x11-utils imagemagick weston qt6-wayland chromium
  librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian man-db
  debhelper devscripts
)

als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi

if [ "$modus" = paket ]; then
  dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed" \
    && dpkg-checkbuilddeps >/dev/null 2>&1 && exit 0
  command -v sudo >/dev/null || [ "$(id -u)" -eq 0 ] || { echo "Bitte als root ausführen oder sudo installieren" >&2; exit 1; }
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends dpkg-dev
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ./
  exit 0
fi

fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Bitte als root ausführen oder sudo installieren: ${fehlend[*]}" >&2; exit 1; }
fi
echo "Installiere: ${fehlend[*]}"
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
