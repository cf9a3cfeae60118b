/*
 * Simulates a class of pupils with one WebSocket each, all driven by one event loop. A connected
 * socket greets; a state it receives may trigger a vote on a newly opened question, whose sending
 * time goes to standard output for the measuring process to read. Failures are counted in fehler,
 * and when the last pupil has ended the loop exits with 0 or 1. A QCoreApplication must exist
 * before the call, since the function runs its loop.
 */
#include "Schueler.h"

#include "Messung.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebSocket>

#include <cstdio>
#include <memory>
#include <vector>

namespace quivora::bench {

namespace {

struct Schueler {
    std::unique_ptr<QWebSocket> socket;
    QString geraet;
    int gestimmt = 0;  // the last question voted on
    // Set by beenden, since both the error and the disconnected handler may end the same pupil,
    // who must count once.
    bool beendet = false;
};

}  // namespace

int SchuelerAusfuehren(const QUrl& adresse, int anzahl, int streuungMs, int fristSekunden)
{
    // The bench loads no machine but this one.
    if (adresse.scheme() != QLatin1String("ws") || !QHostAddress(adresse.host()).isLoopback()) {
        std::printf("f nur eine Loopback-Adresse (ws://127.0.0.1:…) ist erlaubt, nicht %s\n",
                    qPrintable(adresse.toString()));
        return 2;
    }
    const QString raum = adresse.path().section(QLatin1Char('/'), -1);
    DateienFreigeben(static_cast<rlim_t>(anzahl) + 64);

    // Sized once and never grown: the handlers keep references to the elements, which a
    // reallocation would invalidate.
    std::vector<Schueler> klasse(static_cast<size_t>(anzahl));
    int beendet = 0;
    int fehler = 0;
    const auto beenden = [&](Schueler& s) {
        if (s.beendet)
            return;
        s.beendet = true;
        if (++beendet == anzahl)
            QCoreApplication::exit(fehler == 0 ? 0 : 1);
    };
    const auto abstimmen = [&raum](Schueler& s, int frage) {
        // The random wait may outlast the connection.
        if (s.socket->state() != QAbstractSocket::ConnectedState)
            return;
        const auto antwort = QChar(u'A' + static_cast<char16_t>(QRandomGenerator::global()->bounded(4)));
        const QString text = QStringLiteral(R"({"typ":"stimme","raum":"%1","geraet":"%2","frage":%3,"antwort":"%4"})")
                                 .arg(raum, s.geraet)
                                 .arg(frage)
                                 .arg(antwort);
        // Taken before the send, so the latency measured includes the sending itself.
        const std::int64_t gesendet = Jetzt();
        s.socket->sendTextMessage(text);
        s.socket->flush();
        std::printf("s %d %lld\n", frage, static_cast<long long>(gesendet));
    };

    for (int i = 0; i < anzahl; ++i) {
        Schueler& s = klasse[static_cast<size_t>(i)];
        s.socket = std::make_unique<QWebSocket>();
        // Padded to four digits, as in bank-schueler-0007: 18 characters, above the minimum of 16
        // for a token.
        s.geraet = QStringLiteral("bank-schueler-%1").arg(i, 4, 10, QLatin1Char('0'));
        QWebSocket* socket = s.socket.get();
        QObject::connect(socket, &QWebSocket::connected, [&s, &raum] {
            s.socket->sendTextMessage(
                QStringLiteral(R"({"typ":"hallo","raum":"%1","geraet":"%2"})").arg(raum, s.geraet));
        });
        QObject::connect(socket, &QWebSocket::textMessageReceived, [&s, &abstimmen, streuungMs](const QString& text) {
            const QJsonObject zustand = QJsonDocument::fromJson(text.toUtf8()).object();
            const int frage = zustand.value(QLatin1String("frage")).toInt();
            if (!zustand.value(QLatin1String("offen")).toBool() || frage <= s.gestimmt)
                return;
            // Noted before the wait, so further states of the same question start no second vote.
            s.gestimmt = frage;
            // bounded excludes its limit, hence the + 1: 200 allows waits of 0 to 200 ms. With the
            // socket as its context, the timer does not fire once the socket is destroyed.
            if (streuungMs <= 0)
                abstimmen(s, frage);
            else
                QTimer::singleShot(QRandomGenerator::global()->bounded(streuungMs + 1), s.socket.get(),
                                   [&s, &abstimmen, frage] { abstimmen(s, frage); });
        });
        QObject::connect(socket, &QWebSocket::disconnected, [&s, &beenden, &fehler] {
            // Closed by the game for breaking a rule: the bench's pupils must not.
            if (s.socket->closeCode() == QWebSocketProtocol::CloseCodePolicyViolated) {
                ++fehler;
                std::printf("f vom Spiel abgewiesen\n");
            }
            beenden(s);
        });
        // Qt 6.4 names the signal error().
        QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
                         [&s, &beenden, &fehler](QAbstractSocket::SocketError) {
            // The game closing the connection at its end is no fault.
            if (s.socket->error() != QAbstractSocket::RemoteHostClosedError) {
                ++fehler;
                std::printf("f %s\n", qPrintable(s.socket->errorString()));
            }
            // A connection that was never established may end without disconnected, so the pupil
            // is ended here too.
            if (s.socket->state() == QAbstractSocket::UnconnectedState)
                beenden(s);
        });
        socket->open(adresse);
    }

    // Bounded even when the game side dies without closing anything.
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, [] {
        std::printf("f Frist abgelaufen\n");
        QCoreApplication::exit(1);
    });
    frist.start(std::chrono::seconds(fristSekunden));

    const int ergebnis = QCoreApplication::exec();
    // Destroys the sockets while the counters and lambdas their handlers refer to still exist;
    // klasse is declared before them and would otherwise outlive them.
    klasse.clear();
    const Verbrauch verbrauch = VerbrauchBisher();
    std::printf("r %.3f %ld\n", verbrauch.cpuSekunden, verbrauch.spitzeKilobyte);
    std::fflush(stdout);
    return ergebnis;
}

}  // namespace quivora::bench
