#!/usr/bin/env bash
# Winners-list mode with two games per player: two games (the first by keyboard after
# each choice), the name entry, quitting that asks about the unsaved entry, "speichern",
# then a restart that loads the list again from its file.
source "$(dirname "$0")/gemeinsam.sh"

# Waits until client pixel (x, y) no longer has colour "r,g,b", at most $4 seconds.
warte_bis_nicht_farbe() {
  local grenze=$(( $(date +%s) + ${4:-10} ))
  while :; do
    schuss_intern
    [ "$(pixel "$1" "$2")" != "$3" ] && return 0
    [ "$(date +%s)" -ge "$grenze" ] && fehlschlag "Pixel ($1,$2) bleibt $3"
    sleep 0.1
  done
}


FOKUSRAHMEN="255,128,0"

ZEIGER=(431 406 381 356 330 305)
richtig_antworten() {  # $1 = number of right answers from level 0
  local stufe
  for stufe in $(seq 1 "$1"); do
    klick $FRAGE
    klick $ANTWORT_UR
    klick $RICHTIG
    warte_auf_farbe 633 $((ZEIGER[stufe] + 10)) "255,255,39" 10
  done
}

xvfb_starten
fragendatei_schreiben "$ARBEIT/alle_richtig.txt" 1 2
spiel_starten /B2 "/D$ARBEIT/alle_richtig.txt"
schuss start
# In winners-list mode the "Ende" button is not there (its place shows the blue strip).
erwarte_farbe 700 512 "0,0,255" "kein Ende-Knopf"

# The first game by keyboard once an answer is chosen: Enter reveals it, and the focus
# then stands, framed, on "Frage", so Enter, Enter asks the next question; it neither
# takes the money nor ends the program.
# Without a window manager the window takes the keyboard when it is clicked into.
klick 300 60
warte_auf_farbe 41 512 "$FOKUSRAHMEN" 5
taste Return
klick $ANTWORT_UR
taste Return
warte_auf_farbe 633 $((ZEIGER[1] + 10)) "255,255,39" 10
erwarte_farbe 41 512 "$FOKUSRAHMEN" "Fokusrahmen auf Frage nach der Auflösung"
schuss nach_aufloesung
taste Return
taste Return
# The new question took the green away; the board of a finished game is not there.
warte_bis_nicht_farbe 370 444 "0,255,0" 5
erwarte_farbe 41 512 "$FOKUSRAHMEN" "Fokusrahmen auf Frage"
[ "$(pixel 20 190)" != "255,255,255" ] || fehlschlag "Enter hat den Gewinn mitgenommen"
kill -0 "$SPIEL_PID" 2>/dev/null || fehlschlag "Enter hat das Programm beendet"
schuss enter_enter
klick $ANTWORT_UR
taste Return
warte_auf_farbe 633 $((ZEIGER[2] + 10)) "255,255,39" 10
klick $AUFHOEREN
warte_auf_farbe 20 190 "255,255,255" 5
schuss erstes_spiel
klick $NOCHMAL
richtig_antworten 1
klick $AUFHOEREN
warte_auf_farbe 20 190 "255,255,255" 5
schuss zweites_spiel
# No games left: the button asks for the name, the name field appears with its prompt.
klick $NOCHMAL
schuss_intern
erwarte_farbe 480 508 "255,255,255" "Namensfeld"
tippen "Klasse 7b"
schuss name
taste Return

# Quitting with the entry not saved: after "Beenden" and "Ja" the program asks about
# the winners list; "Abbrechen" (Escape) keeps it running.
menuebefehl 1 2
BOX="$(warte_auf_eingabefenster '^Bestätigen$' 5)"
taste Return
warte_auf_eingabefenster '^Bestätigen$' 5 "$BOX" >/dev/null
schuss speichern_fragen
taste Escape
warte_bis_fenster_weg '^Bestätigen$' 5
kill -0 "$SPIEL_PID" 2>/dev/null || fehlschlag "das Programm hat sich trotz Abbrechen beendet"

menuebefehl 2 2   # Bestenliste > speichern
liste_da() { [ -n "$(find "$XDG_CONFIG_HOME" -name QVBestenliste.TXT)" ]; }
warte_bis 10 "keine Bestenliste gespeichert" liste_da
LISTE="$(find "$XDG_CONFIG_HOME" -name QVBestenliste.TXT | head -n 1)"
grep -a -q "Klasse 7b" "$LISTE" || fehlschlag "der Name fehlt in der Liste: $(cat "$LISTE")"
grep -a -q "300" "$LISTE" || fehlschlag "der Gesamtgewinn 300 fehlt in der Liste: $(cat "$LISTE")"
[ "$(wc -l < "$LISTE")" -eq 16 ] || fehlschlag "die Liste hat nicht 16 Zeilen"
cp "$LISTE" "$ARBEIT/erste_liste.txt"

# Leave by the menu: "Beenden", confirmed with Enter ("&Ja" is the default button).
menuebefehl 1 2
warte_auf_eingabefenster '^Bestätigen$' 5 >/dev/null
schuss beenden_bestaetigen
taste Return
spiel_beendet_abwarten 10

# A new start loads the list from its file: showing it drops down all places, and saving
# it again writes the same file back.
rm -f "$LISTE"
cp "$ARBEIT/erste_liste.txt" "$LISTE"
spiel_starten /B2 "/D$ARBEIT/alle_richtig.txt"
menuebefehl 2 1   # Bestenliste > anzeigen
schuss_intern
erwarte_farbe 300 60 "255,255,255" "aufgeklappte Liste"
schuss liste_angezeigt
taste Escape
rm -f "$LISTE"
menuebefehl 2 2
warte_bis 10 "keine Bestenliste gespeichert" test -f "$LISTE"
cmp -s "$LISTE" "$ARBEIT/erste_liste.txt" || fehlschlag "die geladene Liste weicht ab: $(cat "$LISTE")"
echo "ok"
