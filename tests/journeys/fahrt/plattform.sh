#!/usr/bin/env bash
# Runs one journey on a display server of its own: "x11" (Xvfb, Qt's xcb platform) or
# "wayland" (weston's headless backend, Qt's wayland platform).
#   plattform.sh PLATTFORM AUSGABE start QUIVORA SCHALTER...
#     starts the game with the switches, to end after its first frame
#     (QUIVORA_BEENDEN_NACH_START): it must end with status 0 and report "Erstes Bild: <µs>".
#   plattform.sh PLATTFORM AUSGABE treiber PROGRAMM ARGUMENTE...
#     runs the driver program that plays the real windows (tests/journeys/fahrt); it must
#     end with status 0 after at least one passed test. Its screenshots go to AUSGABE.
# A crash fails by its status or signal, a hang at FRIST seconds (default 100, below the
# ctest timeout so that the output still tells what happened).
set -euo pipefail

PLATTFORM="$1"
AUSGABE="$2"
ART="$3"
shift 3
WURZEL="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
source "$WURZEL/tools/xvfb.sh"
source "$WURZEL/tools/weston.sh"

mkdir -p "$AUSGABE"
rm -f "$AUSGABE"/*.png
ARBEIT="$(mktemp -d)"
export HOME="$ARBEIT/home" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
XVFB_PID=""
WESTON_PID=""
WESTON_ORDNER=""

aufraeumen() {
  xvfb_beenden
  weston_beenden
  rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

fehlschlag() {
  echo "FEHLER ($PLATTFORM): $*" >&2
  for datei in "$ARBEIT/ausgabe" "$ARBEIT/fehler"; do
    [ -s "$datei" ] && { echo "--- ${datei##*/}:" >&2; tail -n 80 "$datei" >&2; }
  done
  if [ -n "$WESTON_PID" ] && ! kill -0 "$WESTON_PID" 2>/dev/null; then
    echo "--- weston hat sich beendet:" >&2
    tail -n 20 "$WESTON_ORDNER/weston.log" >&2
  fi
  exit 1
}

case "$PLATTFORM" in
  x11)
    unset WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$ARBEIT/laufzeit"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    xvfb_display_starten 70 1024x768x24 || fehlschlag "kein Xvfb-Display"
    export QT_QPA_PLATFORM=xcb
    ;;
  wayland)
    unset DISPLAY
    weston_starten 1024 768 || fehlschlag "weston ist nicht angelaufen"
    export QT_QPA_PLATFORM=wayland
    # The headless backend has no seat, which no desktop lacks, and Qt 6.4's wayland
    # plugin then crashes (QWaylandInputDevice::textInput on no device) as soon as a
    # clicked text field asks weston's text-input protocol for the on-screen keyboard.
    # Without that protocol, as on desktops that do not offer it, no one is asked.
    export QT_WAYLAND_TEXT_INPUT_PROTOCOL=zwp_text_input_v2
    ;;
  *)
    fehlschlag "unbekannte Plattform '$PLATTFORM' (x11 oder wayland)"
    ;;
esac

# Runs the command with the time limit; sets STATUS (128 + n for signal n).
ausfuehren() {
  STATUS=0
  timeout --kill-after=5 "${FRIST:-100}" "$@" >"$ARBEIT/ausgabe" 2>"$ARBEIT/fehler" || STATUS=$?
  if [ "$STATUS" -eq 124 ] || [ "$STATUS" -eq 137 ]; then
    fehlschlag "$(basename "$1") hängt: nach ${FRIST:-100} s nicht beendet"
  elif [ "$STATUS" -gt 128 ]; then
    fehlschlag "$(basename "$1") ist abgestürzt: Signal $((STATUS - 128)) (SIG$(kill -l $((STATUS - 128)))), Status $STATUS"
  elif [ "$STATUS" -ne 0 ]; then
    fehlschlag "$(basename "$1") endet mit Status $STATUS"
  fi
}

case "$ART" in
  start)
    beginn="$(date +%s%6N)"
    QUIVORA_BEENDEN_NACH_START=1 ausfuehren "$@"
    zeile="$(grep -E '^Erstes Bild: [0-9]+$' "$ARBEIT/ausgabe" || true)"
    [ -n "$zeile" ] || fehlschlag "keine Zeile 'Erstes Bild: <µs>' in der Ausgabe"
    echo "ok: erstes Bild nach $(( (${zeile#Erstes Bild: } - beginn) / 1000 )) ms ($QT_QPA_PLATFORM)"
    ;;
  treiber)
    QUIVORA_FAHRT_AUSGABE="$AUSGABE" ausfuehren "$@"
    # A filter that matches nothing passes in GoogleTest as well.
    grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.' "$ARBEIT/ausgabe" || fehlschlag "kein Test gelaufen"
    grep -q '^\[  SKIPPED \]' "$ARBEIT/ausgabe" && fehlschlag "ein Test wurde übersprungen"
    cat "$ARBEIT/ausgabe"
    ;;
  *)
    fehlschlag "unbekannte Art '$ART' (start oder treiber)"
    ;;
esac
