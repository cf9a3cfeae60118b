#!/usr/bin/env bash
# A pupil votes from a real browser: the game starts with the class vote (switch A) and
# the audience joker (switch J); Chromium opens the pupils' page at 127.0.0.1, shows the
# question, and a click on B is the vote; the game's audience joker then shows a full
# bar over B. Loopback only: the browser never talks to any other address.
source "$(dirname "$0")/gemeinsam.sh"

command -v chromium >/dev/null || fehlschlag "chromium fehlt (tools/abhaengigkeiten.sh)"
xvfb_starten 1600x900x24
PORT=$(( 20000 + RANDOM % 30000 ))
spiel_starten "/D$ASSETS/Allgemeinwissen.txt" /J "/A$PORT"
warte_bis 10 "die Abstimmung läuft nicht" grep -q "Abstimmung läuft" "$ARBEIT/spiel.log"
RAUM="$(grep -o 'http://[^ ]*' "$ARBEIT/spiel.log" | head -n 1)"
RAUM="${RAUM##*/}"
klick $FRAGE
schuss frage

# In a process group of its own: the browser's helper processes go with it, and none
# still writes into its profile while the work folder is removed.
setsid chromium --no-sandbox --disable-gpu --no-first-run --no-default-browser-check --password-store=basic \
  --user-data-dir="$ARBEIT/chromium" --window-position=1200,0 --window-size=390,760 \
  --app="http://127.0.0.1:$PORT/$RAUM" >"$ARBEIT/chromium.log" 2>&1 &
CHROMIUM_PID=$!
chromium_beenden() {
  kill -- -"$CHROMIUM_PID" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 -- -"$CHROMIUM_PID" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 -- -"$CHROMIUM_PID" 2>/dev/null || true
}
trap 'chromium_beenden; aufraeumen' EXIT
HANDY=""
for _ in $(seq 1 300); do
  HANDY="$(xdotool search --onlyvisible --name 'Quivora – Abstimmung' 2>/dev/null | head -n 1 || true)"
  [ -n "$HANDY" ] && break
  sleep 0.1
done
[ -n "$HANDY" ] || fehlschlag "das Handy-Fenster erschien nicht"
# The phone's page where it was placed (the window manager's frame data is not needed).
eval "$(xdotool getwindowgeometry --shell "$HANDY" | grep -E '^(HEIGHT)=')"
HX=1200; HY=0; HB=390; HH=$HEIGHT
# The question reaches the page: its frame turns from "Warte auf die erste Frage" to
# the question, and the answer buttons become white and enabled; B is the upper right.
sleep 2
schuss handy_frage
xdotool mousemove $((HX + HB * 3 / 4)) $((HY + HH - 150)) sleep 0.1 click 1
sleep 1
schuss handy_gewaehlt
# The chosen button turns yellow on the phone.
schuss_intern
farbe="$(convert "$LETZTER_SCHUSS" -crop "1x1+$((HX + HB * 3 / 4 + 30))+$((HY + HH - 150))" +repage -depth 8 txt:- \
  | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/')"
[ "$farbe" = "255,212,0" ] || fehlschlag "die gewählte Antwort B ist auf dem Handy $farbe, nicht gelb"

# The audience joker (key 7) shows the class: a full bar over B, none over A.
xdotool windowactivate --sync "$FENSTER" >/dev/null 2>&1 || true
klick 766 458
schuss publikumsjoker
# The bars are gold to orange (red at full), the panel behind them blue (no red).
rot() { pixel "$1" "$2" | cut -d, -f1; }
grenze=$(( $(date +%s) + 10 ))
until [ "$(rot 368 150)" = 255 ]; do
  [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "kein Balken über B: $(pixel 368 150)"
  sleep 0.2
  schuss_intern
done
[ "$(rot 280 150)" = 0 ] || fehlschlag "über A steht ein Balken: $(pixel 280 150)"
echo "ok"
