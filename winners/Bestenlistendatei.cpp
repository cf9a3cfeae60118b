/*
 * Turns the winners list into the bytes of its Windows-1252 file and back, and merges what several
 * program windows save to the same file. Loading fills the 16 saved places and leaves the 17th as
 * it was. A save holds a lock while it reads the file again, ranks the entries its window did not
 * know, and writes the result. Reading and writing must stay under the same lock, or a save by
 * another window between them would be overwritten.
 */
#include "winners/Bestenlistendatei.h"

#include "dateien/Dateileser.h"
#include "dateien/Fehler.h"
#include "questions/Win1252.h"
#include "winners/Rangliste.h"

#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <vector>

namespace quivora {
namespace {

QStringList AufSiebzehnPlaetze(QStringList plaetze)
{
    // Each placeholder is made for the index it will occupy, so the current size is passed before
    // appending.
    while (plaetze.size() < kBestenlistenPlaetze)
        plaetze << Platzhalter(static_cast<int>(plaetze.size()));
    while (plaetze.size() > kBestenlistenPlaetze)
        plaetze.removeLast();
    return plaetze;
}

// Lines ending at CR LF, CR or LF; byte 26 ends the file. A last line without an end is
// a line too.
std::vector<QByteArrayView> ListenzeilenTeilen(QByteArrayView bytes)
{
    // Byte 26 and everything behind it are cut off before the split, so text after it yields no
    // lines.
    if (const qsizetype ende = bytes.indexOf('\x1a'); ende >= 0)
        bytes = bytes.first(ende);
    std::vector<QByteArrayView> zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        zeilen.push_back(bytes.sliced(anfang, i - anfang));
        // CR LF counts as one end: "A", CR LF, "B" gives two lines, while "A", LF, LF, "B" gives
        // three with an empty one between. The returned views point into bytes, which must outlive
        // them.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < bytes.size())
        zeilen.push_back(bytes.sliced(anfang));
    return zeilen;
}

// How long a save waits for another window's save to end.
constexpr int kSperreWartenMs = 10000;

}  // namespace

QStringList BestenlisteLesen(QByteArrayView bytes, QStringList plaetze)
{
    plaetze = AufSiebzehnPlaetze(std::move(plaetze));
    const auto zeilen = ListenzeilenTeilen(bytes);
    // Places without a line in the file get placeholders instead of keeping their old entries;
    // index 16 is not touched.
    for (int platz = 0; platz < kGespeichertePlaetze; ++platz)
        plaetze[platz] = static_cast<size_t>(platz) < zeilen.size() ? VonWin1252(zeilen[static_cast<size_t>(platz)])
                                                                    : Platzhalter(platz);
    return plaetze;
}

QByteArray BestenlisteSchreiben(const QStringList& plaetze)
{
    QByteArray bytes;
    // Writes 16 lines even for a shorter list, filling up with placeholders.
    for (int platz = 0; platz < kGespeichertePlaetze; ++platz) {
        bytes += NachWin1252(platz < plaetze.size() ? plaetze[platz] : Platzhalter(platz));
        bytes += "\r\n";
    }
    return bytes;
}

bool BestenlisteLaden(const QString& pfad, QStringList& plaetze, Ladebericht* bericht)
{
    const Dateiinhalt inhalt = ZeilenLesen(pfad, kGespeichertePlaetze, kBestenlistenZeileMax,
                                           kBestenlistenDateiGrenze, {.LfAuchAllein = true});
    // Returns before plaetze is touched, so a failed load leaves the caller's list intact.
    if (!inhalt.Ok())
        return false;
    plaetze = BestenlisteLesen(inhalt.Bytes, std::move(plaetze));
    if (bericht)
        *bericht = {.GekuerzteZeilen = inhalt.GekuerzteZeilen, .WeitereZeilen = inhalt.WeitererText};
    return true;
}

QString LadeberichtText(const QString& pfad, const Ladebericht& bericht)
{
    QStringList teile;
    if (bericht.GekuerzteZeilen == 1)
        teile << QStringLiteral("1 Zeile war länger als %1 Zeichen und wurde gekürzt").arg(kBestenlistenZeileMax);
    else if (bericht.GekuerzteZeilen > 1)
        teile << QStringLiteral("%1 Zeilen waren länger als %2 Zeichen und wurden gekürzt")
                     .arg(bericht.GekuerzteZeilen)
                     .arg(kBestenlistenZeileMax);
    if (bericht.WeitereZeilen)
        teile << QStringLiteral("nach der 16. Zeile steht weiterer Text, den die Liste nicht aufnimmt");
    // An empty text tells the caller that nothing was left out and no message is needed.
    if (teile.isEmpty())
        return {};
    return QStringLiteral("Aus der Bestenliste „%1“ wurde nicht alles übernommen: %2. Beim nächsten Speichern "
                          "fehlt das Weggelassene in der Datei.")
        .arg(pfad, teile.join(QStringLiteral("; ")));
}

void BestenlisteSpeichern(const QString& pfad, const QStringList& plaetze)
{
    DateiSpeichern(pfad, BestenlisteSchreiben(plaetze));
}

int FremdeEintraegeEinreihen(QStringList& plaetze, const QStringList& basis, const QStringList& datei)
{
    // Entries are compared as whole texts; an entry that basis holds twice may stand in
    // the file twice, so each entry of basis accounts for one of the file's.
    QStringList bekannt = basis;
    int eingereiht = 0;
    for (qsizetype platz = 0; platz < std::min<qsizetype>(datei.size(), kGespeichertePlaetze); ++platz) {
        const QString& eintrag = datei[platz];
        // With A and B in basis and A, B, B, C in the file, the first A and B are used up, and the
        // second B and C count as foreign.
        if (bekannt.removeOne(eintrag))
            continue;
        const qint64 betrag = RangSchluessel(eintrag);
        // Entries without a positive amount are passed over, and those too low for a place are not
        // counted.
        if (betrag > 0 && EintragEinreihen(plaetze, eintrag, betrag) >= 0)
            ++eingereiht;
    }
    return eingereiht;
}

int BestenlisteAbgleichenUndSpeichern(const QString& pfad, QStringList& plaetze, const QStringList& basis)
{
    // The lock lies beside the list file; where no file can be created there (no name,
    // a write-protected folder) the save goes ahead unlocked and reports its own fault.
    std::optional<QLockFile> sperre;
    if (!pfad.isEmpty()) {
        sperre.emplace(pfad + QStringLiteral(".lock"));
        // Only a lock still held elsewhere after the wait stops the save. The lock object lives
        // until the function ends, so it is released on a throw as well.
        if (!sperre->tryLock(kSperreWartenMs) && sperre->error() == QLockFile::LockFailedError)
            throw SpeicherFehler(EinAusgabeNummer(EBUSY, QFileDevice::OpenError), pfad,
                                 QStringLiteral("ein anderes Programmfenster sie gerade speichert"), true);
    }
    // Merging works on a copy, and plaetze is replaced only after the write has succeeded; if
    // writing throws, the caller's list is unchanged.
    QStringList neu = AufSiebzehnPlaetze(plaetze);
    QStringList datei = BestenlistePlatzhalter();
    int eingereiht = 0;
    // If the file cannot be read there is nothing to merge, and the list is written as it stands.
    if (BestenlisteLaden(pfad, datei))
        eingereiht = FremdeEintraegeEinreihen(neu, basis, datei.mid(0, kGespeichertePlaetze));
    BestenlisteSpeichern(pfad, neu);
    plaetze = neu;
    return eingereiht;
}

}  // namespace quivora
