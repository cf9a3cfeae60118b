/*
 * Tests the rules of a class vote: who may vote, when, for which question, and what the page is
 * told about it. Each test builds its own Abstimmung, so none depends on another's votes. The
 * usual path is FrageStellen, then Abstimmen with a message and a sender address, then Stand or
 * ZustandFuer; Aufdecken ends the voting and makes the share of right answers available. Devices
 * and addresses are passed separately, since votes are kept per device but the number of devices
 * is limited per address.
 */
#include "abstimmung/Abstimmung.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace quivora {
namespace {

const QString kRaum = QStringLiteral("K7P2QX");
using Ergebnis = Abstimmung::Ergebnis;

// The default question number 1 is the one a new Abstimmung gives its first question. antwort is
// an index from 0, so 0 stands for A and 3 for D.
Nachricht Stimme(const QString& geraet, int antwort, qint64 frage = 1, const QString& raum = kRaum)
{
    Nachricht n;
    n.art = Nachrichtart::Stimme;
    n.raum = raum;
    n.geraet = geraet;
    n.frage = frage;
    n.antwort = antwort;
    return n;
}

QString Geraet(int i)
{
    return QStringLiteral("geraet-%1-abcdefghij").arg(i);
}

// The question line holds markup, which the test of the page's state expects back unchanged, as
// plain text.
Fragenansicht Frage()
{
    return {{QStringLiteral("Wie heißt die Hauptstadt <b>Frankreichs</b>?")},
            {QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Nizza"), QStringLiteral("Lille")}};
}

TEST(Abstimmung, eine_stimme_je_geraet_und_frage)
{
    Abstimmung abstimmung(kRaum);
    abstimmung.FrageStellen(Frage());
    EXPECT_EQ(abstimmung.Abstimmen(Stimme(Geraet(1), 0), QStringLiteral("10.0.0.1")), Ergebnis::Gezaehlt);
    EXPECT_EQ(abstimmung.Abstimmen(Stimme(Geraet(2), 1), QStringLiteral("10.0.0.2")), Ergebnis::Gezaehlt);
    // The same device again: its vote moves, nothing is counted twice.
    EXPECT_EQ(abstimmung.Abstimmen(Stimme(Geraet(1), 1), QStringLiteral("10.0.0.1")), Ergebnis::Geaendert);
    // Repeating the same answer gives Geaendert too: the result does not tell a moved vote from a
    // repeated one.
    EXPECT_EQ(abstimmung.Abstimmen(Stimme(Geraet(1), 1), QStringLiteral("10.0.0.1")), Ergebnis::Geaendert);
    Zaehlung stand = abstimmung.Stand();
    EXPECT_EQ(stand.stimmen, 2);
    EXPECT_EQ(stand.verteilung, (std::array<int, 4>{0, 2, 0, 0}));
    EXPECT_FALSE(stand.anteilRichtig);

    // The next question starts from nothing, and the old number is refused.
    abstimmung.FrageStellen(Frage());
    EXPECT_EQ(abstimmung.Stand().stimmen, 0);
    // The second FrageStellen raised the number from 1 to 2, so the last argument of Stimme
    // decides here: 1 is refused, 2 is counted.
    EXPECT_EQ(abstimmung.Abstimmen(Stimme(Geraet(1), 0, 1), QStringLiteral("10.0.0.1")), Ergebnis::FalscheFrage);
    EXPECT_EQ(abstimmung.Abstimmen(Stimme(Geraet(1), 0, 2), QStringLiteral("10.0.0.1")), Ergebnis::Gezaehlt);
}

TEST(Abstimmung, weist_stimmen_ausserhalb_der_regeln_ab)
{
    struct Fall {
        const char* name;
        std::function<void(Abstimmung&)> vorher;
        Nachricht stimme;
        Ergebnis erwartet;
    };
    const Fall faelle[] = {
        {"vor der ersten Frage", [](Abstimmung&) {}, Stimme(Geraet(1), 0, 0), Ergebnis::Geschlossen},
        {"falscher Raum", [](Abstimmung& a) { a.FrageStellen(Frage()); },
         Stimme(Geraet(1), 0, 1, QStringLiteral("AAAAAA")), Ergebnis::FalscherRaum},
        {"nach der Auflösung", [](Abstimmung& a) { a.FrageStellen(Frage()); a.Aufdecken(0); },
         Stimme(Geraet(1), 0), Ergebnis::Geschlossen},
        {"nach dem Spielende", [](Abstimmung& a) { a.FrageStellen(Frage()); a.Schliessen(); },
         Stimme(Geraet(1), 0), Ergebnis::Geschlossen},
        {"künftige Frage", [](Abstimmung& a) { a.FrageStellen(Frage()); }, Stimme(Geraet(1), 0, 2),
         Ergebnis::FalscheFrage},
        {"vom 50:50-Joker entfernt",
         [](Abstimmung& a) { a.FrageStellen(Frage()); a.AntwortenEntfernen({false, true, false, true}); },
         Stimme(Geraet(1), 3), Ergebnis::Entfernt},
        {"sechstes Gerät einer Adresse",
         [](Abstimmung& a) {
             a.FrageStellen(Frage());
             // Fills the address up to its limit. The vote under test comes from the same address,
             // and device 99 is not among those counted here, so it is one too many.
             for (int i = 0; i < kGeraeteJeAdresse; ++i)
                 a.Abstimmen(Stimme(Geraet(i), 0), QStringLiteral("10.0.0.9"));
         },
         Stimme(Geraet(99), 0), Ergebnis::ZuVieleGeraete},
    };
    for (const Fall& fall : faelle) {
        Abstimmung abstimmung(kRaum);
        fall.vorher(abstimmung);
        // Taken after the preparation has run, since that may cast votes itself; a refused vote
        // must leave this count as it was.
        const int vorher = abstimmung.Stand().stimmen;
        EXPECT_EQ(abstimmung.Abstimmen(fall.stimme, QStringLiteral("10.0.0.9")), fall.erwartet) << fall.name;
        EXPECT_EQ(abstimmung.Stand().stimmen, vorher) << fall.name;
    }
}

TEST(Abstimmung, fuenfzig_fuenfzig_verwirft_stimmen_fuer_entfernte_antworten)
{
    Abstimmung abstimmung(kRaum);
    abstimmung.FrageStellen(Frage());
    abstimmung.Abstimmen(Stimme(Geraet(1), 1), QStringLiteral("10.0.0.1"));
    abstimmung.Abstimmen(Stimme(Geraet(2), 0), QStringLiteral("10.0.0.2"));
    abstimmung.AntwortenEntfernen({false, true, false, true});
    // The flags at 1 and 3 remove B and D: the vote for B is gone, the one for A stays.
    EXPECT_EQ(abstimmung.Stand().verteilung, (std::array<int, 4>{1, 0, 0, 0}));
    // The device whose answer went away votes anew, and counts once.
    EXPECT_EQ(abstimmung.Abstimmen(Stimme(Geraet(1), 2), QStringLiteral("10.0.0.1")), Ergebnis::Gezaehlt);
    EXPECT_EQ(abstimmung.Stand().verteilung, (std::array<int, 4>{1, 0, 1, 0}));
}

TEST(Abstimmung, anteil_richtig_nach_der_aufloesung)
{
    Abstimmung abstimmung(kRaum);
    abstimmung.FrageStellen(Frage());
    // The devices have different addresses, so the limit per address does not come into play.
    // Devices 0 to 10 choose C, the other 7 choose A.
    for (int i = 0; i < 18; ++i)
        abstimmung.Abstimmen(Stimme(Geraet(i), i < 11 ? 2 : 0), QStringLiteral("10.0.1.%1").arg(i));
    EXPECT_FALSE(abstimmung.Stand().anteilRichtig);  // not before the reveal
    abstimmung.Aufdecken(2);
    // ASSERT ends the test here if there is no value, because the next line dereferences the
    // optional.
    ASSERT_TRUE(abstimmung.Stand().anteilRichtig);
    EXPECT_EQ(*abstimmung.Stand().anteilRichtig, 61);  // 11 of 18
    EXPECT_EQ(RichtigText(61), QStringLiteral("61 % der Klasse lagen richtig"));

    Abstimmung leer(kRaum);
    leer.FrageStellen(Frage());
    leer.Aufdecken(2);
    EXPECT_FALSE(leer.Stand().anteilRichtig);  // nobody voted: no line
}

TEST(Abstimmung, zustand_fuer_die_seite_traegt_texte_als_text)
{
    Abstimmung abstimmung(kRaum);
    abstimmung.FrageStellen(Frage());
    abstimmung.Abstimmen(Stimme(Geraet(1), 1), QStringLiteral("10.0.0.1"));
    const QJsonObject zustand = QJsonDocument::fromJson(abstimmung.ZustandFuer(Geraet(1))).object();
    EXPECT_EQ(zustand.value(QStringLiteral("frage")).toInt(), 1);
    EXPECT_TRUE(zustand.value(QStringLiteral("offen")).toBool());
    EXPECT_EQ(zustand.value(QStringLiteral("zeilen")).toArray().at(0).toString(), Frage().zeilen.at(0));
    EXPECT_EQ(zustand.value(QStringLiteral("antworten")).toArray().at(3).toString(), QStringLiteral("Lille"));
    EXPECT_EQ(zustand.value(QStringLiteral("deine")).toString(), QStringLiteral("B"));
    EXPECT_TRUE(zustand.value(QStringLiteral("richtig")).isNull());  // not told before the reveal
    // Device 2 has not voted, so its own answer is null although the room has a vote: the state is
    // made for one device at a time.
    EXPECT_TRUE(QJsonDocument::fromJson(abstimmung.ZustandFuer(Geraet(2))).object().value(QStringLiteral("deine")).isNull());

    abstimmung.Aufdecken(0);
    const QJsonObject danach = QJsonDocument::fromJson(abstimmung.ZustandFuer(Geraet(1))).object();
    EXPECT_EQ(danach.value(QStringLiteral("richtig")).toString(), QStringLiteral("A"));
    // The only vote was for B and the right answer is A, so the share is 0 of 1.
    EXPECT_EQ(danach.value(QStringLiteral("anteil")).toInt(), 0);
}

TEST(Abstimmung, texte_und_prozente)
{
    EXPECT_EQ(StimmenText(23), QStringLiteral("23 Stimmen"));
    EXPECT_EQ(StimmenText(1), QStringLiteral("1 Stimme"));
    EXPECT_EQ(StimmenText(0), QStringLiteral("0 Stimmen"));
    // Three equal votes are 33.3 % each and would round to 99 in sum; the expected values reach
    // 100 by giving the extra point to the first. 2 of 3 is 66.7 %, hence 67. Without votes all
    // four shares are 0.
    const std::pair<std::array<int, 4>, std::array<int, 4>> faelle[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 1, 1, 0}, {34, 33, 33, 0}},
        {{2, 1, 0, 0}, {67, 33, 0, 0}},
        {{0, 0, 0, 7}, {0, 0, 0, 100}},
    };
    for (const auto& [stimmen, erwartet] : faelle)
        EXPECT_EQ(Prozente(stimmen), erwartet);
}

}  // namespace
}  // namespace quivora
