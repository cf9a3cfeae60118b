#!/usr/bin/env bash
# One version: the project's version and the release date of debian/changelog's newest
# entry must be what the program, its manual pages and the AppStream file say.
#   $1 = the project's version, $2 = the sources, $3 = the build folder, $4 = quivora.
set -uo pipefail
VERSION="$1"
QUELLE="$2"
BAU="$3"
QUIVORA="$4"
fehler=0
fehlt() {
  echo "FEHLER: $*" >&2
  fehler=1
}

eintrag="$(head -n 1 "$QUELLE/debian/changelog")"
[[ "$eintrag" =~ ^quivora\ \(([^\)]+)\) ]] || fehlt "debian/changelog beginnt nicht mit einem Eintrag: $eintrag"
[ "${BASH_REMATCH[1]:-}" = "$VERSION" ] \
  || fehlt "debian/changelog nennt ${BASH_REMATCH[1]:-nichts}, das Projekt $VERSION: neuen Eintrag anlegen (dch -v $VERSION)"
unterschrift="$(grep -m 1 '^ -- ' "$QUELLE/debian/changelog")"
datum="$(date -u -d "${unterschrift##*>  }" +%F 2>/dev/null)" || fehlt "kein Datum in: $unterschrift"

zeile="$(env -u DISPLAY -u WAYLAND_DISPLAY "$QUIVORA" --version 2>&1)"
grep -qF "Version $VERSION " <<<"$zeile" || fehlt "quivora --version nennt nicht $VERSION: $zeile"

for seite in quivora.6 fragenpruefer.1; do
  kopf="$(grep -m 1 '^\.TH' "$BAU/packaging/$seite")"
  grep -qF "\"Quivora $VERSION\"" <<<"$kopf" || fehlt "$seite: Kopf ohne Version $VERSION: $kopf"
done

metainfo="$BAU/packaging/de.quivora.Quivora.metainfo.xml"
grep -qF "<release version=\"$VERSION\" date=\"${datum:-}\"" "$metainfo" \
  || fehlt "AppStream: keine Veröffentlichung $VERSION vom ${datum:-?}: $(grep '<release ' "$metainfo")"

[ $fehler -eq 0 ] && echo "ok: $VERSION vom $datum"
exit $fehler
