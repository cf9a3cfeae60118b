#!/usr/bin/env bash
# Checks the Debian packages that tools/paket.sh built: the fields, the listing, the
# handbook's place and its link, lintian's verdict (no error, and no warning other than
# those the README lists with their reason) and hardening-check on both programs.
#   $1 = the folder with the packages, $2 = the sources (for the README).
set -euo pipefail
PAKETE="$(cd "$1" && pwd)"
QUELLE="$(cd "${2:-$(dirname "$0")/../..}" && pwd)"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
fehlschlag() {
  echo "FEHLER: $*" >&2
  exit 1
}

pakete=("$PAKETE"/quivora_*.deb)
PAKET="${pakete[0]}"
[ -f "$PAKET" ] || fehlschlag "kein Paket quivora_*.deb in $PAKETE"
symbole=("$PAKETE"/quivora-dbgsym_*.deb)
[ -f "${symbole[0]}" ] || fehlschlag "kein Paket mit den Debug-Symbolen (quivora-dbgsym)"

feld() { dpkg-deb -f "$PAKET" "$1"; }
[ "$(feld Package)" = quivora ] || fehlschlag "Package: $(feld Package)"
[ "$(feld Section)" = education ] || fehlschlag "Section: $(feld Section)"
[[ "$(feld Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fehlschlag "Maintainer: $(feld Maintainer)"
# The libraries found by dpkg-shlibdeps, and what the program needs at run time besides.
# (Fields are read into variables first: grep -q ends early, and under pipefail the
# writer's broken pipe would count as a failure.)
abhaengigkeiten="$(feld Depends)"
for abhaengigkeit in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-translations-l10n; do
  grep -qE "(^|, )$abhaengigkeit( |,|$)" <<<"$abhaengigkeiten" || fehlschlag "Depends ohne $abhaengigkeit: $abhaengigkeiten"
done

dpkg-deb --contents "$PAKET" >"$ARBEIT/liste"
awk '{ print $6 }' "$ARBEIT/liste" >"$ARBEIT/inhalt"
for datei in usr/bin/quivora usr/bin/fragenpruefer \
    usr/share/quivora/Allgemeinwissen.txt usr/share/quivora/Beispiele/Erdkunde.txt \
    usr/share/quivora/handbuch/handbuch.html usr/share/doc/quivora/copyright usr/share/doc/quivora/changelog.gz \
    usr/share/applications/de.quivora.Quivora.desktop usr/share/metainfo/de.quivora.Quivora.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/quivora.svg usr/share/icons/hicolor/48x48/apps/quivora.png \
    usr/share/man/man6/quivora.6.gz usr/share/man/man1/fragenpruefer.1.gz; do
  grep -qx "\./$datei" "$ARBEIT/inhalt" || fehlschlag "nicht im Paket: $datei"
done
# The handbook lives with the program's data; the documentation folder only links to it.
grep -qE '^l.* \./usr/share/doc/quivora/handbuch -> \.\./\.\./quivora/handbuch$' "$ARBEIT/liste" \
  || fehlschlag "kein Verweis usr/share/doc/quivora/handbuch -> ../../quivora/handbuch"

# lintian: no error; a warning only when the README lists it with its reason.
lintian --tag-display-limit 0 "$PAKETE"/*.changes >"$ARBEIT/lintian.log" 2>&1 || true
cat "$ARBEIT/lintian.log"
grep -q '^E: ' "$ARBEIT/lintian.log" && fehlschlag "lintian meldet Fehler"
erlaubt="$(sed -n '/^<!-- lintian-warnungen -->$/,/^<!-- \/lintian-warnungen -->$/p' "$QUELLE/README.md" \
             | sed -nE 's/^- `([a-z0-9-]+)`.*/\1/p')"
while IFS= read -r marke; do
  [ -n "$marke" ] || continue
  grep -qx -- "$marke" <<<"$erlaubt" || fehlschlag "lintian warnt: $marke (nicht im README begründet)"
done < <(sed -nE 's/^W: [^:]+: ([a-z0-9][a-z0-9+.-]*).*/\1/p' "$ARBEIT/lintian.log" | sort -u)

# Debian's hardening in both programs: stack protector, fortify, relro, BIND_NOW, PIE.
# Control-flow protection is not asked for: Debian 12's dpkg-buildflags do not add
# -fcf-protection (later releases of dpkg do). hardening-check sees fortify only where
# the compiler could replace a call by its checked form; the checker makes no such call
# (it says "only unprotected functions found"), so for it the proof is that every file
# was compiled with -D_FORTIFY_SOURCE, as below for all of them.
dpkg-deb -x "$PAKET" "$ARBEIT/baum"
for paar in quivora: fragenpruefer:--nofortify; do
  programm="${paar%%:*}"
  hardening-check --nocfprotection ${paar#*:} "$ARBEIT/baum/usr/bin/$programm" >"$ARBEIT/haertung.log" 2>&1 \
    || fehlschlag "hardening-check $programm: $(cat "$ARBEIT/haertung.log")"
  cat "$ARBEIT/haertung.log"
done
if [ -f "$PAKETE/bau.log" ]; then
  grep -E '/c\+\+ .* -o [^ ]+\.o -c ' "$PAKETE/bau.log" >"$ARBEIT/uebersetzt" || fehlschlag "bau.log nennt keine Übersetzung"
  { grep -v -e '-D_FORTIFY_SOURCE=[23]' "$ARBEIT/uebersetzt" || true; } | head -n 3 >"$ARBEIT/ohne"
  [ -s "$ARBEIT/ohne" ] && fehlschlag "ohne -D_FORTIFY_SOURCE übersetzt: $(cat "$ARBEIT/ohne")"
  echo "Fortify: $(wc -l <"$ARBEIT/uebersetzt") Übersetzungen mit -D_FORTIFY_SOURCE"
fi
echo "ok: $(basename "$PAKET")"
