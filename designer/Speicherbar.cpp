// Characters that a question file cannot hold: named before a save writes "?" for them.
#include "designer/Designer.h"

#include "questions/Ersatzzeichen.h"

namespace quivora {
namespace {

constexpr int kHoechstensGenannt = 12;  // places listed in the box; the rest are counted

// "√, ≈ (wird zu ~)" for the characters of the texts that Windows-1252 cannot hold;
// empty when there are none.
QString Zeichenliste(const QStringList& texte)
{
    // Keeps the order of first appearance without repeats, so a character used five times in one
    // question is named once.
    QList<char32_t> zeichen;
    for (const QString& text : texte)
        for (const char32_t z : NichtDarstellbareZeichen(text))
            if (!zeichen.contains(z))
                zeichen.append(z);
    QStringList teile;
    for (const char32_t z : zeichen) {
        const QString ersatz = Ersatzzeichen(z);
        const QString einzeln = QString::fromUcs4(&z, 1);
        teile << (ersatz.isEmpty() ? einzeln : QStringLiteral("%1 (wird zu %2)").arg(einzeln, ersatz));
    }
    return teile.join(QStringLiteral(", "));
}

}  // namespace

// Returns true if the save may go ahead. Questions are checked in their slots, not in the editor
// fields, so the question on screen must have been taken over beforehand; otherwise its new text
// is not checked.
bool Designer::NichtSpeicherbaresKlaeren()
{
    const int anzahl = std::clamp(bestand_.Fragenzahl, 0, kFragenKapazitaet);
    QStringList stellen;
    int weitere = 0;
    const auto melden = [&](const QString& ort, const QStringList& texte) {
        const QString liste = Zeichenliste(texte);
        if (liste.isEmpty())
            return;
        // With 15 affected places, 12 are listed and the last line reads "und 3 weitere Stellen".
        if (stellen.size() < kHoechstensGenannt)
            stellen << QStringLiteral("%1: %2").arg(ort, liste);
        else
            ++weitere;
    };
    melden(QStringLiteral("Titel"), {form_.E_TitelZeile.Caption});
    melden(QStringLiteral("Autor"), {form_.E_AutorZeile.Caption});
    for (int n = 1; n <= anzahl; ++n) {
        const Frage& f = bestand_.Slot(n);
        melden(QStringLiteral("Frage %1").arg(n), {f.FZ1, f.FZ2, f.FZ3, f.Antwort[1], f.Antwort[2], f.Antwort[3], f.Antwort[4]});
    }
    if (stellen.isEmpty())
        return true;
    if (weitere > 0)
        stellen << QStringLiteral("und %1 weitere Stellen").arg(weitere);
    const QString text = QStringLiteral("Diese Zeichen kann eine Fragendatei nicht speichern:\n%1\n\n"
                                        "Zeichen mit Ersatz werden ersetzt, alle anderen als \"?\" gespeichert.\n"
                                        "Trotzdem speichern?")
                             .arg(stellen.join(u'\n'));
    // A refusal returns before anything is changed, so all texts stay as typed.
    if (!dialoge_.Bestaetigen(text))
        return false;

    // Replaces in every text checked above, including places that were only counted in the
    // message.
    form_.E_TitelZeile.Caption = MitErsatzzeichen(form_.E_TitelZeile.Caption);
    form_.E_AutorZeile.Caption = MitErsatzzeichen(form_.E_AutorZeile.Caption);
    for (int n = 1; n <= anzahl; ++n) {
        Frage& f = bestand_.Slot(n);
        for (QString* t : {&f.FZ1, &f.FZ2, &f.FZ3, &f.Antwort[1], &f.Antwort[2], &f.Antwort[3], &f.Antwort[4]})
            *t = MitErsatzzeichen(*t);
    }
    // The fields still show the old text of the current question; reloading brings them in line
    // with its slot.
    EditorFuellen(Zustand.FragenNummer);
    return true;
}

}  // namespace quivora
