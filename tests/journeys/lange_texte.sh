#!/usr/bin/env bash
# Long texts on the real screen: a question with the longest question and answers of the
# bundled file, then one of 120 characters with answers of 80. Every row stands inside
# its frame: the frames' lower borders stay free of text.
source "$(dirname "$0")/gemeinsam.sh"
xvfb_starten

python3 - "$ASSETS/Allgemeinwissen.txt" "$ARBEIT" <<'PY'
import re, sys
quelle, ordner = sys.argv[1], sys.argv[2]
fragen = []
for block in re.split(r"\r\n(?=\[\d+\]\r\n)", open(quelle, "rb").read().decode("cp1252"))[1:]:
    felder = dict(z.split("=", 1) for z in block.split("\r\n") if "=" in z)
    fragen.append(felder)
def fragetext(f):
    return [f.get("FZ%d" % i, "") for i in (1, 2, 3)]
laengste = max(fragen, key=lambda f: len("\r\n".join(fragetext(f))))
antworten = sorted((f[k][1:] for f in fragen for k in f if k.startswith("Antwort_")), key=len, reverse=True)[:4]

def schreiben(name, zeilen, antworten):
    inhalt = ["[Thema]", "Thema=Lange Texte", "Fragen=1", "Autor=Testreihe", "", "[1]"]
    inhalt += ["FZ%d=%s" % (i + 1, z) for i, z in enumerate(zeilen)] + ["Min=0", "Max=0"]
    inhalt += ["Antwort_%d=%d%s" % (i + 1, i == 0, a) for i, a in enumerate(antworten)] + [""]
    open("%s/%s.txt" % (ordner, name), "wb").write(("\r\n".join(inhalt) + "\r\n").encode("cp1252"))

schreiben("beispiel", fragetext(laengste), antworten)
frage = "Welche der folgenden Städte war im Jahr 1990 nach der Wiedervereinigung die erste Hauptstadt des neuen Landes Thüringen?"
lang = [
    "Die Hauptstadt liegt am Fluss, hat viele Brücken und eine sehr alte Universität.",
    "Eine kleine Stadt im Süden, bekannt für ihr Schloss, den Wein und das Musikfest.",
    "Die größte Stadt im Norden, mit einem Hafen, einem Dom und vielen alten Häusern!",
    "Eine Stadt im Osten des Landes, am Rand des Gebirges gelegen, mit Bergbaumuseum.",
]
assert len(frage) == 120 and all(len(a) == 80 for a in lang), [len(frage)] + [len(a) for a in lang]
schreiben("lang", [frage, "", ""], lang)
PY

# The lower border of each answer frame, below its white interior (client coordinates).
RAENDER="150,383 150,455 460,383 460,455"

for datei in beispiel lang; do
  spiel_starten "/D$ARBEIT/$datei.txt"
  klick $FRAGE
  sleep 0.5
  schuss "$datei"
  for rand in $RAENDER; do
    erwarte_farbe "${rand%,*}" "${rand#*,}" "46,46,216" "Rahmen unter der Antwort ($datei)"
  done
  kill "$SPIEL_PID"
  wait "$SPIEL_PID" 2>/dev/null || true
  SPIEL_PID=""
done
echo "lange Texte: jede Zeile im Rahmen"
