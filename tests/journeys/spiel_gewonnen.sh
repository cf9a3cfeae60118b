#!/usr/bin/env bash
# A whole game to 1 000 000 €: every answer of the file is flagged right, so the last
# right one in slot order, the lower-right field, is right at every question.
source "$(dirname "$0")/gemeinsam.sh"

xvfb_starten
fragendatei_schreiben "$ARBEIT/alle_richtig.txt" 1
spiel_starten "/D$ARBEIT/alle_richtig.txt"
schuss start
erwarte_farbe 625 5 "46,46,216" "Leiterfeld"
erwarte_farbe 20 140 "255,255,0" "Titelzeile"

ZEIGER=(431 406 381 356 330 305 280 254 229 203 178 153 128 102 76 51)
for stufe in $(seq 1 15); do
  klick $FRAGE
  klick $ANTWORT_UR
  schuss_intern
  erwarte_farbe 560 430 "255,255,0" "gewählte Antwort gelb (Frage $stufe)"
  klick $RICHTIG
  schuss_intern
  erwarte_farbe 560 430 "0,255,0" "richtige Antwort grün (Frage $stufe)"
  # The prize pointer climbs to the row of the new level, one pixel per tick. Arriving on
  # the 32 000 € row, it brings the safety pointer there, which may cover its left edge.
  farbe="255,255,39"
  [ "$stufe" = 10 ] && farbe="255,255,39|127,255,127"
  warte_auf_farbe 633 $((ZEIGER[stufe] + 10)) "$farbe" 10
  [ "$stufe" = 1 ] && schuss erste_stufe
  [ "$stufe" = 6 ] && erwarte_farbe 633 315 "127,255,127" "Sicherheitszeiger bei 1.000 €"
  [ "$stufe" = 11 ] && erwarte_farbe 633 188 "127,255,127" "Sicherheitszeiger bei 32.000 €"
done

# The game ends when the pointer has arrived: the board shows the amount, "Noch einmal".
warte_auf_farbe 20 190 "255,255,255" 10
schuss millionen
erwarte_farbe 633 61 "255,255,39" "Gewinnzeiger auf 1 MILLION"
erwarte_farbe 633 188 "46,46,216" "Sicherheitszeiger am Spielende verborgen"
echo "ok"
