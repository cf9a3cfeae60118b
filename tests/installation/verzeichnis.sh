#!/usr/bin/env bash
# Installs into a temporary folder (DESTDIR) and checks the installed tree as the desktop
# and an administrator meet it: the validators, the expected files, the manual pages and
# the checker on the bundled files. Then the installed game and the game in the build
# folder are each started under Xvfb without switches: the open dialog must start in the
# bundled questions, a bundled file must load and play, and the handbook link must point
# to the handbook file, also with share/doc left out as slim installations do. Last, an
# administrator's selection file for all users makes the dialog start in the school's
# folder.
#   $1 = the build folder, $2 = the quivora program in it.
BAU="$(cd "$1" && pwd)"
QUELLE="$(cd "$(dirname "$0")/../.." && pwd)"
set -- "$2" "$BAU/installation" "$QUELLE/assets"
source "$QUELLE/tests/journeys/gemeinsam.sh"

ZIEL="$ARBEIT/ziel"
DESTDIR="$ZIEL" cmake --install "$BAU" --prefix /usr >"$ARBEIT/install.log" 2>&1 \
  || fehlschlag "cmake --install: $(cat "$ARBEIT/install.log")"
P="$ZIEL/usr"
ID=de.quivora.Quivora

# Validators of the desktop entry and the AppStream metadata.
desktop-file-validate "$P/share/applications/$ID.desktop" || fehlschlag "desktop-file-validate"
appstreamcli validate --no-net "$P/share/metainfo/$ID.metainfo.xml" >"$ARBEIT/appstream.log" 2>&1 \
  || fehlschlag "appstreamcli: $(cat "$ARBEIT/appstream.log")"

# The expected files, and every bundled file of the sources except the handbook.
erwartet=(
  bin/quivora bin/fragenpruefer
  share/quivora/handbuch/handbuch.html share/doc/quivora/handbuch/handbuch.html
  share/man/man6/quivora.6.gz share/man/man1/fragenpruefer.1.gz
  share/icons/hicolor/scalable/apps/quivora.svg
)
for kante in 16 24 32 48 64 128 256; do
  erwartet+=("share/icons/hicolor/${kante}x${kante}/apps/quivora.png")
done
while IFS= read -r datei; do
  erwartet+=("share/quivora/$datei")
done < <(cd "$QUELLE/assets" && find . -type f ! -name '.*' | sed 's|^\./||')
for datei in "${erwartet[@]}"; do
  [ -f "$P/$datei" ] || fehlschlag "nicht installiert: $datei"
done
[ "$(readlink "$P/share/doc/quivora/handbuch")" = ../../quivora/handbuch ] \
  || fehlschlag "share/doc/quivora/handbuch ist kein relativer Verweis auf share/quivora/handbuch"
for kante in 16 256; do
  [ "$(identify -format '%wx%h' "$P/share/icons/hicolor/${kante}x${kante}/apps/quivora.png")" = "${kante}x${kante}" ] \
    || fehlschlag "Symbol ${kante}: falsche Größe"
done

# The manual pages render without a warning and in German.
for seite in man6/quivora.6.gz man1/fragenpruefer.1.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$P/share/man/$seite" >"$ARBEIT/seite.txt" 2>"$ARBEIT/seite.err" \
    || fehlschlag "man $seite"
  [ -s "$ARBEIT/seite.err" ] && fehlschlag "man $seite: $(cat "$ARBEIT/seite.err")"
  grep -q 'RÜCKGABEWERT' "$ARBEIT/seite.txt" || fehlschlag "man $seite: kein Abschnitt RÜCKGABEWERT"
done

# The installed checker passes every bundled question file.
while IFS= read -r datei; do
  "$P/bin/fragenpruefer" "$datei" >"$ARBEIT/pruefer.log" 2>&1 || fehlschlag "fragenpruefer $datei: $(cat "$ARBEIT/pruefer.log")"
done < <(find "$P/share/quivora" -name '*.txt')

# A browser stand-in that notes the address it is asked to open.
mkdir -p "$ARBEIT/pfad"
cat >"$ARBEIT/pfad/xdg-open" <<SKRIPT
#!/bin/sh
printf '%s\n' "\$1" >>"$ARBEIT/geoeffnet"
SKRIPT
chmod +x "$ARBEIT/pfad/xdg-open"
export PATH="$ARBEIT/pfad:$PATH"

# Starts $1 without switches, picks a file by name in the open dialog (${4:-
# Allgemeinwissen.txt}, which must be in the folder the dialog starts in), plays the
# first question and clicks the handbook link; $2 is the handbook the link must open,
# $3 the name of the screenshot.
spielen() {
  rm -f "$ARBEIT/geoeffnet"
  "$1" >"$ARBEIT/spiel.log" 2>&1 &
  SPIEL_PID=$!
  warte_auf_eingabefenster '^Öffnen$' 10 >/dev/null
  # Only a name: the dialog must already be in the folder of the bundled questions.
  tippen "${4:-Allgemeinwissen.txt}"
  taste Return
  warte_bis_fenster_weg '^Öffnen$' 5 "das Öffnen-Fenster beginnt nicht im Ordner mit ${4:-Allgemeinwissen.txt}"
  FENSTER="$(warte_auf_fenster '^Quivora$' 10)"
  ursprung_finden
  # The title strip shows the file's title.
  local grenze=$(( $(date +%s) + 5 ))
  until [ "$(dunkle_pixel 21 115 582 18)" -ge 20 ]; do
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "die Titelzeile zeigt keinen Titel"
    sleep 0.1
    schuss_intern
  done
  klick $FRAGE
  sleep 0.3
  schuss "$3"
  dunkel "$(dunkle_pixel 5 248 606 57)" "Fragerahmen"
  klick 700 10
  for _ in $(seq 1 50); do [ -s "$ARBEIT/geoeffnet" ] && break; sleep 0.1; done
  local adresse datei
  adresse="$(head -n 1 "$ARBEIT/geoeffnet" 2>/dev/null || true)"
  datei="$(python3 -c 'import sys, urllib.parse as u; a = u.urlparse(sys.argv[1]); print(u.unquote(a.path) if a.scheme == "file" else "")' "$adresse")"
  [ -f "$datei" ] || fehlschlag "der Verweis öffnet '$adresse', keine Datei"
  [ "$(realpath "$datei")" = "$(realpath "$2")" ] || fehlschlag "der Verweis öffnet $datei statt $2"
  kill "$SPIEL_PID"
  wait "$SPIEL_PID" 2>/dev/null || true
  SPIEL_PID=""
}

# Number of dark pixels in the client rectangle x y w h of the last screenshot.
dunkle_pixel() {
  convert "$LETZTER_SCHUSS" -crop "$3x$4+$((OX + $1))+$((OY + $2))" +repage -depth 8 txt:- \
    | awk -F'[(,)]' 'NR > 1 && $2 + $3 + $4 < 200 { n++ } END { print n + 0 }'
}
dunkel() {
  [ "$1" -ge 20 ] || fehlschlag "$2 zeigt keinen Text ($1 dunkle Pixel)"
}

xvfb_starten
# Slim installations leave share/doc out (dpkg's path-exclude): the link must not need it.
rm -rf "$P/share/doc"
spielen "$P/bin/quivora" "$P/share/quivora/handbuch/handbuch.html" installiert
spielen "$QUIVORA" "$QUELLE/assets/handbuch/handbuch.html" bauordner

# The school's questions in a folder of their own, named by the administrator's selection
# file in the system's configuration folder; the user has none of their own.
mkdir -p "$ARBEIT/schule" "$ARBEIT/etc/xdg/Quivora"
cp "$QUELLE/assets/Allgemeinwissen.txt" "$ARBEIT/schule/Schulfragen.txt"
printf '%s\n' "$ARBEIT/schule" >"$ARBEIT/etc/xdg/Quivora/DURUDOVU.INI"
rm -rf "$XDG_CONFIG_HOME/Quivora"
export XDG_CONFIG_DIRS="$ARBEIT/etc/xdg"
spielen "$P/bin/quivora" "$P/share/quivora/handbuch/handbuch.html" schule Schulfragen.txt
echo "ok"
