#!/usr/bin/env bash
# A class game on a 1920 x 1080 projector: the game starts full screen (switch V) and is
# played with the keyboard only (Enter, A to D, a joker key) up to the first safety
# level; Esc then gives the normal window back. Every answer of the file is flagged
# right, so the last one in slot order, in the frame lettered D, is right every time.
source "$(dirname "$0")/gemeinsam.sh"

xvfb_starten 1920x1080x24
fragendatei_schreiben "$ARBEIT/alle_richtig.txt" 1
"$QUIVORA" /V "/D$ARBEIT/alle_richtig.txt" >"$ARBEIT/spiel.log" 2>&1 &
SPIEL_PID=$!
FENSTER="$(warte_auf_eingabefenster '^Quivora$' 20)"

buehne_finden
awk -v f="$F" 'BEGIN { exit !(f > 1.85 && f < 1.97) }' || fehlschlag "Maßstab $F füllt den Schirm nicht"
warte_auf 20 140 "255,255,0" 10 "Titelzeile"
warte_auf 625 5 "46,46,216" 10 "Leiterfeld"

for stufe in 1 2 3 4 5; do
  # Enter presses "Frage", which has the focus: the last question's colours go.
  xdotool key Return
  warte_auf 460 440 "255,255,255" 10 "Feld D ohne Farbe (Frage $stufe)"
  if [ "$stufe" = 3 ]; then
    # The 50:50 joker by its key: the red mark covers the icon.
    xdotool key 5
    warte_auf 660 460 "255,0,0" 10 "Marke des 50:50-Jokers"
  fi
  # A chooses the upper-left answer, D then moves the choice to the lower right.
  xdotool key a
  warte_auf 150 340 "255,255,0" 10 "A gewählt (Frage $stufe)"
  xdotool key d
  warte_auf 460 440 "255,255,0" 10 "D gewählt (Frage $stufe)"
  warte_auf 150 340 "255,255,255" 10 "A nicht mehr gewählt (Frage $stufe)"
  # Enter reveals through "Richtig ?": D turns green and the pointer climbs.
  xdotool key Return
  warte_auf 460 440 "0,255,0" 10 "D grün (Frage $stufe)"
  ZEIGER=(431 406 381 356 330 305)
  warte_auf 633 $((ZEIGER[stufe] + 10)) "255,255,39" 10 "Gewinnzeiger auf Stufe $stufe"
done

schuss erste_sicherheitsstufe
read -r breite hoehe < <(identify -format '%w %h\n' "$AUSGABE/01-erste_sicherheitsstufe.png")
[ "$breite x $hoehe" = "1920 x 1080" ] || fehlschlag "Bildschirmfoto $breite x $hoehe"
eval "$(xdotool getwindowgeometry --shell "$FENSTER" | grep -E '^(WIDTH|HEIGHT)=')"
[ "$WIDTH x $HEIGHT" = "1920 x 1080" ] || fehlschlag "Vollbildfenster $WIDTH x $HEIGHT"

# Esc leaves full screen: the normal window of 800 pixels' width.
xdotool key Escape
grenze=$(( $(date +%s) + 10 ))
while :; do
  eval "$(xdotool getwindowgeometry --shell "$FENSTER" | grep -E '^(WIDTH|HEIGHT)=')"
  [ "$WIDTH" = 800 ] && break
  [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "Esc verlässt das Vollbild nicht ($WIDTH x $HEIGHT)"
  sleep 0.1
done
echo "ok"
