#!/usr/bin/env bash
# Measures the game's start-up time beside two yardstick windows, all started the same way
# on an Xvfb display of their own: the time from starting
#   quivora /D<assets/Allgemeinwissen.txt>
# until its window's first frame is on the screen, against the same time for
# bench/startzeit/leerfenster showing one line of text (its switch T; any window with text
# pays for the fonts) and for the same window left empty. Under QUIVORA_BEENDEN_NACH_START=1
# each program writes the moment of its first frame to its output and ends right then; the
# time until the program has ended is given as well. After one run of each to warm the file
# cache, the three alternate, each round starting with the next of them; prints the median,
# mean, least and most of each, and the ratios of the game's median to each yardstick's.
# Each time includes starting the program through `timeout`, the same for all three.
#
#   bench/startzeit.sh [build folder, default build] [runs, default 20] [vollbild]
#
#   vollbild  all three start full screen (the game with its switch V) on a 1920 x 1080
#             screen; otherwise the screen is 1024 x 768 and each shows its normal window.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU="${1:-build}"
LAEUFE="${2:-20}"
SCHIRM=1024x768x24
VOLL=()
for wort in "${@:3}"; do
  case "$wort" in
    vollbild) SCHIRM=1920x1080x24; VOLL=(/V) ;;
    *) echo "unbekannt: $wort (bench/startzeit.sh [Bauordner] [Läufe] [vollbild])" >&2; exit 2 ;;
  esac
done
[[ "$LAEUFE" =~ ^[1-9][0-9]*$ ]] || { echo "Läufe: eine Zahl ab 1, nicht $LAEUFE" >&2; exit 2; }
QUIVORA="$BAU/shell/quivora"
LEER="$BAU/bench/startzeit/leerfenster"
FRAGEN="$PWD/assets/Allgemeinwissen.txt"
for p in "$QUIVORA" "$LEER"; do
  [ -x "$p" ] || { echo "fehlt: $p (erst bauen: cmake --build $BAU --target quivora leerfenster)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb fehlt (Paket xvfb)" >&2; exit 1; }

# A home of its own, so that no selection file or winners list of the user is read.
ARBEIT="$(mktemp -d)"
XVFB_PID=""
aufraeumen() {
  xvfb_beenden
  rm -rf "$ARBEIT"
}
trap aufraeumen EXIT
export HOME="$ARBEIT/home" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM

# Xvfb on a free display.
source tools/xvfb.sh
xvfb_display_starten 80 "$SCHIRM" || { echo "kein Xvfb-Display" >&2; exit 1; }

# One run: microseconds from the start to the first frame and to the program's end, as
# two columns; a run that fails stops the measurement.
einmal() {
  local anfang ende bild
  anfang=$(date +%s%N)
  QUIVORA_BEENDEN_NACH_START=1 timeout 20 "$@" >"$ARBEIT/lauf.log" 2>&1 \
    || { echo "Lauf fehlgeschlagen: $* ($(cat "$ARBEIT/lauf.log"))" >&2; exit 1; }
  ende=$(date +%s%N)
  bild=$(sed -n 's/^Erstes Bild: \([0-9]*\)$/\1/p' "$ARBEIT/lauf.log")
  [ -n "$bild" ] || { echo "kein erstes Bild gemeldet: $* ($(cat "$ARBEIT/lauf.log"))" >&2; exit 1; }
  echo "$((bild - anfang / 1000)) $(((ende - anfang) / 1000))"
}

# The three programs, by the name of their file of results.
programm() {
  case "$1" in
    quivora) einmal "$QUIVORA" "${VOLL[@]}" "/D$FRAGEN" ;;
    text) einmal "$LEER" "${VOLL[@]}" /T ;;
    leer) einmal "$LEER" "${VOLL[@]}" ;;
  esac
}
NAMEN=(quivora text leer)
for name in "${NAMEN[@]}"; do
  programm "$name" >/dev/null
  : >"$ARBEIT/$name"
done
for lauf in $(seq 0 $((LAEUFE - 1))); do
  for i in 0 1 2; do
    name="${NAMEN[$(((lauf + i) % 3))]}"
    programm "$name" >>"$ARBEIT/$name"
  done
done

# Median, mean, least and most of one column of microseconds, in milliseconds.
kennzahlen() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ w[NR] = $1; s += $1 }
    END { m = (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2
          printf "%.1f %.1f %.1f %.1f\n", m / 1000, s / NR / 1000, w[1] / 1000, w[NR] / 1000 }'
}
printf '%-34s %8s %8s %8s %8s   (%s Läufe je Programm, ms%s)\n' "" Median Mittel Min Max "$LAEUFE" \
  "${VOLL:+, Vollbild 1920 x 1080}"
for spalte in 1 2; do
  wann=$([ "$spalte" = 1 ] && echo "erstes Bild" || echo "Ende")
  read -r qm qd qmin qmax < <(kennzahlen "$ARBEIT/quivora" "$spalte")
  read -r tm td tmin tmax < <(kennzahlen "$ARBEIT/text" "$spalte")
  read -r lm ld lmin lmax < <(kennzahlen "$ARBEIT/leer" "$spalte")
  printf '%-34s %8s %8s %8s %8s\n' "quivora, $wann" "$qm" "$qd" "$qmin" "$qmax"
  printf '%-34s %8s %8s %8s %8s\n' "Fenster mit Text, $wann" "$tm" "$td" "$tmin" "$tmax"
  printf '%-34s %8s %8s %8s %8s\n' "leeres Fenster, $wann" "$lm" "$ld" "$lmin" "$lmax"
  awk -v q="$qm" -v t="$tm" -v l="$lm" -v s="$spalte" 'BEGIN {
    printf "Verhältnis der Mediane bis %s: %.2f zum Fenster mit Text, %.2f zum leeren Fenster\n",
           (s == 1 ? "zum ersten Bild" : "zum Ende"), q / t, q / l }'
done
