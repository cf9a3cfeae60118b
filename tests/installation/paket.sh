#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack and checks its fields, its
# listing and lintian's verdict (no error).
#   $1 = the build folder.
set -euo pipefail
BAU="$(cd "$1" && pwd)"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
fehlschlag() {
  echo "FEHLER: $*" >&2
  exit 1
}

cpack --config "$BAU/CPackConfig.cmake" -G DEB -B "$ARBEIT" >"$ARBEIT/cpack.log" 2>&1 \
  || fehlschlag "cpack: $(cat "$ARBEIT/cpack.log")"
pakete=("$ARBEIT"/quivora_*.deb)
PAKET="${pakete[0]}"
[ -f "$PAKET" ] || fehlschlag "kein Paket quivora_*.deb: $(ls "$ARBEIT")"

feld() { dpkg-deb -f "$PAKET" "$1"; }
[ "$(feld Package)" = quivora ] || fehlschlag "Package: $(feld Package)"
[[ "$(feld Version)" =~ ^[0-9]+\.[0-9]+\.[0-9]+-[0-9]+$ ]] || fehlschlag "Version: $(feld Version)"
[ "$(feld Section)" = education ] || fehlschlag "Section: $(feld Section)"
[[ "$(feld Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fehlschlag "Maintainer: $(feld Maintainer)"
# The libraries found by dpkg-shlibdeps, and what the program needs at run time besides.
# (Fields are read into variables first: grep -q ends early, and under pipefail the
# writer's broken pipe would count as a failure.)
abhaengigkeiten="$(feld Depends)"
for abhaengigkeit in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-translations-l10n; do
  grep -qE "(^|, )$abhaengigkeit( |,|$)" <<<"$abhaengigkeiten" || fehlschlag "Depends ohne $abhaengigkeit: $abhaengigkeiten"
done
beschreibung="$(feld Description)"
grep -q 'Quizspiel' <<<"$beschreibung" || fehlschlag "keine deutsche Beschreibung"
grep -q 'quiz game' <<<"$beschreibung" || fehlschlag "keine englische Beschreibung"

dpkg-deb --contents "$PAKET" | awk '{ print $NF }' >"$ARBEIT/inhalt"
for datei in usr/bin/quivora usr/bin/fragenpruefer \
    usr/share/quivora/Allgemeinwissen.txt usr/share/quivora/Beispiele/Erdkunde.txt \
    usr/share/doc/quivora/handbuch.html usr/share/doc/quivora/copyright usr/share/doc/quivora/changelog.Debian.gz \
    usr/share/applications/de.quivora.Quivora.desktop usr/share/metainfo/de.quivora.Quivora.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/quivora.svg usr/share/icons/hicolor/48x48/apps/quivora.png \
    usr/share/man/man6/quivora.6.gz usr/share/man/man1/fragenpruefer.1.gz; do
  grep -qx "\./$datei" "$ARBEIT/inhalt" || fehlschlag "nicht im Paket: $datei"
done
grep -q '^\./usr/share/quivora/handbuch' "$ARBEIT/inhalt" && fehlschlag "das Handbuch liegt auch bei den Fragendateien"

lintian --fail-on error --tag-display-limit 0 "$PAKET" >"$ARBEIT/lintian.log" 2>&1 \
  || fehlschlag "lintian: $(cat "$ARBEIT/lintian.log")"
cat "$ARBEIT/lintian.log"
echo "ok: $(basename "$PAKET")"
