#!/usr/bin/env bash
# Measures the game's start-up time beside an empty Qt Widgets window, both started the
# same way on an Xvfb display of their own: the time from starting
#   quivora /D<assets/Allgemeinwissen.txt>
# until its window's first frame is on the screen, against the same time for
# bench/startzeit/leerfenster. Under QUIVORA_BEENDEN_NACH_START=1 each program writes the
# moment of its first frame to its output and ends right then; the time until the program
# has ended is given as well. The runs of the two alternate, after one run each to warm
# the file cache; prints the median and the mean of each and the ratios of the medians.
# Further words:
#   vollbild  both start full screen (the game with its switch V) on a 1920 x 1080 screen;
#   kalt      every start of the game is its first: its store of painted pictures is
#             emptied before each run, so the artwork is painted (and stored) each time;
#   mittext   the yardstick window shows one line of text (its switch T), and so pays
#             for the fonts as any window with text does.
#
#   bench/startzeit.sh [build folder, default build] [runs, default 15] [vollbild] [kalt] [mittext]
set -euo pipefail
cd "$(dirname "$0")/.."
BAU="${1:-build}"
LAEUFE="${2:-15}"
SCHIRM=1024x768x24
VOLL=()
KALT=0
MITTEXT=()
for wort in "${@:3}"; do
  case "$wort" in
    vollbild) SCHIRM=1920x1080x24; VOLL=(/V) ;;
    kalt) KALT=1 ;;
    mittext) MITTEXT=(/T) ;;
    *) echo "unbekannt: $wort" >&2; exit 2 ;;
  esac
done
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

einmal "$QUIVORA" "${VOLL[@]}" "/D$FRAGEN" >/dev/null
einmal "$LEER" "${VOLL[@]}" "${MITTEXT[@]}" >/dev/null
: >"$ARBEIT/quivora"
: >"$ARBEIT/leer"
for _ in $(seq 1 "$LAEUFE"); do
  [ "$KALT" = 1 ] && rm -rf "$XDG_CACHE_HOME"
  einmal "$QUIVORA" "${VOLL[@]}" "/D$FRAGEN" >>"$ARBEIT/quivora"
  einmal "$LEER" "${VOLL[@]}" "${MITTEXT[@]}" >>"$ARBEIT/leer"
done

# Median, mean, least and most of one column of microseconds, in milliseconds.
kennzahlen() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ w[NR] = $1; s += $1 }
    END { m = (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2
          printf "%.1f %.1f %.1f %.1f\n", m / 1000, s / NR / 1000, w[1] / 1000, w[NR] / 1000 }'
}
printf '%-26s %8s %8s %8s %8s   (%s Läufe, ms%s%s%s)\n' "" Median Mittel Min Max "$LAEUFE" "${VOLL:+, Vollbild}" \
  "$([ "$KALT" = 1 ] && echo ", jedes Mal erster Start")" "${MITTEXT:+, leerfenster mit einer Zeile Text}"
for spalte in 1 2; do
  wann=$([ "$spalte" = 1 ] && echo "erstes Bild" || echo "Ende")
  read -r qm qd qmin qmax < <(kennzahlen "$ARBEIT/quivora" "$spalte")
  read -r lm ld lmin lmax < <(kennzahlen "$ARBEIT/leer" "$spalte")
  printf '%-26s %8s %8s %8s %8s\n' "quivora, $wann" "$qm" "$qd" "$qmin" "$qmax"
  printf '%-26s %8s %8s %8s %8s\n' "leerfenster, $wann" "$lm" "$ld" "$lmin" "$lmax"
  awk -v q="$qm" -v l="$lm" -v w="$wann" 'BEGIN { printf "Verhältnis der Mediane quivora/leerfenster bis %s: %.2f\n", (w == "Ende" ? "zum Ende" : "zum ersten Bild"), q / l }'
done
