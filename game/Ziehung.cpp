// Drawing the next question and shuffling its answers.
#include "game/Spiel.h"

#include "questions/Textregeln.h"

#include <algorithm>
#include <array>

namespace quivora {
namespace {

constexpr int kAntwortMax = 200;     // characters of an answer shown
constexpr int kFragetextMax = 255;   // characters of the joined question text
const QString kZeilenende = QStringLiteral("\r\n");

// The three question lines as one text without blanks and line breaks around it;
// empty lines inside stay.
QString Fragetext(const Frage& frage)
{
    QString text = (frage.FZ1 + kZeilenende + frage.FZ2 + kZeilenende + frage.FZ3).left(kFragetextMax);
    for (int i = 0; i < 4; ++i) {
        qsizetype blanks = 0;
        while (blanks < text.size() && text[blanks] == u' ')
            ++blanks;
        text.remove(0, blanks);
        if (text.startsWith(kZeilenende))
            text.remove(0, 2);
    }
    while (text.endsWith(u' '))
        text.chop(1);
    while (text.endsWith(kZeilenende))
        text.chop(2);
    return text;
}

}  // namespace

void Spiel::FrageWaehlen()
{
    zustand_.AktuellerGewinn = zustand_.Gewinnbetraege[zustand_.Gewinnstufe];
    bestand_.KandidatenZahl = 0;
    bestand_.UnbenutzteFragen = 0;

    // A count read from a file may exceed the table; only its slots are looked at.
    const int fragenzahl = std::clamp<int>(bestand_.Fragenzahl, 0, kFragenKapazitaet);
    for (int i = 1; i <= fragenzahl; ++i) {
        const Frage& frage = bestand_.Slot(i);
        if (frage.Min <= zustand_.AktuellerGewinn && zustand_.AktuellerGewinn <= frage.Max && !frage.Benutzt) {
            ++bestand_.KandidatenZahl;
            Frage& kandidat = bestand_.Kandidaten[static_cast<size_t>(bestand_.KandidatenZahl)];
            kandidat = frage;
            kandidat.Nummer = i;
        }
        if (!frage.Benutzt)
            ++bestand_.UnbenutzteFragen;
    }

    if (bestand_.KandidatenZahl == 0) {
        KeineFragenMelden();
    } else {
        const int k = zufall_.Zufall(bestand_.KandidatenZahl) + 1;
        const Frage& gezogen = bestand_.Kandidaten[static_cast<size_t>(k)];
        bestand_.AktuelleFrage = gezogen;
        bestand_.Slot(gezogen.Nummer).Benutzt = true;

        std::array<bool, 5> vergeben{};
        for (int s = 1; s <= 4; ++s) {
            int r = 0;
            do
                r = zufall_.Zufall(4) + 1;
            while (vergeben[static_cast<size_t>(r)]);
            const QString& antwort = gezogen.Antwort[static_cast<size_t>(r)];
            if (antwort.startsWith(u'1'))
                zustand_.RichtigeAntwort = s;
            bestand_.AktuelleFrage.Antwort[static_cast<size_t>(s)] = antwort.mid(1).left(kAntwortMax);
            vergeben[static_cast<size_t>(r)] = true;
        }

        form_.Anz_FZ1.Caption = Fragetext(bestand_.AktuelleFrage);
        for (int s = 1; s <= 4; ++s) {
            QString& antwort = bestand_.AktuelleFrage.Antwort[static_cast<size_t>(s)];
            antwort = Getrimmt(antwort);
            AntwortLabel(s).Font.Durchgestrichen = false;
            AntwortLabel(s).Caption = antwort;
        }
    }

    if (einstellungen_.FragenzahlZeigen)
        form_.Titelzeile.Caption = bestand_.Thema + QStringLiteral(", ") + FragenzahlText(bestand_.UnbenutzteFragen);
    else
        form_.Titelzeile.Caption = bestand_.Thema;
}

void Spiel::KeineFragenMelden()
{
    dialoge_.Information(QStringLiteral("Keine passenden Fragen mehr.\nBitte das Programm beenden und neu starten!"));
    SpielknoepfeVerbergen();
    // Nothing is left to answer: no answer can be chosen or judged any more (the labels
    // may still show an earlier question). Taking the money held ends the game as usual,
    // so that in winners-list mode the name entry follows.
    zustand_.FrageErledigt = true;
    form_.Button_aufhoeren.Show();
}

}  // namespace quivora
