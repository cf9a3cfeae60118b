#!/usr/bin/env bash
# A lost game: every answer of the file is flagged wrong, so the first answer given loses,
# nothing turns green and the player keeps 0 €.
source "$(dirname "$0")/gemeinsam.sh"

xvfb_starten
fragendatei_schreiben "$ARBEIT/alle_falsch.txt" 0
spiel_starten "/D$ARBEIT/alle_falsch.txt"
klick $FRAGE
klick $ANTWORT_OL
schuss gewaehlt
erwarte_farbe 150 340 "255,255,0" "gewählte Antwort gelb"
klick $RICHTIG
warte_auf_farbe 20 190 "255,255,255" 10
schuss verloren
erwarte_farbe 150 340 "255,255,0" "die falsche Antwort bleibt gelb"
for punkt in "150 412" "460 340" "460 412"; do
  farbe="$(pixel $punkt)"
  [ "$farbe" = "0,255,0" ] && fehlschlag "keine Antwort darf grün sein ($punkt)"
done
# The fall ends below the ladder: the prize pointer is hidden, the 100 € row shows no pointer.
erwarte_farbe 633 416 "46,46,216" "kein Gewinnzeiger"
echo "ok"
