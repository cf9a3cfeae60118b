#!/usr/bin/env bash
# A winners-list round at the projector, every key held down for 1.5 s: the game starts
# full screen in winners-list mode with one game per player (switches V and B1) and is
# played by keys alone: two right answers, then the money is taken, the name is asked
# for, typed and entered, and the list is saved. Each held key acts once: taking the
# money does not also open the name field, pressing "Namen eingeben" does not also enter
# the prompt, and the Enter that enters the name does not also ask the next player's
# first question; the saved list holds exactly one new entry. Every answer of the file
# is flagged right, so the last one in slot order, in the frame lettered D, is right.
source "$(dirname "$0")/gemeinsam.sh"

xvfb_starten 1920x1080x24
fragendatei_schreiben "$ARBEIT/alle_richtig.txt" 1
"$QUIVORA" /V /B1 "/D$ARBEIT/alle_richtig.txt" >"$ARBEIT/spiel.log" 2>&1 &
SPIEL_PID=$!
FENSTER="$(warte_auf_eingabefenster '^Quivora$' 20)"
buehne_finden
warte_auf 625 5 "46,46,216" 10 "Leiterfeld"

FELD_D="460 440"
TAFEL="20 190"
NAMENSFELD="480 508"
FRAGEZEILE="300 250"
ZEIGER=(431 406 381 356)
# True when field D is green and the prize pointer stands on row $1, in one screenshot.
aufgedeckt_auf_stufe() {
  schuss_intern
  [ "$(spixel $FELD_D)" = "0,255,0" ] && farbe_passt "$(spixel 633 $(($1 + 10)))" "255,255,39|127,255,127"
}
for stufe in 1 2; do
  taste=Return
  [ "$stufe" = 2 ] && taste=space
  halten "$taste"
  warte_auf $FELD_D "255,255,255" 10 "Feld D ohne Farbe (Frage $stufe)"
  halten d
  halten "$taste"
  warte_bis 10 "nach gehaltenem $taste nicht einmal aufgedeckt (Frage $stufe)" aufgedeckt_auf_stufe "${ZEIGER[stufe]}"
  sleep 0.3
  aufgedeckt_auf_stufe "${ZEIGER[stufe]}" || fehlschlag "nach gehaltenem $taste eine neue Frage (Frage $stufe)"
done
schuss zwei_richtig

# The third question, D chosen; Tab moves the frame from "Richtig ?" to "Gewinn
# mitnehmen", and a held Enter takes the 200 €. "Namen eingeben" then has the frame
# while Enter is still down: the name field does not come up.
halten Return
warte_auf $FELD_D "255,255,255" 10 "Feld D ohne Farbe (Frage 3)"
halten d
taste Tab
halten Return
warte_auf $TAFEL "255,255,255" 10 "Tafel mit dem Gewinn"
sleep 0.5
schuss_intern
[ "$(spixel $NAMENSFELD)" != "255,255,255" ] || fehlschlag "das gehaltene Enter hat auch das Namensfeld geöffnet"
schuss gewinn_mitgenommen

# True when the question field shows no text: no question has been asked.
frage_leer() {
  local x y b h
  x="$(awk -v l="$L" -v f="$F" 'BEGIN { printf "%d", l + 150 * f }')"
  y="$(awk -v t="$T" -v f="$F" 'BEGIN { printf "%d", t + 262 * f }')"
  b="$(awk -v f="$F" 'BEGIN { printf "%d", 300 * f }')"
  h="$(awk -v f="$F" 'BEGIN { printf "%d", 36 * f }')"
  [ "$(convert "$LETZTER_SCHUSS" -crop "${b}x${h}+$x+$y" +repage -format '%[fx:minima.r > 0.9]' info:)" = 1 ]
}
namensfeld_weg() { schuss_intern; [ "$(spixel $NAMENSFELD)" != "255,255,255" ]; }

# A held Enter on "Namen eingeben" opens the name field with its prompt, once.
halten Return
warte_auf $NAMENSFELD "255,255,255" 10 "Namensfeld"
schuss namensfeld
# The prompt is selected: the first key typed replaces it.
tippen "Klasse 7b"
schuss name_getippt
# A held Enter enters the name: the field goes, the next player's board comes, and its
# first question is not asked by the same key.
halten Return
warte_bis 10 "das Namensfeld bleibt nach Enter" namensfeld_weg
sleep 0.5
schuss_intern
frage_leer || fehlschlag "das Enter der Namenseingabe hat auch die erste Frage des neuen Spielers gestellt"
schuss neuer_spieler

# "Bestenliste › speichern" by keys: Alt opens the menu bar, Right goes to "Bestenliste",
# Down opens it and walks to "speichern", and a held Enter saves. Its repeats do not
# reach the game screen, where "Frage" has the frame.
taste alt
taste Right
taste Down
taste Down
schuss menue
halten Return
liste_da() { [ -n "$(find "$XDG_CONFIG_HOME" -name QVBestenliste.TXT)" ]; }
warte_bis 10 "keine Bestenliste gespeichert" liste_da
sleep 0.3
schuss_intern
frage_leer || fehlschlag "das Enter im Menü hat auch eine Frage gestellt"
LISTE="$(find "$XDG_CONFIG_HOME" -name QVBestenliste.TXT | head -n 1)"
# Exactly one entry, and it is this round's: the other 15 places keep their placeholders.
[ "$(wc -l < "$LISTE")" -eq 16 ] || fehlschlag "die Liste hat nicht 16 Zeilen: $(cat -A "$LISTE")"
[ "$(grep -a -c -v '^      0 ' "$LISTE")" -eq 1 ] || fehlschlag "nicht genau ein Eintrag: $(cat -A "$LISTE")"
LC_ALL=C grep -a -q -E '^    200 . {7}Klasse 7b: Reisetest' "$LISTE" || fehlschlag "der Eintrag stimmt nicht: $(head -n 1 "$LISTE" | cat -A)"
echo "ok"
