/*
 * Finds the questions and answers that do not fit their fields on the game screen at full size and
 * words one hint for each. BreitenHinweise goes through the filled slots, has each text set by
 * Feldschriften for its kind of field and looks at the two flags of the result. A text that fits
 * gives no hint, so an empty list means that everything measured fits.
 */
#include "tools/fragenpruefer/Pruefung.h"

#include "questions/Textregeln.h"
#include "tools/fragenpruefer/Textsatz.h"

#include <algorithm>

namespace quivora::pruefer {
namespace {

// The question text as the draw builds it: the three lines joined by line breaks,
// empty lines at both ends dropped.
QString Fragetext(const Frage& f)
{
    // An empty line between two filled ones stays and counts in the measurement; with FZ1 empty
    // and FZ2 "Wer?" the text is just "Wer?".
    QStringList zeilen{f.FZ1, f.FZ2, f.FZ3};
    while (!zeilen.isEmpty() && Getrimmt(zeilen.front()).isEmpty())
        zeilen.removeFirst();
    while (!zeilen.isEmpty() && Getrimmt(zeilen.back()).isEmpty())
        zeilen.removeLast();
    return zeilen.join(QStringLiteral("\r\n"));
}

QString Folge(const Satz& satz)
{
    // Cutting is decided before the size, so a text with both flags is reported as cut.
    if (satz.Abgeschnitten)
        return QStringLiteral("wird abgeschnitten, die Klasse sieht nicht alles");
    return QStringLiteral("wird kleiner gezeigt (%1 pt statt 10 pt)").arg(satz.Punkte);
}

}  // namespace

QStringList BreitenHinweise(const Fragenbestand& bestand)
{
    QStringList hinweise;
    Feldschriften schriften;
    const int bis = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    for (int n = 1; n <= bis; ++n) {
        const Frage& f = bestand.Slot(n);
        if (f.Benutzt)
            continue;  // never drawn
        const Satz frage = schriften.TextSetzen(Fragetext(f), Textfeld::Frage);
        if (frage.Abgeschnitten || frage.Verkleinert)
            hinweise << QStringLiteral("Frage %1: der Fragetext passt auf dem Spielschirm nicht in drei Zeilen und %2. "
                                       "Bitte kürzen.")
                            .arg(n)
                            .arg(Folge(frage));
        // The draw may put any answer into any of the four fields; the narrowest counts.
        for (int i = 1; i <= 4; ++i) {
            // The first character is the flag for right or wrong, not part of the text, so it must
            // not be measured.
            const QString antwort = Getrimmt(f.Antwort[static_cast<size_t>(i)].mid(1));
            const Satz satz = schriften.TextSetzen(antwort, Textfeld::Antwort);
            // Line breaks become " / " to keep the hint on one line. Answer and consequence go in
            // with one arg call, so a "%4" inside an answer is left alone.
            if (satz.Abgeschnitten || satz.Verkleinert)
                hinweise << QStringLiteral("Frage %1: die Antwort %2 „%3“ passt auf dem Spielschirm nicht in drei Zeilen "
                                           "ihres Feldes und %4. Bitte kürzen.")
                                .arg(n)
                                .arg(i)
                                .arg(QString(antwort).replace(QStringLiteral("\r\n"), QStringLiteral(" / ")), Folge(satz));
        }
    }
    return hinweise;
}

}  // namespace quivora::pruefer
