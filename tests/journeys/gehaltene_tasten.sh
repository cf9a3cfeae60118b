#!/usr/bin/env bash
# A class at the projector holds keys down: a whole game to 1 000 000 € by keys alone,
# every key held for 1.5 s, then a lost game and the exit box reached by a held Enter.
# A held key acts once: the reveal does not draw the next question, the end of a game
# does not become a new one, and the exit box does not take the repeats as "Ja".
# The keys are held at the X server (xdotool keydown ... keyup), so that its own repeats
# arrive as a class would send them. Every answer of the file is flagged right, so the
# last one in slot order, in the frame lettered D, is right and A is wrong.
source "$(dirname "$0")/gemeinsam.sh"

xvfb_starten
# The X server repeats a held key itself, by default after 660 ms, 25 times a second.
fragendatei_schreiben "$ARBEIT/alle_richtig.txt" 1
spiel_starten "/D$ARBEIT/alle_richtig.txt"
# A click on the title bar's picture makes sure the window has the keyboard.
klick 300 20
warte_auf_eingabefenster '^Quivora$' 10 >/dev/null
erwarte_farbe 625 5 "46,46,216" "Leiterfeld"

FELD_D="460 440"
TAFEL="20 190"
ZEIGER=(431 406 381 356 330 305 280 254 229 203 178 153 128 102 76 51)
# True when field D is green and the prize pointer stands on row $1, in one screenshot:
# the reveal happened once and no new question has cleared the colours.
aufgedeckt_auf_stufe() {
  schuss_intern
  [ "$(pixel $FELD_D)" = "0,255,0" ] && farbe_passt "$(pixel 633 $(($1 + 10)))" "255,255,39|127,255,127"
}
for stufe in $(seq 1 15); do
  # Enter and Space take turns: both press the framed button.
  taste=Return
  [ $((stufe % 2)) = 0 ] && taste=space
  halten "$taste"
  halten d
  halten "$taste"
  warte_bis 10 "nach gehaltenem $taste nicht einmal aufgedeckt (Frage $stufe)" aufgedeckt_auf_stufe "${ZEIGER[stufe]}"
  # Still so a moment later: no repeat has drawn the next question.
  sleep 0.3
  aufgedeckt_auf_stufe "${ZEIGER[stufe]}" || fehlschlag "nach gehaltenem $taste eine neue Frage (Frage $stufe)"
done
# The million's board stays: the held key did not press "Noch einmal".
warte_auf_farbe $TAFEL "255,255,255" 10
schuss millionen
sleep 0.5
schuss_intern
erwarte_farbe $TAFEL "255,255,255" "die Tafel mit 1.000.000 € bleibt"

# "Noch einmal" has the frame: one new game, one question, A (wrong) and the reveal.
halten Return
# Waits until the board is gone, at most 10 s.
tafel_weg() { schuss_intern; [ "$(pixel $TAFEL)" != "255,255,255" ]; }
warte_bis 10 "keine neue Runde nach Enter auf \"Noch einmal\"" tafel_weg
halten Return
warte_auf_farbe $FELD_D "255,255,255" 10
halten a
halten Return
# The pointer falls, the board shows 0 € and "Noch einmal" takes the frame while Enter
# is still down: the board stays.
warte_auf_farbe $TAFEL "255,255,255" 10
sleep 0.5
schuss verloren
erwarte_farbe $TAFEL "255,255,255" "die Tafel mit 0 € bleibt"

# Tab moves the frame from "Noch einmal" to "Ende"; a held Enter opens the exit box once
# and does not answer it.
taste Tab
halten Return
warte_auf_eingabefenster '^Bestätigen$' 10 >/dev/null
sleep 0.5
kill -0 "$SPIEL_PID" 2>/dev/null || fehlschlag "ein gehaltenes Enter hat das Programm beendet"
xdotool search --onlyvisible --name '^Bestätigen$' >/dev/null || fehlschlag "die Rückfrage ist ohne Antwort verschwunden"
schuss rueckfrage
# Esc answers "Nein": the game goes on.
xdotool key Escape
warte_bis_fenster_weg '^Bestätigen$' 10
kill -0 "$SPIEL_PID" 2>/dev/null || fehlschlag "Nein hat das Programm beendet"
echo "ok"
