// Feeds arbitrary bytes to the winners-list reader and to the ranking: the list always
// keeps 17 places, nothing crashes, and what the program writes reads back the same.
#include "questions/Win1252.h"
#include "winners/Bestenlistendatei.h"
#include "winners/Rangliste.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

using namespace quivora;

void Pruefen(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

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
    Pruefen(bytes.count("\r\n") >= kGespeichertePlaetze);
    const QStringList gelesen = BestenlisteLesen(bytes, BestenlistePlatzhalter());
    Pruefen(gelesen.size() == kBestenlistenPlaetze);
    Pruefen(gelesen.mid(0, kGespeichertePlaetze) == WieGespeichert(plaetze));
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
    Pruefen(plaetze.size() == kBestenlistenPlaetze);
    Pruefen(plaetze[16] == QStringLiteral("Platz 16"));
    for (const QString& platz : plaetze)
        Pruefen(RangSchluessel(platz) >= 0);
    SchreibenUndLesen(plaetze);

    // Ranking a new result into that list.
    const QString eintrag = EintragBilden(betrag, NamenAuffuellen(NameBereinigt(QString::fromUtf8(name))),
                                          QString::fromUtf8(thema));
    Pruefen(RangSchluessel(eintrag) == betrag);
    const QStringList vorher = plaetze;
    const int platz = EintragEinreihen(plaetze, eintrag, betrag);
    Pruefen(plaetze.size() == kBestenlistenPlaetze);
    if (platz < 0) {
        Pruefen(plaetze == vorher);
        for (const QString& p : plaetze)
            Pruefen(RangSchluessel(p) >= betrag);
    } else {
        Pruefen(betrag > 0);
        Pruefen(plaetze[platz] == eintrag);
        for (int i = 0; i < platz; ++i)
            Pruefen(RangSchluessel(plaetze[i]) >= betrag);
        Pruefen(plaetze.mid(platz + 1) == vorher.mid(platz, kBestenlistenPlaetze - 1 - platz));
    }
    // The entry the program wrote reads back the same, and ranks the same.
    SchreibenUndLesen(plaetze);
    if (platz >= 0 && platz < kGespeichertePlaetze) {
        const QStringList gelesen = BestenlisteLesen(BestenlisteSchreiben(plaetze), BestenlistePlatzhalter());
        Pruefen(RangSchluessel(gelesen[platz]) == betrag);
    }
    return 0;
}
