// Reads arbitrary bytes as a pupil's message, and counts every message read as a vote.
// Checked: nothing longer than the limit is read, whatever is read has the fixed shape
// (room code form, answer A to D, question number positive), and counting never lets a
// device count twice nor the total drift from the distribution.
#include "abstimmung/Abstimmung.h"
#include "abstimmung/Nachricht.h"

#include "fuzz/FuzzHilfen.h"

#include <numeric>

using namespace quivora;
using fuzz::Pruefen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const std::optional<Nachricht> nachricht = NachrichtLesen(bytes);
    if (!nachricht)
        return 0;
    Pruefen(bytes.size() <= kNachrichtMax, "nur Nachrichten bis zur Grenze werden gelesen");
    Pruefen(RaumcodeForm(nachricht->raum), "der Raumcode hat seine Form");
    Pruefen(!nachricht->geraet.isEmpty() && nachricht->geraet.size() <= kGeraetMax, "das Gerät hat seine Form");
    if (nachricht->art == Nachrichtart::Hallo)
        return 0;
    Pruefen(nachricht->antwort >= 0 && nachricht->antwort <= 3, "die Antwort ist A bis D");
    Pruefen(nachricht->frage >= 1, "die Fragennummer ist positiv");

    // The same vote, once in its own room and once in another, twice each.
    for (const QString& raum : {nachricht->raum, QStringLiteral("ZZZZZZ")}) {
        Abstimmung abstimmung(raum);
        abstimmung.FrageStellen({});
        for (int mal = 0; mal < 2; ++mal)
            abstimmung.Abstimmen(*nachricht, QStringLiteral("127.0.0.1"));
        const Zaehlung stand = abstimmung.Stand();
        Pruefen(stand.stimmen <= 1, "ein Gerät zählt einmal");
        Pruefen(std::accumulate(stand.verteilung.begin(), stand.verteilung.end(), 0) == stand.stimmen,
                "die Verteilung ergibt die Zahl der Stimmen");
        Pruefen(stand.stimmen == 0 || (raum == nachricht->raum && nachricht->frage == 1),
                "gezählt wird nur im eigenen Raum und zur offenen Frage");
    }
    return 0;
}
