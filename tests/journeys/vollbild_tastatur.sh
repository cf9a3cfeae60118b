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

# The game screen on the full screen: its left edge L is the first column that is not
# black in the middle row, its scale F follows from its width, and its top T is the first
# row of picture blue in the ladder panel. Model pixel (x, y) is then screen pixel
# (L + (x + 0.5) F, T + (y + 0.5) F).
buehne_finden() {
  local grenze=$(( $(date +%s) + 20 ))
  while :; do
    schuss_intern
    L="$(convert "$LETZTER_SCHUSS" -crop 960x1+0+700 +repage -depth 8 txt:- \
      | awk -F'[(,)]' 'NR > 1 && !gefunden && ($3 + $4 + $5) > 0 { split($0, a, /[:,]/); print a[1]; gefunden = 1 }')"
    F="$(awk -v l="${L:-0}" 'BEGIN { printf "%.4f", (1920 - 2 * l) / 800 }')"
    # Until the window has taken the screen, the game screen stands at its normal size.
    if [ -n "$L" ] && [ "$L" -gt 0 ] && awk -v f="$F" 'BEGIN { exit !(f > 1.5) }'; then
      local x
      x="$(awk -v l="$L" -v f="$F" 'BEGIN { printf "%d", l + 625.5 * f }')"
      T="$(convert "$LETZTER_SCHUSS" -crop "1x200+$x+0" +repage -depth 8 txt:- \
        | grep -n '(46,46,216)' | head -n 1 | cut -d: -f1 || true)"
      if [ -n "$T" ]; then
        T=$((T - 2))
        return 0
      fi
    fi
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "das Spiel steht nicht im Vollbild"
    sleep 0.1
  done
}

# Colour of model pixel (x, y) in the last screenshot.
spixel() {
  local sx sy
  sx="$(awk -v l="$L" -v f="$F" -v m="$1" 'BEGIN { printf "%d", l + (m + 0.5) * f }')"
  sy="$(awk -v t="$T" -v f="$F" -v m="$2" 'BEGIN { printf "%d", t + (m + 0.5) * f }')"
  convert "$LETZTER_SCHUSS" -crop "1x1+$sx+$sy" +repage -depth 8 txt:- \
    | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# Waits until model pixel (x, y) has colour "r,g,b", at most $4 seconds.
warte_auf() {
  local grenze=$(( $(date +%s) + ${4:-10} ))
  while :; do
    schuss_intern
    [ "$(spixel "$1" "$2")" = "$3" ] && return 0
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "${5:-Pixel} ($1,$2) ist $(spixel "$1" "$2"), erwartet $3"
    sleep 0.1
  done
}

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
