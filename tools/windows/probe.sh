#!/usr/bin/env bash
# Tries the Windows installer under Wine (64-bit), on an Xvfb display of its own:
#   tools/windows/probe.sh build-windows/Quivora-<version>-Setup.exe
# installs silently into a fresh Wine prefix and checks what the installer made (the
# program folder, the Start-menu entries, the uninstall entry), checks every bundled
# question file with fragenpruefer.exe, starts the game as the Start menu does and opens
# the bundled questions from the open dialog, checks that the game screen is drawn, plays
# one question by keys, saves a winners list (/B1) from a question file named by a
# Windows path (/DC:\…), which must appear in Wine's %APPDATA%\Quivora, and uninstalls
# silently, which must leave that list in place. Screenshots land beside the installer.
set -euo pipefail
setup="$(realpath "$1")"
hier="$(cd "$(dirname "$0")" && pwd)"
ausgabe="$(dirname "$setup")/probe"
export WINEPREFIX="$(dirname "$setup")/wine"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"

# The program as the Start menu starts it: the installed quivora.exe under Wine, the
# switches as they are.
wrapper="$(mktemp)"
cat > "$wrapper" <<'WRAPPER'
#!/usr/bin/env bash
exec wine "C:\\Program Files\\Quivora\\quivora.exe" "$@"
WRAPPER
chmod +x "$wrapper"

# The journey helpers set HOME and XDG_CONFIG_HOME to folders of their own; Wine keeps
# its prefix named above.
source "$hier/../../tests/journeys/gemeinsam.sh" "$wrapper" "$ausgabe" ""
trap 'aufraeumen; wineserver -k 2>/dev/null || true; rm -f "$wrapper"' EXIT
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
startmenue="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quivora"
for eintrag in "Quivora" "Quivora mit Fragendesigner" "Handbuch"; do
  [ -f "$startmenue/$eintrag.lnk" ] || fehlschlag "kein Eintrag \"$eintrag\" im Startmenü"
done
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quivora' /v UninstallString 2>/dev/null \
  | grep -q 'Deinstallieren.exe' || fehlschlag "kein Eintrag unter Programme deinstallieren"

echo "== fragenpruefer.exe auf den mitgelieferten Fragen =="
while IFS= read -r -d '' datei; do
  # Bounded: a program that cannot start shows a box under Wine and waits for ever.
  timeout 120 wine "$ort/fragenpruefer.exe" "$(winepath -w "$datei")" >"$ARBEIT/pruefer.log" 2>&1 \
    || fehlschlag "fragenpruefer.exe meldet Fehler in $datei: $(cat "$ARBEIT/pruefer.log")"
done < <(find "$ort/Fragen" -name '*.txt' -print0)

# Waits, longer than on Linux (Wine starts slowly), for the game window; sets FENSTER
# and the client origin.
spielfenster_finden() {
  FENSTER="$(warte_auf_fenster '^Quivora$' 60)"
  ursprung_finden
}
spiel_starten() {
  "$QUIVORA" "$@" >"$ARBEIT/spiel.log" 2>&1 &
  SPIEL_PID=$!
  spielfenster_finden
}

# Starts the game as the Start menu does, without switches, in a folder of its own (not
# the program's), and opens the file named $1 by typing its bare name into the open
# dialog: it loads only when the dialog starts in the folder that holds it.
ohne_schalter_oeffnen() {
  (cd "$ARBEIT" && exec "$wrapper" >"$ARBEIT/spiel.log" 2>&1) &
  SPIEL_PID=$!
  # Without a window manager, Wine's windows get the keys when the pointer is over them.
  local dialog
  dialog="$(warte_auf_fenster '^Öffnen$' 60)"
  eval "$(xdotool getwindowgeometry --shell "$dialog" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  # Mapped a moment before it is drawn: keys typed before then may be lost.
  gezeichnet() {
    schuss_intern
    [ "$(convert "$LETZTER_SCHUSS" -crop "1x1+$((X + 10))+$((Y + HEIGHT / 2))" +repage -depth 8 txt:- \
      | tail -n 1 | grep -o '([0-9,]*)')" != "(0,0,0)" ]
  }
  warte_bis 20 "das Öffnen-Fenster wird nicht gezeichnet" gezeichnet
  schuss "oeffnen_$1"
  tippen "$1"
  taste Return
  warte_bis_fenster_weg '^Öffnen$' 20 "$1 liegt nicht im Startordner des Öffnen-Dialogs"
}
beenden() {
  kill "$SPIEL_PID" 2>/dev/null || true
  SPIEL_PID=""
  wineserver -w || true
}

# Question files in two folders under C:\, with spaces in their names.
fragenordner="$WINEPREFIX/drive_c/users/Public/Meine Fragen"
mkdir -p "$fragenordner" "$WINEPREFIX/drive_c/users/Public/Fragen der Schule"
fragendatei_schreiben "$fragenordner/alle richtig.txt" 1
fragendatei_schreiben "$WINEPREFIX/drive_c/users/Public/Fragen der Schule/schule.txt" 1
# The selection file: its first line names the open dialog's folder (Windows-1252, CR LF).
auswahldatei_schreiben() {
  mkdir -p "$(dirname "$1")"
  printf '%s\r\n' "$2" > "$1"
}

echo "== Auswahldatei im Windows-Verzeichnis, dann in %APPDATA%\\Quivora =="
auswahldatei_schreiben "$WINEPREFIX/drive_c/windows/DURUDOVU.INI" 'C:\users\Public\Fragen der Schule'
ohne_schalter_oeffnen schule.txt
beenden
# The user's own selection file comes before the one for all.
auswahldatei_schreiben "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Quivora/DURUDOVU.INI" \
  'C:\users\Public\Meine Fragen'
ohne_schalter_oeffnen "alle richtig.txt"
beenden
rm -f "$WINEPREFIX/drive_c/windows/DURUDOVU.INI" "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Quivora/DURUDOVU.INI"

echo "== Das Spiel wie aus dem Startmenü, ohne Auswahldatei =="
# Without a selection file (and without C:\QVR) the dialog starts with the bundled
# questions.
ohne_schalter_oeffnen Allgemeinwissen.txt
spielfenster_finden
schuss start
# The ladder's picture blue and the four empty answer fields are drawn.
erwarte_farbe 633 416 "46,46,216" "Gewinnleiter"
for feld in "$ANTWORT_OL" "$ANTWORT_UL" "$ANTWORT_OR" "$ANTWORT_UR"; do
  # shellcheck disable=SC2086
  erwarte_farbe $feld "255,255,255" "Antwortfeld"
done
# One question by keys: Enter asks it, a letter chooses, Enter reveals; the reveal marks
# the right answer green in one of the four frames.
klick 300 60
taste Return
schuss frage
taste d
taste Return
gruen_da() {
  # Part of the answers' area (client 0,320 to 620,460) is the reveal's green.
  schuss_intern
  convert "$LETZTER_SCHUSS" -crop "620x140+$OX+$((OY + 320))" +repage -fill black +opaque '#00ff00' \
    -fill white -opaque '#00ff00' -format '%[fx:mean > 0.05]' info: | grep -qx 1
}
warte_bis 10 "die Auflösung zeigt keine richtige Antwort" gruen_da
schuss aufgeloest
beenden

echo "== Bestenliste (/B1) mit einer Fragendatei unter C:\\ =="
# A Windows path with a drive letter, backslashes and spaces, as a teacher types it.
spiel_starten /B1 '/DC:\users\Public\Meine Fragen\alle richtig.txt'
# One right answer (every answer is flagged right, so the last slot, lower right, counts),
# the pointer on 100 €, and the money taken.
klick $FRAGE
klick $ANTWORT_UR
klick $RICHTIG
warte_auf_farbe 633 416 "255,255,39" 10
klick $AUFHOEREN
warte_auf_farbe 20 190 "255,255,255" 10
klick $NOCHMAL
warte_auf_farbe 480 508 "255,255,255" 10
# Into the name field, which offers its prompt selected: Wine takes the keys once the
# field is clicked.
klick 400 508
taste ctrl+a
tippen "Klasse 7b"
taste Return
menuebefehl 2 2   # Bestenliste > speichern
liste_finden() { find "$WINEPREFIX/drive_c/users" -path '*AppData/Roaming/Quivora/QVBestenliste.TXT' | head -n 1; }
liste_da() { [ -n "$(liste_finden)" ]; }
warte_bis 20 "keine Bestenliste unter %APPDATA%\\Quivora" liste_da
grep -a -q "Klasse 7b" "$(liste_finden)" || fehlschlag "der Name fehlt in der Bestenliste"
schuss bestenliste
beenden

echo "== Deinstallation (still) =="
wine "$ort/Deinstallieren.exe" /S
wineserver -w
# The uninstaller runs from a copy of itself and may finish after its first process.
weg() { [ ! -e "$ort/quivora.exe" ] && [ ! -e "$startmenue" ]; }
warte_bis 30 "die Deinstallation lässt das Programm oder das Startmenü zurück" weg
liste_da || fehlschlag "die Deinstallation hat die Bestenliste des Benutzers gelöscht"
echo "Windows-Probe bestanden; Bilder in $ausgabe"
