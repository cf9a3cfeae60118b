// Load on the class-vote server over loopback: for each class size given, that many
// WebSocket pupils join and vote on ten questions; measured is the time from a vote's
// sending to the count arriving on the caller's (the game's) thread, and how late the
// caller's own 40 ms ticks come meanwhile (the game's animation timer). Bounded: at
// most 1000 pupils, 30 seconds per question. Loopback only; one address stands for
// all pupils here, so the per-address limits are raised to the class size.
#include "shell/klassenabstimmung/Abstimmungsdienst.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace quivora;

namespace {

double Perzentil(std::vector<double> werte, double p)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    return werte[std::min(werte.size() - 1, static_cast<size_t>(p * (werte.size() - 1) + 0.5))];
}

bool WartenBis(const std::function<bool()>& bedingung, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void Klasse(int groesse)
{
    Servergrenzen grenzen;
    grenzen.verbindungenJeAdresse = groesse;
    grenzen.verbindungenGesamt = groesse;
    grenzen.geraeteJeAdresse = groesse;
    Abstimmungsdienst dienst(grenzen);
    QString fehler;
    if (!dienst.Starten(QHostAddress(QHostAddress::LocalHost), 0, fehler)) {
        std::printf("Start fehlgeschlagen: %s\n", qPrintable(fehler));
        return;
    }
    const QString raum = dienst.Raumcode();
    std::vector<std::unique_ptr<QWebSocket>> schueler;
    for (int i = 0; i < groesse; ++i) {
        schueler.push_back(std::make_unique<QWebSocket>());
        schueler.back()->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/%2").arg(dienst.Port()).arg(raum)));
    }
    if (!WartenBis([&] { return dienst.Teilnehmer() == groesse; }, 30000)) {
        std::printf("%d Schüler: nur %d verbunden\n", groesse, dienst.Teilnehmer());
        return;
    }

    // The game's tick: how late each 40 ms tick comes while the class votes.
    std::vector<double> verspaetung;
    QElapsedTimer tickuhr;
    tickuhr.start();
    qint64 letzter = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(40);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 jetzt = tickuhr.nsecsElapsed();
        if (letzter > 0)
            verspaetung.push_back((jetzt - letzter) / 1e6 - 40);
        letzter = jetzt;
    });
    tick.start();

    std::vector<double> latenz;
    QElapsedTimer uhr;
    uhr.start();
    std::vector<qint64> gesendet;
    QObject::connect(&dienst, &Abstimmungsdienst::zaehlungGeaendert, [&] {
        const int n = dienst.Stand().stimmen;
        if (n >= 1 && n <= static_cast<int>(gesendet.size()))
            latenz.push_back((uhr.nsecsElapsed() - gesendet[static_cast<size_t>(n - 1)]) / 1e6);
    });
    for (int frage = 1; frage <= 10; ++frage) {
        dienst.FrageStellen({{QStringLiteral("Frage %1").arg(frage)}, {"a", "b", "c", "d"}});
        if (!WartenBis([&] { return dienst.Stand().frage == frage; }, 5000))
            break;
        gesendet.clear();
        for (int i = 0; i < groesse; ++i) {
            const QString geraet = QStringLiteral("schueler-%1-abcdefgh").arg(i);
            gesendet.push_back(uhr.nsecsElapsed());
            schueler[static_cast<size_t>(i)]->sendTextMessage(
                QStringLiteral(R"({"typ":"stimme","raum":"%1","geraet":"%2","frage":%3,"antwort":"%4"})")
                    .arg(raum, geraet)
                    .arg(frage)
                    .arg(QChar(u'A' + i % 4)));
            QCoreApplication::processEvents();
        }
        if (!WartenBis([&] { return dienst.Stand().stimmen == groesse; }, 30000))
            std::printf("Frage %d: nur %d von %d Stimmen\n", frage, dienst.Stand().stimmen, groesse);
        dienst.Aufdecken(0);
    }
    tick.stop();
    std::printf("%4d Schüler: Stimme bis Zählung im Spiel  Median %.1f ms  p99 %.1f ms  (%zu Messungen); "
                "40-ms-Takt verspätet  Median %.1f ms  p99 %.1f ms  max %.1f ms\n",
                groesse, Perzentil(latenz, 0.5), Perzentil(latenz, 0.99), latenz.size(), Perzentil(verspaetung, 0.5),
                Perzentil(verspaetung, 0.99),
                verspaetung.empty() ? 0.0 : *std::max_element(verspaetung.begin(), verspaetung.end()));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    QList<int> groessen;
    for (int i = 1; i < argc; ++i)
        groessen << std::clamp(QString::fromLocal8Bit(argv[i]).toInt(), 1, 1000);
    if (groessen.isEmpty())
        groessen = {40, 300};
    for (int groesse : groessen)
        Klasse(groesse);
    return 0;
}
