#!/usr/bin/env bash
# Every option, switch, key and exit code that a program's own help names must be on
# its manual page too, so the page cannot fall behind when the program learns more.
#   $1 = the program, $2 = its help argument, $3 = its manual page (troff source).
set -uo pipefail
PROGRAMM="$1"
HILFEARGUMENT="$2"
SEITE="$3"
name="$(basename "$SEITE")"
fehler=0
fehlt() {
  echo "FEHLER: $name: $*" >&2
  fehler=1
}

hilfe="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$PROGRAMM" "$HILFEARGUMENT" 2>&1)" \
  || { echo "FEHLER: $PROGRAMM $HILFEARGUMENT endet mit Fehler: $hilfe" >&2; exit 1; }
# The page as a reader sees it, with groff's minus and hyphen signs as plain '-'.
text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$SEITE" 2>/dev/null | sed 's/−/-/g; s/‐/-/g')"
[ -n "$text" ] || { echo "FEHLER: $name lässt sich nicht anzeigen" >&2; exit 1; }

# The lines of one section of the page: from its heading to the next one.
abschnitt() {
  awk -v kopf="$1" '/^[^ \t]/ { drin = ($0 == kopf); next } drin' <<<"$text"
}

# Long and short options (--csv, -h): a word starting with a dash after a blank or a
# comma, so that "1-5" or "Windows-1252" do not count.
while IFS= read -r option; do
  grep -qE -- "(^|[^a-z-])${option}([^a-z-]|$)" <<<"$text" || fehlt "die Option $option fehlt"
done < <(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$hilfe" | sed 's/^[ ,]//' | sort -u)

# Switches: help lines that begin with /X; on the page each stands as an entry of SCHALTER.
schalter="$(abschnitt SCHALTER)"
while IFS= read -r buchstabe; do
  grep -qE "^[[:space:]]+/${buchstabe}" <<<"$schalter" || fehlt "der Schalter /$buchstabe fehlt unter SCHALTER"
done < <(grep -oE '^[[:space:]]+/[A-Z]' <<<"$hilfe" | tr -d ' \t/' | sort -u)

# Keys (F11).
while IFS= read -r taste; do
  grep -qw -- "$taste" <<<"$text" || fehlt "die Taste $taste fehlt"
done < <(grep -oE '\bF[0-9]+\b' <<<"$hilfe" | sort -u)

# Exit codes: "Rückgabewert: 0 …, 1 …"; on the page each is an entry of RÜCKGABEWERT.
rueckgabe="$(abschnitt RÜCKGABEWERT)"
while IFS= read -r code; do
  grep -qE "^[[:space:]]+${code}([[:space:]]|$)" <<<"$rueckgabe" || fehlt "der Rückgabewert $code fehlt"
done < <(sed -n '/^Rückgabewert:/,/^$/p' <<<"$hilfe" | tr '\n' ' ' \
           | grep -oE '(: |, |^ *)[0-9]+ [[:lower:]]' | grep -oE '[0-9]+' | sort -u)

[ $fehler -eq 0 ] && echo "ok: $name"
exit $fehler
