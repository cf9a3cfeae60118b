#!/usr/bin/env bash
# Tries the Windows installer under Wine, on an Xvfb display of its own:
#   tools/windows/probe.sh build-windows/Quivora-<version>-Setup.exe
# installs silently into a fresh Wine prefix, checks every bundled question file with
# fragenpruefer.exe, starts the game on the bundled questions and checks that the game
# screen is drawn, plays one question by keys, and saves a winners list (/B1), which must
# appear in Wine's %APPDATA%\Quivora.
set -euo pipefail
setup="$(realpath "$1")"
hier="$(cd "$(dirname "$0")" && pwd)"
ausgabe="$(dirname "$setup")/probe"
export WINEPREFIX="$(dirname "$setup")/wine"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"

# The wrapper the journey helpers start as "the game": the installed program under Wine,
# with every path in the switches turned into Wine's own (Z:\…).
wrapper="$(mktemp)"
cat > "$wrapper" <<'WRAPPER'
#!/usr/bin/env bash
argumente=()
for a in "$@"; do
  case "$a" in
    /D/*) argumente+=("/D$(winepath -w "${a#/D}")") ;;
    *) argumente+=("$a") ;;
  esac
done
exec wine "C:\\Program Files\\Quivora\\quivora.exe" "${argumente[@]}"
WRAPPER
chmod +x "$wrapper"

# The journey helpers set HOME and XDG_CONFIG_HOME to folders of their own; Wine keeps
# its prefix named above.
source "$hier/../../tests/journeys/gemeinsam.sh" "$wrapper" "$ausgabe" ""
xvfb_starten 1024x768x24
echo "== Wine-Präfix =="
wineboot -i >/dev/null 2>&1
wineserver -w
echo "== Installation (still) =="
wine "$setup" /S
wineserver -w
ort="$WINEPREFIX/drive_c/Program Files/Quivora"
[ -f "$ort/quivora.exe" ] || fehlschlag "nichts installiert unter $ort"
[ -f "$ort/Deinstallieren.exe" ] || fehlschlag "kein Deinstallationsprogramm"
# The handbook where the program's link "Handbuch" looks for it.
[ -f "$ort/Fragen/handbuch/handbuch.html" ] || fehlschlag "kein Handbuch unter Fragen\\handbuch"

echo "== fragenpruefer.exe auf den mitgelieferten Fragen =="
while IFS= read -r -d '' datei; do
  wine "$ort/fragenpruefer.exe" "$(winepath -w "$datei")" >"$ARBEIT/pruefer.log" 2>&1 \
    || fehlschlag "fragenpruefer.exe meldet Fehler in $datei: $(cat "$ARBEIT/pruefer.log")"
done < <(find "$ort/Fragen" -name '*.txt' -print0)

echo "== Das Spiel auf den mitgelieferten Fragen =="
spiel_starten
schuss start
# The ladder's picture blue and the four answer frames' black are drawn.
erwarte_farbe 633 416 "46,46,216" "Gewinnleiter"
klick 300 60
taste Return          # "Frage": the first question
schuss frage
taste d
taste Return          # reveal the chosen answer
schuss aufgeloest
kill "$SPIEL_PID" 2>/dev/null || true
wineserver -w || true

echo "== Bestenliste (/B1) =="
fragendatei_schreiben "$ARBEIT/alle_falsch.txt" 0
spiel_starten /B1 "/D$ARBEIT/alle_falsch.txt"
klick $FRAGE
klick $ANTWORT_OL
klick $RICHTIG
warte_auf_farbe 20 190 "255,255,255" 10
klick $NOCHMAL
erwarte_farbe 480 508 "255,255,255" "Namensfeld"
tippen "Klasse 7b"
taste Return
menuebefehl 2 2   # Bestenliste > speichern
liste_da() { [ -n "$(find "$WINEPREFIX/drive_c/users" -path '*AppData/Roaming/Quivora/QVBestenliste.TXT')" ]; }
warte_bis 20 "keine Bestenliste unter %APPDATA%\\Quivora" liste_da
grep -a -q "Klasse 7b" "$(find "$WINEPREFIX/drive_c/users" -name QVBestenliste.TXT | head -n 1)" \
  || fehlschlag "der Name fehlt in der Bestenliste"
schuss bestenliste
echo "Windows-Probe bestanden; Bilder in $ausgabe"
