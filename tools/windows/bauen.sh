#!/usr/bin/env bash
# Builds Quivora for 64-bit Windows on Debian 12, makes the installer and the zip, and
# (unless --ohne-probe) tries them under Wine.
#
#   tools/windows/bauen.sh [--ohne-probe]
#   (QUIVORA_WINDOWS_CACHE: the cache folder; QUIVORA_JOBS: parallel jobs, default all cores)
#
# Everything comes from Debian's own packages: the MinGW-w64 compilers, NSIS, Wine and
# the source package of Qt (the same Qt version as the Linux build). That Qt is built for
# Windows once, into a cache outside the repository ($QUIVORA_WINDOWS_CACHE, by default
# ~/.cache/quivora-windows); later runs reuse it. The results land in build-windows/.
set -euo pipefail
cd "$(dirname "$0")/../.."
quelle="$PWD"
probe=1
[ "${1:-}" = --ohne-probe ] && probe=0

cache="${QUIVORA_WINDOWS_CACHE:-$HOME/.cache/quivora-windows}"
qt_version=6.4.2
qt="$cache/qt-$qt_version-mingw64"
ziel="$quelle/build-windows"
# QUIVORA_JOBS limits the parallel jobs on a shared machine.
jobs="${QUIVORA_JOBS:-$(nproc)}"

als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)

# --- What the build needs from Debian --------------------------------------------------
pakete=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools librsvg2-bin imagemagick
        qt6-translations-l10n nsis zip dpkg-dev xz-utils)
[ $probe = 1 ] && pakete+=(wine wine64 xvfb xdotool imagemagick x11-utils python3)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

# --- Qt for Windows, built once --------------------------------------------------------
if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "== Qt $qt_version für Windows wird einmalig gebaut (auf zwei Kernen etwa eine halbe Stunde) =="
  mkdir -p "$cache/quelle"
  if ! ls "$cache/quelle"/qt6-base_"$qt_version"*.dsc >/dev/null 2>&1; then
    # Debian's source lists, when the machine has none yet.
    if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      "${als_root[@]}" tee /etc/apt/sources.list.d/quivora-quellen.sources >/dev/null <<'LISTE'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LISTE
      "${als_root[@]}" apt-get update -qq
    fi
    (cd "$cache/quelle" && apt-get source --download-only "qt6-base=$qt_version+dfsg-10")
  fi
  # An interrupted build goes on where it stopped.
  if [ ! -f "$cache/qtbau/build.ninja" ]; then
  rm -rf "$cache/quelle/qtbase"
  (cd "$cache/quelle" && dpkg-source -x qt6-base_"$qt_version"+dfsg-10.dsc qtbase >/dev/null)
  # Only what the game uses: Core, Gui, Widgets, the Windows platform plugin, the image
  # formats built into Gui, and Network for the class vote (plain HTTP in the classroom,
  # so without SSL). Tablet input is left out: its header is not part of Debian's source.
  cmake -S "$cache/quelle/qtbase" -B "$cache/qtbau" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$quelle/tools/windows/mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=ON -DFEATURE_ssl=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DINPUT_opengl=no -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_testlib=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_sql_sqlite=OFF >/dev/null
  fi
  cmake --build "$cache/qtbau" -j"$jobs"
  cmake --install "$cache/qtbau" >/dev/null
  rm -rf "$cache/qtbau" "$cache/quelle/qtbase"
fi

# --- Quivora for Windows, with the same CMake files ---------------------------------------
version="$(sed -n 's/^project(Quivora VERSION \([0-9.]*\).*/\1/p' "$quelle/CMakeLists.txt")"
echo "== Quivora $version für Windows =="
# Without the class vote: it needs Qt WebSockets and libqrencode for Windows, which this
# script does not build (yet); the game then has no menu "Klasse" and no switch A.
"$qt/bin/qt-cmake" -S "$quelle" -B "$ziel/bau" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUIVORA_NUR_PROGRAMME=ON -DQUIVORA_KLASSENABSTIMMUNG=OFF -DCMAKE_INSTALL_PREFIX=/ >/dev/null
cmake --build "$ziel/bau" -j"$jobs"

# What a Windows user needs, in one folder: the programs, Qt's libraries and plugins, the
# compiler's runtime, Qt's German texts, the bundled questions and the handbook.
ordner="$ziel/Quivora"
rm -rf "$ordner" && mkdir -p "$ordner"
DESTDIR="$ordner" cmake --install "$ziel/bau" >/dev/null
for dll in Qt6Core Qt6Gui Qt6Widgets; do cp "$qt/bin/$dll.dll" "$ordner/"; done
mkdir -p "$ordner/plugins/platforms" "$ordner/plugins/styles" "$ordner/plugins/imageformats" "$ordner/translations"
cp "$qt/plugins/platforms/qwindows.dll" "$ordner/plugins/platforms/"
cp "$qt/plugins/styles/"*.dll "$ordner/plugins/styles/" 2>/dev/null || true
cp "$qt/plugins/imageformats/"*.dll "$ordner/plugins/imageformats/" 2>/dev/null || true
laufzeit="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
cp "$laufzeit/libstdc++-6.dll" "$laufzeit/libgcc_s_seh-1.dll" "$ordner/"
cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$ordner/"
cp /usr/share/qt6/translations/qtbase_de.qm "$ordner/translations/"
# Qt finds its plugins and texts beside the program, not where it was built.
printf '[Paths]\r\nPrefix=.\r\n' > "$ordner/qt.conf"

# Nothing the programs load may be missing: every DLL they name is either shipped or
# part of Windows.
fehlt=0
for datei in "$ordner"/*.exe "$ordner"/*.dll "$ordner"/plugins/*/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$datei" | sed -n 's/^\s*DLL Name: //p'); do
    [ -e "$ordner/$dll" ] && continue
    case "${dll,,}" in
      kernel32.dll|user32.dll|gdi32.dll|shell32.dll|ole32.dll|oleaut32.dll|advapi32.dll|comdlg32.dll| \
      winmm.dll|ws2_32.dll|imm32.dll|uxtheme.dll|dwmapi.dll|version.dll|netapi32.dll|userenv.dll| \
      shlwapi.dll|msvcrt.dll|mpr.dll|setupapi.dll|d3d9.dll|d3d11.dll|dxgi.dll|wtsapi32.dll| \
      authz.dll|crypt32.dll|bcrypt.dll|secur32.dll|iphlpapi.dll|winspool.drv|comctl32.dll| \
      dwrite.dll|d2d1.dll|shcore.dll|uiautomationcore.dll|api-ms-win-*) ;;
      *) echo "Fehlt neben $(basename "$datei"): $dll" >&2; fehlt=1 ;;
    esac
  done
done
[ $fehlt = 0 ] || exit 1

# --- The installer and the zip ----------------------------------------------------------
makensis -V2 -DVERSION="$version" -DQUELLE="$ordner" -DZIEL="$ziel/Quivora-$version-Setup.exe" \
  "$quelle/packaging/windows/quivora.nsi"
rm -f "$ziel/Quivora-$version.zip"
(cd "$ziel" && TZ=UTC zip -qrX "Quivora-$version.zip" Quivora)
ls -l "$ziel/Quivora-$version-Setup.exe" "$ziel/Quivora-$version.zip"

[ $probe = 1 ] && "$quelle/tools/windows/probe.sh" "$ziel/Quivora-$version-Setup.exe"
exit 0
