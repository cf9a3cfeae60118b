#pragma once

// A full question table and its file for benchmarks and fuzz targets, and dialogs and a
// game window that show nothing.

#include "questions/Dialoge.h"
#include "questions/Fragenbestand.h"
#include "questions/Fragenlader.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>

namespace quivora::bench {

// Slots 1 to anzahl (at most 5000) filled with varied questions: one, two or three
// question lines, ranges spread over the whole ladder, one right answer in turn,
// some two-line answers and some disabled questions.
inline Fragenbestand TesttabelleBauen(int anzahl = kFragenKapazitaet)
{
    static constexpr std::array<qint32, 15> kBetraege = {0,    100,   200,   300,   500,    1000,   2000,  4000,
                                                         8000, 16000, 32000, 64000, 125000, 250000, 500000};
    anzahl = std::clamp(anzahl, 0, kFragenKapazitaet);
    Fragenbestand b;
    b.LeereFrage = LeereFrageBauen();
    b.Thema = QStringLiteral("Testtabelle mit %1 Fragen").arg(anzahl);
    b.Autor = QStringLiteral("Quivora-Messung");
    b.Fragenzahl = anzahl;
    for (int n = 1; n <= anzahl; ++n) {
        Frage& f = b.Slot(n);
        f.FZ1 = QStringLiteral("Frage %1: Welche der vier Antworten").arg(n);
        f.FZ2 = n % 3 ? QStringLiteral("ist hier die richtige?") : QString();
        f.FZ3 = n % 7 == 0 ? QStringLiteral("(Eine dritte Zeile für lange Fragen.)") : QString();
        const size_t stufe = static_cast<size_t>(n) % kBetraege.size();
        f.Min = n % 97 == 0 ? kMinGesperrt : kBetraege[stufe];
        f.Max = kBetraege[std::min(stufe + 2, kBetraege.size() - 1)];
        f.Nummer = n;
        const int richtig = n % 4 + 1;
        for (int i = 1; i <= 4; ++i) {
            f.Antwort[i] = (i == richtig ? QStringLiteral("1") : QStringLiteral("0")) +
                           QStringLiteral("Antwort %1 zu Frage %2").arg(i).arg(n);
            if (n % 5 == 0 && i == 2)
                f.Antwort[i] += QStringLiteral("\r\nmit zweiter Zeile");
        }
        f.Benutzt = f.Min == kMinGesperrt;
    }
    return b;
}

// The file the designer would write for that table.
inline QByteArray TestdateiBauen(int anzahl = kFragenKapazitaet) { return FragenSchreiben(TesttabelleBauen(anzahl)); }

// Dialogs that show nothing and answer "&Nein" or cancel; counts the message boxes.
class StilleDialoge : public Dialoge {
public:
    void Information(const QString&) override { ++Meldungen; }
    bool Bestaetigen(const QString&) override
    {
        ++Meldungen;
        return false;
    }
    void Fehler(const QString&) override { ++Meldungen; }
    std::optional<QString> Oeffnen(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> Speichern(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<Schrift> SchriftWaehlen(const Schrift&) override { return std::nullopt; }

    int Meldungen = 0;
};

// The same, but the open dialog picks Datei (and is cancelled while Datei is empty).
class Dateidialoge : public StilleDialoge {
public:
    std::optional<QString> Oeffnen(const QString&, const QString&) override { return Datei; }
    std::optional<QString> Datei;
};

// The game window as far as the loader touches it, without a screen.
class StillesLadeZiel : public LadeZiel {
public:
    QString Titelzeile() const override { return Titel; }
    void TitelzeileSetzen(const QString& text) override { Titel = text; }
    void AutorZeileSetzen(const QString& text) override { Autor = text; }
    void SpielknoepfeVerbergen() override { Verborgen = true; }
    bool FragenzahlZeigen() const override { return Zeigen; }
    void MauszeigerSetzen() override {}

    QString Titel;
    QString Autor;
    bool Verborgen = false;
    bool Zeigen = false;
};

}  // namespace quivora::bench
