# Shared helpers of the real-window journeys: an Xvfb display of its own, the game
# started on it, clicks and typing through xdotool at the game window's client
# coordinates, and screenshots read as pixels. Sourced by each journey script with
#   $1 = the quivora executable, $2 = the folder for screenshots, $3 = the assets folder.
set -euo pipefail

QUIVORA="$1"
AUSGABE="$2"
ASSETS="$3"
mkdir -p "$AUSGABE"
rm -f "$AUSGABE"/*.png
ARBEIT="$(mktemp -d)"
export XDG_CONFIG_HOME="$ARBEIT/config"
export HOME="$ARBEIT/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
unset QT_QPA_PLATFORM
XVFB_PID=""
SPIEL_PID=""
SCHUSS_NR=0
LETZTER_SCHUSS=""

aufraeumen() {
  [ -n "$SPIEL_PID" ] && kill "$SPIEL_PID" 2>/dev/null || true
  xvfb_beenden
  rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

fehlschlag() {
  echo "FEHLER: $*" >&2
  schuss "fehlschlag" >/dev/null 2>&1 || true
  exit 1
}

# Starts Xvfb on a free display; $1: the screen, default 1024x768x24.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
xvfb_starten() {
  xvfb_display_starten 70 "${1:-1024x768x24}" || fehlschlag "kein Xvfb-Display"
}

# Starts the game with the given switches and waits for its window; sets FENSTER,
# OX and OY (the screen position of the client area's origin, below the menu bar).
spiel_starten() {
  "$QUIVORA" "$@" >"$ARBEIT/spiel.log" 2>&1 &
  SPIEL_PID=$!
  FENSTER=""
  for _ in $(seq 1 200); do
    FENSTER="$(xdotool search --onlyvisible --name '^Quivora$' 2>/dev/null | head -n 1 || true)"
    [ -n "$FENSTER" ] && break
    kill -0 "$SPIEL_PID" 2>/dev/null || fehlschlag "das Spiel hat sich beendet: $(cat "$ARBEIT/spiel.log")"
    sleep 0.05
  done
  [ -n "$FENSTER" ] || fehlschlag "kein Spielfenster"
  ursprung_finden
}

# The client origin: the window's top left, moved down past the menu bar, which is
# found as the first row of picture blue (46,46,216) in the ladder panel at x 625.
ursprung_finden() {
  local x y w h
  for _ in $(seq 1 100); do
    eval "$(xdotool getwindowgeometry --shell "$FENSTER" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    x=$X; y=$Y
    schuss_intern
    local spalte
    spalte="$(convert "$LETZTER_SCHUSS" -crop "1x80+$((x + 625))+$y" +repage -depth 8 txt:- 2>/dev/null \
      | grep -n '(46,46,216)' | head -n 1 | cut -d: -f1 || true)"
    if [ -n "$spalte" ]; then
      OX=$x
      OY=$((y + spalte - 2))
      return 0
    fi
    sleep 0.05
  done
  fehlschlag "Spielfläche nicht gefunden"
}

schuss_intern() {
  LETZTER_SCHUSS="$ARBEIT/aktuell.png"
  import -window root "$LETZTER_SCHUSS" 2>/dev/null
}

# Takes a screenshot and keeps it in the output folder under a numbered name.
schuss() {
  schuss_intern
  SCHUSS_NR=$((SCHUSS_NR + 1))
  cp "$LETZTER_SCHUSS" "$AUSGABE/$(printf '%02d' "$SCHUSS_NR")-$1.png"
}

# Colour "r,g,b" of the client pixel (x, y) in the last screenshot.
pixel() {
  convert "$LETZTER_SCHUSS" -crop "1x1+$((OX + $1))+$((OY + $2))" +repage -depth 8 txt:- \
    | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# True when colour $1 is one of the colours "r,g,b|r,g,b|…" in $2.
farbe_passt() {
  [[ "|$2|" == *"|$1|"* ]]
}

# Waits until pixel (x, y) read by the function $1 (pixel or spixel) has colour "r,g,b"
# (or one of "r,g,b|r,g,b"), with a new screenshot every 0.1 s; after $1 come x, y, the
# colour, the seconds (default 10) and the name for the failure.
farbe_abwarten() {
  local lesen="$1"
  shift
  local grenze=$(( $(date +%s) + ${4:-10} ))
  while :; do
    schuss_intern
    farbe_passt "$("$lesen" "$1" "$2")" "$3" && return 0
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "${5:-Pixel} ($1,$2) ist $("$lesen" "$1" "$2"), erwartet $3"
    sleep 0.1
  done
}

# Waits until client pixel (x, y) has colour "r,g,b" (or one of "r,g,b|r,g,b"), at most
# $4 seconds.
warte_auf_farbe() { farbe_abwarten pixel "$@"; }

# Checks that client pixel (x, y) has colour "r,g,b" ($4 names it): in the last
# screenshot, or, while the window is still catching up (an animation, a slow sanitizer
# build), in a new one every 0.1 s, for at most $FRIST seconds (default 10).
erwarte_farbe() {
  local ist grenze=$(( $(date +%s) + ${FRIST:-10} ))
  while :; do
    ist="$(pixel "$1" "$2")"
    farbe_passt "$ist" "$3" && return 0
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "${4:-Pixel} ($1,$2) ist $ist, erwartet $3"
    sleep 0.1
    schuss_intern
  done
}

# Waits until the command succeeds, at most $1 seconds; $2 says what is awaited.
warte_bis() {
  local grenze=$(( $(date +%s) + $1 )) was="$2"
  shift 2
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "$was"
    sleep 0.1
  done
}

klick() {
  xdotool mousemove $((OX + $1)) $((OY + $2)) sleep 0.05 click 1
  sleep 0.15
}

tippen() {
  xdotool type --delay 30 "$1"
}

taste() {
  xdotool key "$@"
  sleep 0.15
}

# Holds key $1 down for 1.5 seconds, then lets it go: a press the program must act on
# once, however many repeats the held key sends.
halten() {
  xdotool keydown "$1"
  sleep 1.5
  xdotool keyup "$1"
}

# Client coordinates of the controls the journeys press.
FRAGE="76 512"
RICHTIG="172 512"
AUFHOEREN="304 512"
NOCHMAL="588 512"
ANTWORT_OL="150 355"   # Click_A, upper left
ANTWORT_UL="150 427"   # Click_B, lower left
ANTWORT_OR="460 355"   # Click_C, upper right
ANTWORT_UR="460 427"   # Click_D, lower right

# Writes a question file in the designer's layout (CR LF, Windows-1252) with one
# or more questions per ladder step: $1 file, $2 flag of every answer (1 = all right,
# 0 = all wrong), $3 questions per step (default 1).
fragendatei_schreiben() {
  python3 - "$1" "$2" "${3:-1}" <<'PY'
import sys
ziel, flag, je_stufe = sys.argv[1], sys.argv[2], int(sys.argv[3])
stufen = [0, 100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000] * je_stufe
zeilen = ["[Thema]", "Thema=Reisetest", "Fragen=%d" % len(stufen), "Autor=Testreihe", ""]
for i, betrag in enumerate(stufen, 1):
    zeilen += ["[%d]" % i, "FZ1=Frage für %d €" % betrag, "FZ2=", "FZ3=", "Min=%d" % betrag, "Max=%d" % betrag]
    zeilen += ["Antwort_%d=%sAntwort %d" % (k, flag, k) for k in range(1, 5)]
    zeilen.append("")
open(ziel, "wb").write(("\r\n".join(zeilen) + "\r\n").encode("cp1252"))
PY
}

# Opens the menu-bar entry number $1 (1 = leftmost) of the window whose client origin
# is OX/OY: the entries' captions are found as clusters of dark pixels in the menu bar.
menue_oeffnen() {
  schuss_intern
  local zeile=$((OY - 10)) mitten
  mitten="$(convert "$LETZTER_SCHUSS" -crop "600x1+$OX+$zeile" +repage -depth 8 txt:- \
    | awk -F'[(,)]' 'NR > 1 { split($0, a, /[:,]/); x = a[1] + 0; dunkel = ($3 + $4 + $5) < 300;
        if (dunkel) { if (!im || x - ende > 8) { if (im) print int((anfang + ende) / 2); anfang = x; im = 1 } ende = x } }
        END { if (im) print int((anfang + ende) / 2) }')"
  local x
  x="$(echo "$mitten" | sed -n "${1}p")"
  [ -n "$x" ] || fehlschlag "Menüeintrag $1 nicht gefunden"
  xdotool mousemove $((OX + x)) $((OY - 10)) sleep 0.05 click 1
  sleep 0.3
}

# Runs the item number $2 (counting enabled items from the top) of menu $1 by keyboard.
menuebefehl() {
  menue_oeffnen "$1"
  local i
  for i in $(seq 1 "$2"); do xdotool key Down; done
  xdotool key Return
  sleep 0.4
}

# Waits for a top-level window whose title matches $1 (other than the window $3, when
# given) and prints its id; $2: the seconds to wait, default 10. Fails at once, with the
# game's output, when the game has ended meanwhile.
warte_auf_fenster() {
  local id="" grenze=$(( $(date +%s) + ${2:-10} ))
  while :; do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v -x "${3:-x}" | head -n 1 || true)"
    [ -n "$id" ] && break
    if [ -n "$SPIEL_PID" ] && ! kill -0 "$SPIEL_PID" 2>/dev/null; then
      fehlschlag "das Spiel hat sich beendet, bevor das Fenster '$1' erschien: $(cat "$ARBEIT/spiel.log")"
    fi
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "kein Fenster '$1'"
    sleep 0.1
  done
  echo "$id"
}

# Like warte_auf_fenster, for a window the next keys are meant for: waits then until it
# holds the keyboard focus. A window is shown a moment before it takes the focus, and keys
# typed in between go to the window that had it (a name typed into the open dialog then
# loses its first letters).
warte_auf_eingabefenster() {
  local id grenze
  id="$(warte_auf_fenster "$@")"
  grenze=$(( $(date +%s) + ${2:-10} ))
  until [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$id" ]; do
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "das Fenster '$1' bekommt die Tastatur nicht"
    sleep 0.05
  done
  echo "$id"
}

# Waits until no window whose title matches $1 is shown; $2: the seconds, default 10;
# $3: what the failure says, by default that the window stays.
warte_bis_fenster_weg() {
  local grenze=$(( $(date +%s) + ${2:-10} ))
  while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "${3:-das Fenster '$1' bleibt}"
    sleep 0.1
  done
}

spiel_beendet_abwarten() {
  local grenze=$(( $(date +%s) + ${1:-10} ))
  while kill -0 "$SPIEL_PID" 2>/dev/null; do
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "das Spiel endet nicht"
    sleep 0.1
  done
  SPIEL_PID=""
}

# ---- Full screen: the game screen scaled onto the whole screen ----------------------
# Finds the game screen on the full screen: its left edge L is the first column that is
# not black in a row below the middle, its scale F follows from its width, and its top
# T is the first row of picture blue in the ladder panel. Model pixel (x, y) is then
# screen pixel (L + (x + 0.5) F, T + (y + 0.5) F). Waits until the window has taken the
# screen, at most 20 s.
buehne_finden() {
  local breite hoehe grenze=$(( $(date +%s) + 20 ))
  read -r breite hoehe < <(xdpyinfo | awk '/dimensions:/ { split($2, m, "x"); print m[1], m[2] }')
  while :; do
    schuss_intern
    L="$(convert "$LETZTER_SCHUSS" -crop "$((breite / 2))x1+0+$((hoehe * 13 / 20))" +repage -depth 8 txt:- \
      | awk -F'[(,)]' 'NR > 1 && !gefunden && ($3 + $4 + $5) > 0 { split($0, a, /[:,]/); print a[1]; gefunden = 1 }')"
    F="$(awk -v l="${L:-0}" -v b="$breite" 'BEGIN { printf "%.4f", (b - 2 * l) / 800 }')"
    # Until the window has taken the screen, the game screen stands at its normal size.
    if [ -n "$L" ] && [ "$L" -gt 0 ] && awk -v f="$F" 'BEGIN { exit !(f > 1.2) }'; then
      local x
      x="$(awk -v l="$L" -v f="$F" 'BEGIN { printf "%d", l + 625.5 * f }')"
      T="$(convert "$LETZTER_SCHUSS" -crop "1x$((hoehe / 4))+$x+0" +repage -depth 8 txt:- \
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

# Waits until model pixel (x, y) has colour "r,g,b" (or one of "r,g,b|r,g,b"), at most
# $4 seconds; $5 names it in the failure.
warte_auf() { farbe_abwarten spixel "$@"; }
