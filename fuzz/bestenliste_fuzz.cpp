// Feeds arbitrary bytes to the winners-list reader and to the ranking: the list always
// keeps 17 places, nothing crashes, and what the program writes reads back the same.
// Read through a file, every place holds at most kBestenlistenZeileMax characters and
// is the start of what the same bytes give in memory.
#include "fuzz/FuzzHilfen.h"
#include "questions/Win1252.h"
#include "winners/Bestenlistendatei.h"
#include "winners/Rangliste.h"

#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace quivora;
using fuzz::Pruefen;

// The places as the list file gives them back: characters Windows-1252 cannot hold
// become "?".
QStringList WieGespeichert(const QStringList& plaetze)
{
    QStringList ergebnis;
    for (const QString& platz : plaetze.mid(0, kGespeichertePlaetze))
        ergebnis << VonWin1252(NachWin1252(platz));
    return ergebnis;
}

void SchreibenUndLesen(const QStringList& plaetze)
{
    const QByteArray bytes = BestenlisteSchreiben(plaetze);
    Pruefen(bytes.count("\r\n") >= kGespeichertePlaetze, "jeder gespeicherte Platz eine Zeile");
    const QStringList gelesen = BestenlisteLesen(bytes, BestenlistePlatzhalter());
    Pruefen(gelesen.size() == kBestenlistenPlaetze, "gelesen 17 Plätze");
    Pruefen(gelesen.mid(0, kGespeichertePlaetze) == WieGespeichert(plaetze), "gleiche Liste nach der Rundreise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzedDataProvider eingabe(daten, groesse);

    // A total: mostly small, sometimes wider than seven digits.
    const qint64 betrag = eingabe.ConsumeBool() ? eingabe.ConsumeIntegralInRange<qint64>(0, 2'000'000)
                                                : eingabe.ConsumeIntegralInRange<qint64>(0, 999'999'999'999'999);
    const std::string name = eingabe.ConsumeRandomLengthString(40);
    const std::string thema = eingabe.ConsumeRandomLengthString(200);
    const std::string datei = eingabe.ConsumeRemainingBytesAsString();

    // Any file: 17 places, place 16 untouched, and the list as read is written back whole.
    QStringList plaetze = BestenlistePlatzhalter();
    plaetze[16] = QStringLiteral("Platz 16");
    plaetze = BestenlisteLesen(QByteArrayView(datei.data(), static_cast<qsizetype>(datei.size())), plaetze);
    Pruefen(plaetze.size() == kBestenlistenPlaetze, "17 Plätze nach dem Lesen");
    Pruefen(plaetze[16] == QStringLiteral("Platz 16"), "Platz 16 bleibt");
    for (const QString& platz : plaetze)
        Pruefen(RangSchluessel(platz) >= 0, "jeder Platz hat einen Rang");
    SchreibenUndLesen(plaetze);

    static QTemporaryDir ordner;
    static const QString pfad = ordner.filePath(kBestenlistenDatei);
    fuzz::DateiSchreiben(pfad, QByteArrayView(datei.data(), static_cast<qsizetype>(datei.size())), "Liste geschrieben");
    QStringList ausDatei = BestenlistePlatzhalter();
    ausDatei[16] = QStringLiteral("Platz 16");
    Pruefen(BestenlisteLaden(pfad, ausDatei), "die Listendatei lässt sich laden");
    Pruefen(ausDatei.size() == kBestenlistenPlaetze && ausDatei[16] == plaetze[16], "17 Plätze, Platz 16 bleibt");
    for (int i = 0; i < kGespeichertePlaetze; ++i) {
        Pruefen(ausDatei[i].size() <= kBestenlistenZeileMax, "jeder Platz höchstens eine Zeile der Höchstlänge");
        Pruefen(plaetze[i].startsWith(ausDatei[i]), "aus der Datei der Anfang des Platzes");
        Pruefen(ausDatei[i].size() == std::min<qsizetype>(plaetze[i].size(), kBestenlistenZeileMax),
                "gekürzt nur auf die Höchstlänge");
    }

    // Ranking a new result into that list.
    const QString eintrag = EintragBilden(betrag, NamenAuffuellen(NameBereinigt(QString::fromUtf8(name))),
                                          QString::fromUtf8(thema));
    Pruefen(RangSchluessel(eintrag) == betrag, "der Eintrag rangiert nach seinem Betrag");
    const QStringList vorher = plaetze;
    const int platz = EintragEinreihen(plaetze, eintrag, betrag);
    Pruefen(plaetze.size() == kBestenlistenPlaetze, "17 Plätze nach dem Einreihen");
    if (platz < 0) {
        Pruefen(plaetze == vorher, "ohne Platz bleibt die Liste");
        for (const QString& p : plaetze)
            Pruefen(RangSchluessel(p) >= betrag, "ohne Platz ist jeder Platz mindestens so hoch");
    } else {
        Pruefen(betrag > 0, "nur ein Betrag über 0 bekommt einen Platz");
        Pruefen(plaetze[platz] == eintrag, "der Eintrag steht auf seinem Platz");
        for (int i = 0; i < platz; ++i)
            Pruefen(RangSchluessel(plaetze[i]) >= betrag, "die Plätze darüber sind mindestens so hoch");
        Pruefen(plaetze.mid(platz + 1) == vorher.mid(platz, kBestenlistenPlaetze - 1 - platz),
                "die Plätze darunter rücken um einen nach");
    }
    // The entry the program wrote reads back the same, and ranks the same.
    SchreibenUndLesen(plaetze);
    if (platz >= 0 && platz < kGespeichertePlaetze) {
        const QStringList gelesen = BestenlisteLesen(BestenlisteSchreiben(plaetze), BestenlistePlatzhalter());
        Pruefen(RangSchluessel(gelesen[platz]) == betrag, "der gelesene Eintrag rangiert gleich");
    }
    return 0;
}
