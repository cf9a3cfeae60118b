// The class-vote server against pupils and hostile clients, on 127.0.0.1 only. Times
// are scaled down through the server's limits; waits poll with a bound.
#include "shell/klassenabstimmung/Abstimmungsdienst.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace quivora {
namespace {

using namespace std::chrono_literals;

const QHostAddress kLoopback(QHostAddress::LocalHost);

// Holds no correct answer; that index goes to Aufdecken separately. The four answers are A to D in
// this order, so index 2 is "Venus" and letter C.
Fragenansicht Frage()
{
    return {{QStringLiteral("Welcher Planet ist der größte?")},
            {QStringLiteral("Mars"), QStringLiteral("Jupiter"), QStringLiteral("Venus"), QStringLiteral("Erde")}};
}

// One pupil's page: a WebSocket that keeps what the server sent.
struct Schueler {
    // The lambda captures this, so a Schueler has to stay where it was built; the QWebSocket
    // member already rules out copying and moving it. Text that is not a JSON object leaves letzte
    // empty but still counts in empfangen.
    explicit Schueler(QString token) : geraet(std::move(token))
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            letzte = QJsonDocument::fromJson(text.toUtf8()).object();
            ++empfangen;
        });
    }
    bool Verbinden(quint16 port, const QString& pfad)
    {
        // open() only starts the handshake. The sockets advance in the event loop, which qWaitFor
        // keeps running between its checks.
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(pfad)));
        (void)QTest::qWaitFor([&] {
            // Either state ends the wait, so a refused handshake returns false without using up
            // the five seconds.
            return socket.state() == QAbstractSocket::ConnectedState || socket.state() == QAbstractSocket::UnconnectedState;
        }, 5000);
        return socket.state() == QAbstractSocket::ConnectedState;
    }
    void Senden(const QString& raum, const QString& typ, int frage = 0, const QString& antwort = {})
    {
        // Built afresh from geraet on each call, so a test that changes geraet between two calls
        // poses as another device on the same connection.
        QJsonObject nachricht{{"typ", typ}, {"raum", raum}, {"geraet", geraet}};
        if (typ == QLatin1String("stimme")) {
            nachricht.insert("frage", frage);
            nachricht.insert("antwort", antwort);
        }
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(nachricht).toJson(QJsonDocument::Compact)));
    }
    bool Getrennt(int ms = 5000)
    {
        // A socket that was never connected counts as disconnected too, so callers first assert
        // that Verbinden succeeded. With ms 0 this is just a look at the present state.
        return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
    QString geraet;
    QWebSocket socket;
    QJsonObject letzte;
    int empfangen = 0;
};

// A raw request; returns what came back until the server closed or the wait ended.
QByteArray Roh(quint16 port, const QByteArray& anfrage)
{
    QTcpSocket socket;
    socket.connectToHost(kLoopback, port);
    // No connection gives an empty array, which then fails a check for a 200 status line.
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(anfrage);
    QByteArray antwort;
    (void)QTest::qWaitFor([&] {
        // Bytes are collected across several reads. A 200 answer is complete only once the page's
        // closing html tag is there; for another status the blank line after the headers is
        // enough.
        antwort += socket.readAll();
        return antwort.contains("\r\n\r\n") && (antwort.contains("</html>") || !antwort.startsWith("HTTP/1.1 200"));
    }, 5000);
    return antwort;
}

// GoogleTest builds a new fixture for each test, so no votes or connections carry over. Each test
// calls Starten first, as dienst is null until then. Sockets local to a test body are gone before
// dienst is destroyed.
class Server : public ::testing::Test {
protected:
    void Starten(Servergrenzen grenzen = {})
    {
        dienst = std::make_unique<Abstimmungsdienst>(grenzen);
        QString fehler;
        // Port 0 lets the system pick a free port, so runs side by side do not collide; the
        // clients ask dienst->Port() for the real one. The room code is read after the start and
        // becomes part of the WebSocket path.
        ASSERT_TRUE(dienst->Starten(kLoopback, 0, fehler)) << fehler.toStdString();
        raum = dienst->Raumcode();
        pfad = QStringLiteral("/ws/%1").arg(raum);
    }
    bool Seite()
    {
        // Used at the end of the abuse tests to show that the server still answers a normal
        // request.
        return Roh(dienst->Port(), "GET /" + raum.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
            .startsWith("HTTP/1.1 200");
    }
    std::unique_ptr<Abstimmungsdienst> dienst;
    QString raum;
    QString pfad;
};

TEST_F(Server, liefert_die_seite_nur_unter_dem_raumcode)
{
    Starten();
    const QByteArray seite = Roh(dienst->Port(), "GET /" + raum.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_TRUE(seite.startsWith("HTTP/1.1 200")) << seite.left(200).constData();
    EXPECT_TRUE(seite.contains("Content-Security-Policy: default-src 'none'"));
    EXPECT_TRUE(seite.contains("<!DOCTYPE html>"));
    // The room code is accepted in lower case as well.
    EXPECT_TRUE(Roh(dienst->Port(), "GET /" + raum.toLower().toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n")
                    .startsWith("HTTP/1.1 200"));
    // Only a 200 is ruled out here; which refusal the server picks, or whether it just closes, is
    // left open.
    for (const QByteArray& anderer : {QByteArray("/"), QByteArray("/AAAAAA"), QByteArray("/../etc/passwd")})
        EXPECT_FALSE(Roh(dienst->Port(), "GET " + anderer + " HTTP/1.1\r\nHost: x\r\n\r\n").startsWith("HTTP/1.1 200"))
            << anderer.constData();
}

TEST_F(Server, ein_schueler_stimmt_ab_und_die_zaehlung_kommt_im_spiel_an)
{
    Starten();
    Schueler schueler(QStringLiteral("schueler-eins-1234"));
    ASSERT_TRUE(schueler.Verbinden(dienst->Port(), pfad));
    schueler.Senden(raum, "hallo");
    // The greeting is answered with the current state; question number 0 means that none has been
    // asked yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return schueler.empfangen == 1; }, 5000));
    EXPECT_EQ(schueler.letzte.value("frage").toInt(), 0);

    dienst->FrageStellen(Frage());
    // The first question gets number 1, and it reaches a pupil who is already connected without a
    // new request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return schueler.letzte.value("frage").toInt() == 1; }, 5000));
    EXPECT_EQ(schueler.letzte.value("zeilen").toVariant().toStringList(), Frage().zeilen);

    schueler.Senden(raum, "stimme", 1, "B");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dienst->Stand().stimmen == 1; }, 5000));
    EXPECT_EQ(schueler.letzte.value("deine").toString(), QStringLiteral("B"));
    schueler.Senden(raum, "stimme", 1, "C");  // changed: still one vote
    // Waiting for stimmen would prove nothing, since it is already 1 from the vote for B. The
    // distribution has to move: index 2 is C.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dienst->Stand().verteilung[2] == 1; }, 5000));
    EXPECT_EQ(dienst->Stand().stimmen, 1);

    dienst->Aufdecken(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return schueler.letzte.value("richtig").toString() == "C"; }, 5000));
    // One vote, and it is for C, the revealed answer: 1 of 1 is 100 percent, both on the pupil's
    // page and in the game.
    EXPECT_EQ(schueler.letzte.value("anteil").toInt(), 100);
    EXPECT_EQ(dienst->Stand().anteilRichtig, 100);
    schueler.Senden(raum, "stimme", 1, "A");  // after the reveal: not counted
    // A vote that is ignored gives no event to wait for, so a fixed pause gives it time to arrive
    // before the unchanged count is checked.
    QTest::qWait(100);
    EXPECT_EQ(dienst->Stand().verteilung, (std::array<int, 4>{0, 0, 1, 0}));
}

TEST_F(Server, falscher_raumcode_wird_abgewiesen)
{
    Starten();
    dienst->FrageStellen(Frage());
    Schueler fremderPfad(QStringLiteral("schueler-fremd-1234"));
    // A wrong code in the path already fails at the handshake.
    EXPECT_FALSE(fremderPfad.Verbinden(dienst->Port(), QStringLiteral("/ws/AAAAAA")));

    Schueler fremderRaum(QStringLiteral("schueler-fremd-5678"));
    ASSERT_TRUE(fremderRaum.Verbinden(dienst->Port(), pfad));
    // Here the path is right and only the room inside the message is wrong. The choice between two
    // codes makes sure that the wrong one is never the real one by chance. Question 1 and answer A
    // are valid, so the room alone is the reason for the cut.
    fremderRaum.Senden(raum == "AAAAAA" ? "BBBBBB" : "AAAAAA", "stimme", 1, "A");
    EXPECT_TRUE(fremderRaum.Getrennt());
    EXPECT_EQ(dienst->Stand().stimmen, 0);
}

TEST_F(Server, tausend_verbindungsversuche_einer_adresse)
{
    Starten();
    // Ten waves of 100 make the thousand attempts.
    constexpr int kWelle = 100;
    for (int welle = 0; welle < 10; ++welle) {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < kWelle; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(kLoopback, dienst->Port());
        }
        // The kernel accepts them all; the server keeps five and closes the rest at once.
        const auto verbunden = [&] {
            int zahl = 0;
            for (const auto& s : sockets)
                zahl += s->state() == QAbstractSocket::ConnectedState;
            return zahl;
        };
        // Both sides are counted: the server's five show what it kept, and the clients' five show
        // that the other 95 have seen their connection close.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dienst->Verbindungen() == 5 && verbunden() == 5; }, 10000))
            << "Welle " << welle << ": " << dienst->Verbindungen() << " beim Server, " << verbunden() << " verbunden";
        // Destroying the sockets closes them. The next wave has to wait until the server is back
        // at 0, or leftovers would still hold some of the address's five places.
        sockets.clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dienst->Verbindungen() == 0; }, 5000));
    }
    EXPECT_TRUE(Seite());  // and the page is served as before
}

// A class of 300 devices, five behind each of 60 addresses (127.0.0.0/8 is all
// loopback), gets in with the game's own limits; the limit in all still holds beyond.
// The connections stay plain TCP, so the request time is lengthened for them.
TEST_F(Server, eine_klasse_von_dreihundert_geraeten_kommt_herein)
{
    Servergrenzen grenzen;
    grenzen.anfragefrist = 120s;
    Starten(grenzen);
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    const auto verbunden = [&] {
        return static_cast<int>(std::count_if(sockets.begin(), sockets.end(), [](const auto& s) {
            return s->state() == QAbstractSocket::ConnectedState;
        }));
    };
    // Ten addresses at a time, so that no connection waits in a full listen queue.
    const auto verbinden = [&](int vonAdresse, int adressen, int erwartet) {
        for (int a = vonAdresse; a < vonAdresse + adressen; ++a)
            for (int i = 0; i < 5; ++i) {
                sockets.push_back(std::make_unique<QTcpSocket>());
                ASSERT_TRUE(sockets.back()->bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(a + 1))));
                sockets.back()->connectToHost(kLoopback, dienst->Port());
            }
        // erwartet is the total since the start of the test and not the number of this batch,
        // because sockets keeps the earlier connections open.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dienst->Verbindungen() == erwartet && verbunden() == erwartet; }, 10000))
            << dienst->Verbindungen() << " beim Server, " << verbunden() << " verbunden, erwartet " << erwartet;
    };
    // An ASSERT inside the lambda leaves only the lambda, hence the look at HasFatalFailure. The
    // expected totals run 50, 100 and so on up to 300 at a = 50.
    for (int a = 0; a < 60 && !HasFatalFailure(); a += 10)
        verbinden(a, 10, 5 * (a + 10));

    const int gesamt = grenzen.verbindungenGesamt;
    // Goes on past the limit in all. With a limit of 400, say, the rounds a = 60, 70 and 80 expect
    // 350, 400 and again 400: the last fifty are turned away although their addresses are new.
    for (int a = 60; 5 * a < gesamt + 50 && !HasFatalFailure(); a += 10)
        verbinden(a, 10, std::min(gesamt, 5 * (a + 10)));
}

TEST_F(Server, langsame_und_stumme_verbindungen_werden_getrennt)
{
    Servergrenzen grenzen;
    grenzen.anfragefrist = 400ms;
    grenzen.ruhezeit = 400ms;
    Starten(grenzen);

    // A request sent one byte at a time never completes: cut at the end of its time.
    QTcpSocket langsam;
    langsam.connectToHost(kLoopback, dienst->Port());
    ASSERT_TRUE(langsam.waitForConnected(5000));
    // The text ends inside a header and holds no blank line, not even where it starts over, so the
    // request stays incomplete however long it is sent.
    const QByteArray anfrage = "GET /" + raum.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lang: ";
    int gesendet = 0;
    const bool getrennt = QTest::qWaitFor([&] {
        if (langsam.state() != QAbstractSocket::ConnectedState)
            return true;
        // One byte per poll, at least 50 ms apart: with 400 ms for the request, roughly eight
        // bytes get out before the cut. The inner qWait also runs the event loop that sends them.
        langsam.write(anfrage.mid(gesendet++ % anfrage.size(), 1));
        QTest::qWait(50);
        return false;
    }, 5000);
    EXPECT_TRUE(getrennt);
    // The connection is closed without an HTTP answer.
    EXPECT_FALSE(langsam.readAll().startsWith("HTTP"));

    // A WebSocket that says nothing is closed after its idle time.
    Schueler stumm(QStringLiteral("schueler-stumm-1234"));
    ASSERT_TRUE(stumm.Verbinden(dienst->Port(), pfad));
    EXPECT_TRUE(stumm.Getrennt(5000));
    EXPECT_TRUE(Seite());
}

TEST_F(Server, eine_stimmenflut_zaehlt_nichts_doppelt)
{
    Starten();
    dienst->FrageStellen(Frage());
    // One connection posing as many devices: the first foreign token ends it.
    Schueler viele(QStringLiteral("schueler-viele-0000"));
    ASSERT_TRUE(viele.Verbinden(dienst->Port(), pfad));
    for (int i = 0; i < 1000; ++i) {
        // Padded to four digits, so i = 0 gives the token from the constructor,
        // schueler-viele-0000. Its vote is the one that may count; i = 1 is the first foreign
        // token.
        viele.geraet = QStringLiteral("schueler-viele-%1").arg(i, 4, 10, QLatin1Char('0'));
        viele.Senden(raum, "stimme", 1, "A");
    }
    EXPECT_TRUE(viele.Getrennt());

    // One device voting a thousand times: counted once, and cut off for the flood.
    Schueler flut(QStringLiteral("schueler-flut-1234"));
    ASSERT_TRUE(flut.Verbinden(dienst->Port(), pfad));
    // Starts with D and then alternates with B, so each vote changes the last one. Where the cut
    // falls decides which letter stands, so the check below takes the sum of both.
    for (int i = 0; i < 1000; ++i)
        flut.Senden(raum, "stimme", 1, i % 2 ? "B" : "D");
    EXPECT_TRUE(flut.Getrennt());

    // Reconnecting with ever new tokens from one address: five devices at most.
    for (int i = 0; i < 12; ++i) {
        // Each neu closes its connection at the end of its round, so the limit on simultaneous
        // connections is not what stops the later ones; the count of devices per address is.
        Schueler neu(QStringLiteral("schueler-neu-%1-abcd").arg(i));
        ASSERT_TRUE(neu.Verbinden(dienst->Port(), pfad));
        neu.Senden(raum, "stimme", 1, "C");
        // Either an answer or a disconnect will do, since the devices beyond the limit may be
        // turned away.
        EXPECT_TRUE(QTest::qWaitFor([&] { return neu.empfangen > 0 || neu.Getrennt(0); }, 2000));
    }
    QTest::qWait(200);
    const Zaehlung stand = dienst->Stand();
    // One vote from viele and one from flut leave three places for the twelve new tokens: 1 + 1 +
    // 3 = 5.
    EXPECT_EQ(stand.stimmen, kGeraeteJeAdresse) << "A:" << stand.verteilung[0] << " B:" << stand.verteilung[1];
    EXPECT_EQ(stand.verteilung[0], 1);  // the first token of the many
    EXPECT_EQ(stand.verteilung[1] + stand.verteilung[3], 1);
}

TEST_F(Server, zehn_megabyte_werden_abgeschnitten)
{
    Starten();
    dienst->FrageStellen(Frage());
    Schueler gross(QStringLiteral("schueler-gross-1234"));
    ASSERT_TRUE(gross.Verbinden(dienst->Port(), pfad));
    gross.socket.sendTextMessage(QString(10 * 1024 * 1024, QLatin1Char('x')));
    EXPECT_TRUE(gross.Getrennt(10000));

    // The same as the body of an HTTP request: cut long before the end.
    QTcpSocket post;
    post.connectToHost(kLoopback, dienst->Port());
    ASSERT_TRUE(post.waitForConnected(5000));
    post.write("POST /" + raum.toLatin1() + " HTTP/1.1\r\nHost: x\r\nContent-Length: 10485760\r\n\r\n");
    const QByteArray block(64 * 1024, 'x');
    qint64 geschrieben = 0;
    (void)QTest::qWaitFor([&] {
        // Ends as soon as the server has closed, or once the full 10 MB have been handed over.
        if (post.state() != QAbstractSocket::ConnectedState || geschrieben >= 10 * 1024 * 1024)
            return true;
        // A new block is added only when less than one block is waiting, so the client never
        // queues as much as 128 KB and notices a close between two blocks.
        if (post.bytesToWrite() < block.size())
            geschrieben += post.write(block);
        return false;
    }, 10000);
    // Needed in addition to the loop, which also ends when all bytes were written or the time ran
    // out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return post.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(dienst->Stand().stimmen, 0);
    EXPECT_TRUE(Seite());
}

}  // namespace
}  // namespace quivora
