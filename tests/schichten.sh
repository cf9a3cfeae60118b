#!/usr/bin/env bash
# Checks that every include between the project's folders points downwards: each folder
# may include only itself and the folders listed for it. $1: the source folder.
set -euo pipefail
cd "$1"

declare -A ERLAUBT=(
  [dateien]="dateien"
  [questions]="questions dateien"
  [tabellen]="tabellen questions dateien"
  [game]="game tabellen questions dateien"
  [abstimmung]="abstimmung"
  [winners]="winners game tabellen questions dateien"
  [designer]="designer winners game tabellen questions dateien"
  [shell/zeichnen]="shell/zeichnen game tabellen questions dateien"
  [shell/steuerelemente]="shell/steuerelemente shell/zeichnen winners game tabellen questions dateien"
  [shell/dialoge]="shell/dialoge shell/zeichnen tabellen questions dateien"
  [shell/spielfenster]="shell/spielfenster shell/steuerelemente shell/zeichnen winners game tabellen questions dateien"
  [shell/designerfenster]="shell/designerfenster shell/steuerelemente shell/zeichnen designer winners game tabellen questions dateien"
  [shell/klassenabstimmung]="shell/klassenabstimmung shell/spielfenster shell/steuerelemente shell/zeichnen abstimmung winners game tabellen questions dateien"
  [shell/start]="shell/start shell/klassenabstimmung shell/spielfenster shell/designerfenster shell/dialoge shell/steuerelemente shell/zeichnen designer winners game tabellen questions dateien"
  [tools/fragenpruefer]="tools/fragenpruefer shell/zeichnen designer winners game tabellen questions dateien"
)

fehler=0
for ordner in "${!ERLAUBT[@]}"; do
  [ -d "$ordner" ] || { echo "Ordner fehlt: $ordner"; fehler=1; continue; }
  while IFS= read -r zeile; do
    datei="${zeile%%:*}"
    ziel="$(sed -E 's/.*#include "([^"]+)\/[^/"]+".*/\1/' <<<"$zeile")"
    erlaubt=0
    for o in ${ERLAUBT[$ordner]}; do [ "$ziel" = "$o" ] && erlaubt=1; done
    if [ $erlaubt = 0 ]; then
      echo "$datei bindet $ziel ein: von $ordner aus nicht erlaubt"
      fehler=1
    fi
  done < <(grep -HE '^#include "[^"]+/[^"]+"' "$ordner"/*.cpp "$ordner"/*.h 2>/dev/null || true)
done
# Nothing below the shell includes Qt Gui or Qt Widgets.
if grep -nE '^#include <Q(Widget|Painter|Font|Image|Color|Pixmap|Gui|Application|Window|MainWindow|Label|PushButton)' \
    dateien/*.{h,cpp} questions/*.{h,cpp} tabellen/*.{h,cpp} game/*.{h,cpp} abstimmung/*.{h,cpp} winners/*.{h,cpp} designer/*.{h,cpp}; then
  echo "Die Logik bindet Qt Gui oder Qt Widgets ein"
  fehler=1
fi
exit $fehler
