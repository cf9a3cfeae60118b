#!/usr/bin/env bash
# The question designer with switches F and D: "Fragendatei bearbeiten", a question edited
# (a character the file cannot hold is refused, one with a stand-in takes it), its range
# changed, cut and paste, a double click that pastes twice, "Speichern unter" onto the loaded file, "Zurück",
# and the game playing the saved file.
source "$(dirname "$0")/gemeinsam.sh"

# The designer's client origin, found like the game window's: the first silver row.
designer_ursprung() {
  local fenster x y
  fenster="$(warte_auf_fenster '^Quivora - Fragendesigner$' 10)"
  for _ in $(seq 1 50); do
    eval "$(xdotool getwindowgeometry --shell "$fenster" | grep -E '^(X|Y)=')"
    schuss_intern
    y="$(convert "$LETZTER_SCHUSS" -crop "1x60+$((X + 5))+$Y" +repage -depth 8 txt:- 2>/dev/null \
      | grep -n '(192,192,192)' | head -n 1 | cut -d: -f1 || true)"
    if [ -n "$y" ]; then
      OX=$X
      OY=$((Y + y - 2))
      return 0
    fi
    sleep 0.1
  done
  fehlschlag "Designerfläche nicht gefunden"
}

xvfb_starten
fragendatei_schreiben "$ARBEIT/fragen.txt" 1
python3 - "$ARBEIT/fragen.txt" <<'PY'
# Two questions only: the first for 0 €, the second for 100 €.
import sys
p = sys.argv[1]
zeilen = open(p, "rb").read().decode("cp1252").split("\r\n")
kopf = ["[Thema]", "Thema=Reisetest", "Fragen=2", "Autor=Testreihe", ""]
open(p, "wb").write("\r\n".join(kopf + zeilen[5:5 + 22]).encode("cp1252") + b"\r\n")
PY
spiel_starten /F "/D$ARBEIT/fragen.txt"
menuebefehl 1 1   # Datei > Fragendatei bearbeiten
warte_auf_eingabefenster '^Öffnen$' 10 >/dev/null
taste Escape      # keep the table the game loaded
designer_ursprung
schuss designer

# Question 1: a new question text. The "π" is not taken, the minus sign comes in as "-".
klick 300 262
taste ctrl+a
tippen "Neue Frage zum Rheinπ −1"
sleep 0.3
schuss zeichen_hinweis
# Cut question 1 and paste it back at place 1: the table reads as before.
klick 126 492
klick 126 522
# A double click pastes two blank questions; two deletes take them out again (had the
# second press been lost, the second delete would take the question just typed).
xdotool mousemove $((OX + 126)) $((OY + 522)) sleep 0.05 click --repeat 2 --delay 120 1
sleep 0.3
schuss doppelt_eingefuegt
klick 126 552
klick 126 552
# Question 2: its range moves to 500 000 €, so it no longer fits 100 €.
klick 106 201
sleep 0.2
klick 350 204
taste End Up Return
schuss geaendert

menuebefehl 1 4   # Datei > Speichern unter
warte_auf_eingabefenster '^Speichern unter$' 10 >/dev/null
tippen "$ARBEIT/fragen.txt"
taste Return
warte_auf_eingabefenster '^Bestätigen$' 10 >/dev/null   # the file is there: replace it?
taste Return
warte_bis 10 "die geänderte Frage fehlt: $(cat -A "$ARBEIT/fragen.txt")" \
  grep -a -q "FZ1=Neue Frage zum Rhein -1"$'\r' "$ARBEIT/fragen.txt"
python3 - "$ARBEIT/fragen.txt" <<'PY' || fehlschlag "gespeicherte Datei: $(cat -A "$ARBEIT/fragen.txt")"
import sys
t = open(sys.argv[1], "rb").read().decode("cp1252").split("\r\n")
assert t[2] == "Fragen=2", t[2]
i = t.index("[2]")
assert t[i + 4] == "Min=500000", t[i + 4]
assert t.index("FZ1=Neue Frage zum Rhein -1") < i
PY

menuebefehl 1 5   # Datei > Zurück
warte_auf_eingabefenster '^Bestätigen$' 5 >/dev/null
taste Return
# Back in the game, which has loaded the saved file again: question 1 fits 0 €, and at
# 100 € no question fits any more.
FENSTER="$(warte_auf_fenster '^Quivora$' 10)"
ursprung_finden
klick $FRAGE
klick $ANTWORT_UR
klick $RICHTIG
warte_auf_farbe 633 416 "255,255,39" 10
schuss erste_frage
klick $FRAGE
warte_auf_fenster '^Information$' 5 >/dev/null
schuss keine_fragen_mehr
echo "ok"
