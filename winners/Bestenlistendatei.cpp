#include "winners/Bestenlistendatei.h"

#include "dateien/Dateileser.h"
#include "dateien/Fehler.h"
#include "questions/Win1252.h"
#include "winners/Rangliste.h"

namespace quivora {
namespace {

QStringList AufSiebzehnPlaetze(QStringList plaetze)
{
    while (plaetze.size() < kBestenlistenPlaetze)
        plaetze << Platzhalter(static_cast<int>(plaetze.size()));
    while (plaetze.size() > kBestenlistenPlaetze)
        plaetze.removeLast();
    return plaetze;
}

}  // namespace

QStringList BestenlisteLesen(QByteArrayView bytes, QStringList plaetze)
{
    plaetze = AufSiebzehnPlaetze(std::move(plaetze));
    const auto zeilen = ZeilenTeilen(bytes);
    for (int platz = 0; platz < kGespeichertePlaetze; ++platz)
        plaetze[platz] = static_cast<size_t>(platz) < zeilen.size() ? VonWin1252(zeilen[static_cast<size_t>(platz)])
                                                                    : Platzhalter(platz);
    return plaetze;
}

QByteArray BestenlisteSchreiben(const QStringList& plaetze)
{
    QByteArray bytes;
    for (int platz = 0; platz < kGespeichertePlaetze; ++platz) {
        bytes += NachWin1252(platz < plaetze.size() ? plaetze[platz] : Platzhalter(platz));
        bytes += "\r\n";
    }
    return bytes;
}

bool BestenlisteLaden(const QString& pfad, QStringList& plaetze)
{
    const Dateiinhalt inhalt =
        ZeilenLesen(pfad, kGespeichertePlaetze, kBestenlistenZeileMax, kBestenlistenDateiGrenze);
    if (!inhalt.Ok())
        return false;
    plaetze = BestenlisteLesen(inhalt.Bytes, std::move(plaetze));
    return true;
}

void BestenlisteSpeichern(const QString& pfad, const QStringList& plaetze)
{
    DateiSpeichern(pfad, BestenlisteSchreiben(plaetze));
}

}  // namespace quivora
