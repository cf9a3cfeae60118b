/*
 * Finds out how a question's texts come out in the game's labels by passing them to the game's own
 * layout and reducing the result to rows, point size and two flags. Label chooses the label that
 * gives both font and size, and Feldschriften keeps one measuring font per kind of field for
 * repeated use.
 */
#include "tools/fragenpruefer/Textsatz.h"

#include "questions/Textregeln.h"
#include "game/Form1Modell.h"
#include "shell/zeichnen/Schriften.h"
#include "shell/zeichnen/Textsatz.h"

#include <cmath>
#include <initializer_list>

namespace quivora::pruefer {

const Steuerelement& Label(Textfeld feld)
{
    // The labels of a new game screen, in their normal font and their places.
    static const Form1Modell spielschirm;
    switch (feld) {
    case Textfeld::Frage: return spielschirm.Anz_FZ1;
    case Textfeld::AntwortD: return spielschirm.Antwort_D;
    case Textfeld::Antwort: break;
    }
    // The draw may put any answer into any field: the narrowest one.
    const Steuerelement* schmalste = &spielschirm.Antwort_A;
    for (const Steuerelement* s : {&spielschirm.Antwort_B, &spielschirm.Antwort_C, &spielschirm.Antwort_D})
        if (s->Width < schmalste->Width)
            schmalste = s;
    // On equal widths the earlier label stays, beginning with Antwort_A. The reference points into
    // the static screen and so remains valid.
    return *schmalste;
}

Feldschriften::Feldschriften()
    : frage_(QtSchrift(Label(Textfeld::Frage).Font)), antwort_(QtSchrift(Label(Textfeld::Antwort).Font)),
      antwortD_(QtSchrift(Label(Textfeld::AntwortD).Font))
{
}

Satz Feldschriften::TextSetzen(const QString& text, Textfeld feld)
{
    Summenschrift& schrift = feld == Textfeld::Frage ? frage_ : feld == Textfeld::Antwort ? antwort_ : antwortD_;
    // The leading colons are needed: the plain name would find this member function instead of the
    // game's layout.
    const Textsatz satz = ::quivora::TextSetzen(text, schrift, Rechteck(Label(feld)).size());
    Satz ergebnis;
    for (const QString& zeile : satz.Zeilen)
        ergebnis.Zeilen << Getrimmt(zeile);
    // Converts pixels at 96 per inch to points at 72 per inch, rounded: 13 pixels are 9.75 points
    // and are reported as 10.
    ergebnis.Punkte = static_cast<int>(std::lround(satz.Pixelgroesse * 72.0 / 96.0));
    ergebnis.Verkleinert = satz.Pixelgroesse < schrift.Schrift().pixelSize();
    ergebnis.Abgeschnitten = satz.Gekuerzt;
    return ergebnis;
}

Satz TextSetzen(const QString& text, Textfeld feld) { return Feldschriften().TextSetzen(text, feld); }

}  // namespace quivora::pruefer
