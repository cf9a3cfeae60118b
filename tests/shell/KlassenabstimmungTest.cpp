// The class vote in the game window: off, nothing changes; on (loopback only), a
// pupil's vote reaches the count and the audience joker's chart, and the reveal the
// share of the class that was right.
#include "Spielfenster.h"

#include "shell/klassenabstimmung/Abstimmungsanzeige.h"
#include "shell/klassenabstimmung/Abstimmungsdienst.h"
#include "shell/klassenabstimmung/Klassenabstimmung.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

namespace quivora::test {
namespace {

// Starts each case's program with the /J switch and reaches the vote through the running program.
// The tests drive the game by calling handlers, while a real QWebSocket plays the pupil, so what
// crosses the socket has to be waited for.
class KlassenabstimmungTest : public SpielfensterTest {
protected:
    QStringList Schalter() const override { return {QStringLiteral("/J")}; }
    Klassenabstimmung& Klasse() { return programm_->Klasse(); }
    // Dereferences the display unchecked, so call it only between Starten and Beenden; outside
    // that span Klasse().Anzeige() is null.
    const Abstimmungsanzeige::Inhalt& Anzeige() { return Klasse().Anzeige()->Stand(); }
    void Handler(void (Spiel::*handler)())
    {
        // Callers read the model and the display right after this returns, so they rely on
        // Ereignis having run the handler by then.
        Fenster().Ereignis([this, handler] { (programm_->SpielLogik().*handler)(); });
    }
};

TEST_F(KlassenabstimmungTest, ohne_abstimmung_lauscht_nichts_und_nichts_wird_gezeigt)
{
    EXPECT_FALSE(Klasse().Laeuft());
    EXPECT_EQ(Klasse().Anzeige(), nullptr);
    QAction* umschalten = Fenster().findChild<QAction*>(QStringLiteral("Abstimmung1"));
    ASSERT_NE(umschalten, nullptr);
    EXPECT_EQ(umschalten->text(), QStringLiteral("Abstimmung starten"));
    // Both handlers touch the vote when it is on; here they must get by without a display and must
    // not create one.
    Handler(&Spiel::Button_FrageClick);
    Handler(&Spiel::Click_Jo_PubMouseDown);
    EXPECT_EQ(Klasse().Anzeige(), nullptr);
}

TEST_F(KlassenabstimmungTest, publikumsjoker_zeigt_die_stimme_der_klasse)
{
    // Port 0 leaves the choice of a free port to the system, which is why the client's URL below
    // asks the service for its port.
    ASSERT_TRUE(Klasse().Starten(0, QHostAddress(QHostAddress::LocalHost)));
    EXPECT_TRUE(Klasse().Adresse().startsWith(QStringLiteral("http://127.0.0.1:")));
    ASSERT_NE(Klasse().Anzeige(), nullptr);
    EXPECT_TRUE(Klasse().Anzeige()->isVisible());
    EXPECT_GT(Anzeige().qr.breite, 0);
    EXPECT_EQ(Fenster().findChild<QAction*>(QStringLiteral("Abstimmung1"))->text(), QStringLiteral("Abstimmung beenden"));

    QWebSocket schueler;
    QJsonObject zuletzt;
    // Each message replaces the one before, so the waits below poll for a field's value and not
    // for a number of messages.
    QObject::connect(&schueler, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { zuletzt = QJsonDocument::fromJson(text.toUtf8()).object(); });
    const QString raum = Klasse().Dienst()->Raumcode();
    schueler.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/%2").arg(Klasse().Dienst()->Port()).arg(raum)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return schueler.state() == QAbstractSocket::ConnectedState; }, 5000));
    const QString geraet = QStringLiteral("ein-handy-in-reihe-drei");
    schueler.sendTextMessage(QStringLiteral(R"({"typ":"hallo","raum":"%1","geraet":"%2"})").arg(raum, geraet));

    Handler(&Spiel::Button_FrageClick);
    // A missing "frage" reads as 0, so the wait goes on until a message for question 1 has come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuletzt.value("frage").toInt() == 1; }, 5000));
    EXPECT_EQ(zuletzt.value("zeilen").toVariant().toStringList(), QStringList{Modell().Anz_FZ1.Caption});
    EXPECT_EQ(Anzeige().stimmen, 0);

    // B is the upper right field, the answer slot 3.
    schueler.sendTextMessage(
        QStringLiteral(R"({"typ":"stimme","raum":"%1","geraet":"%2","frage":1,"antwort":"B"})").arg(raum, geraet));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Anzeige().stimmen == 1; }, 5000));
    EXPECT_FALSE(Anzeige().verteilung);  // the count only, until the joker asks the class

    Handler(&Spiel::Click_Jo_PubMouseDown);
    ASSERT_TRUE(Anzeige().verteilung);
    // The chart is ordered by the letters on screen, not by slot: B is index 1, and its text is
    // that of Antwort_C, slot 3.
    EXPECT_EQ(*Anzeige().verteilung, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(zuletzt.value("antworten").toArray().at(1).toString(), Modell().Antwort_C.Caption);

    // One vote was cast, for slot 3, so the share can only be 100 or 0. The player's own pick of A
    // has no part in it.
    const bool klasseRichtig = programm_->Zustand().RichtigeAntwort == 3;
    Handler(&Spiel::Click_AMouseDown);
    Handler(&Spiel::Button_RichtigClick);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Anzeige().anteilRichtig.has_value(); }, 5000));
    EXPECT_EQ(*Anzeige().anteilRichtig, klasseRichtig ? 100 : 0);
    EXPECT_FALSE(Anzeige().verteilung);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zuletzt.value("richtig").isNull(); }, 5000));

    Klasse().Beenden();
    EXPECT_EQ(Klasse().Anzeige(), nullptr);
    // The client never closes its socket itself, so the disconnect must come from Beenden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return schueler.state() == QAbstractSocket::UnconnectedState; }, 5000));
}

TEST(Klassenabstimmung, schalter_a_mit_und_ohne_port)
{
    using P = std::optional<quint16>;
    // Slash and dash, upper and lower case all count. 99999 is above 65535, the largest quint16,
    // and so falls back to the default, while nullopt means that no such switch was given.
    const std::pair<QStringList, P> faelle[] = {
        {{}, std::nullopt},
        {{"/J", "/R"}, std::nullopt},
        {{"/A"}, kAbstimmungsport},
        {{"-a9000"}, 9000},
        {{"/A8090", "/A"}, kAbstimmungsport},  // the last one counts
        {{"/A99999"}, kAbstimmungsport},       // no port number: the default
        {{"A"}, std::nullopt},                 // one character is no switch
    };
    for (const auto& [parameter, port] : faelle)
        EXPECT_EQ(Klassenabstimmung::PortAusParametern(parameter), port) << parameter.join(' ').toStdString();
}

}  // namespace
}  // namespace quivora::test
