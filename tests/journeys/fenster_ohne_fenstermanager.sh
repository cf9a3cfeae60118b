#!/usr/bin/env bash
# The game window on a bare X server (no window manager), scaled by two on a 1920 x 1080
# screen, where the normal window is taller than the screen: it stands with its menu bar
# on the screen, and it takes the keyboard when it is shown and again when a box over it
# closes, so that F11 works at once without a click.
source "$(dirname "$0")/gemeinsam.sh"

xvfb_starten 1920x1080x24
fragendatei_schreiben "$ARBEIT/alle_richtig.txt" 1
QT_SCALE_FACTOR=2 "$QUIVORA" "/D$ARBEIT/alle_richtig.txt" >"$ARBEIT/spiel.log" 2>&1 &
SPIEL_PID=$!
FENSTER="$(warte_auf_fenster '^Quivora$' 20)"

eval "$(xdotool getwindowgeometry --shell "$FENSTER" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
[ "$Y" -ge 0 ] && [ "$X" -ge 0 ] || fehlschlag "das Fenster steht bei $X,$Y, die Menüleiste über dem Schirm"
NORMALBREITE=$WIDTH

# Holds the window's geometry in WIDTH and HEIGHT once its width is $1, at most 10 s.
warte_auf_breite() {
  local grenze=$(( $(date +%s) + 10 ))
  while :; do
    eval "$(xdotool getwindowgeometry --shell "$FENSTER" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH" = "$1" ] && return 0
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "$2 (Breite $WIDTH, erwartet $1)"
    sleep 0.1
  done
}

# Keys go to the window without a click: F11 switches to full screen.
sleep 0.5
xdotool key F11
warte_auf_breite 1920 "F11 nach dem Start ohne Wirkung: das Fenster hat die Tastatur nicht"
schuss vollbild

# Shift+Tab from "Frage" frames "Ende"; Enter opens the exit box, Esc answers "Nein".
xdotool key shift+Tab
xdotool key Return
warte_auf_eingabefenster '^Bestätigen$' 10 >/dev/null
xdotool key Escape
warte_bis_fenster_weg '^Bestätigen$' 10
kill -0 "$SPIEL_PID" 2>/dev/null || fehlschlag "das Programm hat sich beendet"
sleep 0.5
xdotool key F11
warte_auf_breite "$NORMALBREITE" "F11 nach der Rückfrage ohne Wirkung: das Fenster hat die Tastatur nicht zurück"
eval "$(xdotool getwindowgeometry --shell "$FENSTER" | grep -E '^(X|Y)=')"
[ "$Y" -ge 0 ] || fehlschlag "nach dem Vollbild steht das Fenster bei y = $Y"
echo "ok"
