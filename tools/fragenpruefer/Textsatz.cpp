#include "tools/fragenpruefer/Textsatz.h"

#include "questions/Textregeln.h"
#include "shell/zeichnen/Textsatz.h"

#include <cmath>

namespace quivora::pruefer {

Satz TextSetzen(const QString& text, Textfeld feld)
{
    // The game's own layout of the question and answer labels, in their normal font;
    // the lower-right answer field is a little wider than the other three.
    const QFont schrift = TextsatzGrundschrift();
    const QSize rahmen = feld == Textfeld::Frage      ? kFragerahmen
                         : feld == Textfeld::AntwortD ? QSize(262, kAntwortrahmen.height())
                                                      : kAntwortrahmen;
    const Textsatz satz = ::quivora::TextSetzen(text, schrift, rahmen);
    Satz ergebnis;
    for (const QString& zeile : satz.Zeilen)
        ergebnis.Zeilen << Getrimmt(zeile);
    ergebnis.Punkte = static_cast<int>(std::lround(satz.Pixelgroesse * 72.0 / 96.0));
    ergebnis.Verkleinert = satz.Pixelgroesse < schrift.pixelSize();
    ergebnis.Abgeschnitten = satz.Gekuerzt;
    return ergebnis;
}

}  // namespace quivora::pruefer
