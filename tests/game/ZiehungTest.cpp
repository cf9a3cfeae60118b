// Drawing a question: the candidate rule, the shuffle, the texts and the title.
#include "hilfen/SpielUmgebung.h"
#include "hilfen/Testfragen.h"

#include <gtest/gtest.h>

#include <map>

namespace quivora {
namespace {

using test::SpielUmgebung;

// Slots: 1 only at 0 €, 2 from 0 to 1 000 €, 3 from 100 to 500 €, 4 from 1 000 to
// 500 000 €, 5 only at 500 000 €, 6 disabled, 7 fits 0 to 1 000 € but is used.
void Gemischt(SpielUmgebung& u)
{
    // The reset puts the game back at step 0 with 0 €; tests that need another amount set the step
    // afterwards.
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}, {0, 1000}, {100, 500}, {1000, 500000}, {500000, 500000},
                                        {kMinGesperrt, 0}, {0, 1000}});
    // Slot 7 has the same range as slot 2, so only this mark can keep it out of the candidates.
    u.bestand.Slot(7).Benutzt = true;
}

struct ZiehungsFall {
    // Index into kGewinnbetraege, where 0 stands for 0 € before the first win.
    int stufe;
    // Slot numbers in rising order, the order in which the table is searched.
    std::vector<int> kandidaten;
};

class Kandidatenregel : public ::testing::TestWithParam<ZiehungsFall> {};

TEST_P(Kandidatenregel, NimmtUnbenutzteFragenDerenBereichDenBetragEnthaelt)
{
    SpielUmgebung u;
    Gemischt(u);
    u.zustand.Gewinnstufe = static_cast<quint8>(GetParam().stufe);
    // Only the choice of the candidate is fixed; the draws for the shuffle that follow are not
    // scripted.
    u.zufall.Werte = {0};
    u.spiel.FrageWaehlen();

    EXPECT_EQ(u.zustand.AktuellerGewinn, kGewinnbetraege[static_cast<size_t>(GetParam().stufe)]);
    std::vector<int> kandidaten;
    // The candidate list counts from 1, so index 0 is left out.
    for (int k = 1; k <= u.bestand.KandidatenZahl; ++k)
        kandidaten.push_back(u.bestand.Kandidaten[static_cast<size_t>(k)].Nummer);
    EXPECT_EQ(kandidaten, GetParam().kandidaten);
    // Counted before the draw marks its question: slots 1 to 5.
    EXPECT_EQ(u.bestand.UnbenutzteFragen, 5);
    // The first candidate was drawn and is used now.
    EXPECT_EQ(u.bestand.AktuelleFrage.Nummer, GetParam().kandidaten.front());
    EXPECT_TRUE(u.bestand.Slot(GetParam().kandidaten.front()).Benutzt);
}

// Both ends of a range belong to it: step 5 is 1 000 €, which is the top of slot 2 and the bottom
// of slot 4, so both are candidates. At step 10, 32 000 €, slot 4 alone fits.
INSTANTIATE_TEST_SUITE_P(Ziehung, Kandidatenregel,
                         ::testing::Values(ZiehungsFall{0, {1, 2}}, ZiehungsFall{1, {2, 3}}, ZiehungsFall{4, {2, 3}},
                                           ZiehungsFall{5, {2, 4}}, ZiehungsFall{10, {4}},
                                           ZiehungsFall{14, {4, 5}}));

TEST(Ziehung, ZiehtGleichverteiltUnterDenKandidaten)
{
    SpielUmgebung u;
    Gemischt(u);
    std::map<int, int> gezogen;
    for (int i = 0; i < 3000; ++i) {
        // Frees slots 1 to 5 before each draw, because a drawn question is marked as used. Slot 7
        // stays used.
        for (int n = 1; n <= 5; ++n)
            u.bestand.Slot(n).Benutzt = false;
        u.zustand.Gewinnstufe = 5;
        u.spiel.FrageWaehlen();
        ++gezogen[u.bestand.AktuelleFrage.Nummer];
    }
    EXPECT_EQ(gezogen.size(), 2u);
    // Two candidates share 3000 draws, so 1500 each are expected. The standard deviation is about
    // 27, which makes a chance miss of 150 very unlikely.
    EXPECT_NEAR(gezogen[2], 1500, 150);
    EXPECT_NEAR(gezogen[4], 1500, 150);
}

TEST(Ziehung, MischtNachDenGezogenenZahlen)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}});
    // Candidate 1, then answers 3, 3 (taken, drawn again) 1, 4, 2.
    u.zufall.Werte = {0, 2, 2, 0, 3, 1};
    u.spiel.FrageWaehlen();
    // The answers fill A to D in the order drawn, without their markers. Answer 1, the right one,
    // lands second, so the right slot is 2.
    EXPECT_EQ(u.SichtbareAntworten(), (QStringList{"F1-3", "R1", "F1-4", "F1-2"}));
    EXPECT_EQ(u.zustand.RichtigeAntwort, 2);
    // The table keeps its order and markers.
    EXPECT_EQ(u.bestand.Slot(1).Antwort[1], QStringLiteral("1R1"));
    // All six numbers were used: one for the question, four for the answers and one for the
    // repeat. The last answer is drawn too, although just one is left.
    EXPECT_TRUE(u.zufall.Werte.empty());
}

TEST(Ziehung, JedeReihenfolgeIstGleichWahrscheinlich)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}});
    std::map<QString, int> reihenfolgen;
    // Five entries, so that slots 1 to 4 can be used as indexes; entry 0 stays unused.
    std::array<int, 5> richtigImSlot{};
    for (int i = 0; i < 12000; ++i) {
        // The only question has to be freed each round, or the second draw would find none.
        u.bestand.Slot(1).Benutzt = false;
        u.spiel.FrageWaehlen();
        const QStringList texte = u.SichtbareAntworten();
        ++reihenfolgen[texte.join(u'|')];
        ++richtigImSlot[static_cast<size_t>(u.zustand.RichtigeAntwort)];
        ASSERT_EQ(texte[u.zustand.RichtigeAntwort - 1], test::RichtigerText(1));
    }
    // Four answers have 4 · 3 · 2 · 1 = 24 orders, so 12000 rounds give about 500 for each order
    // and 3000 for each slot of the right answer.
    EXPECT_EQ(reihenfolgen.size(), 24u);
    for (const auto& [reihenfolge, anzahl] : reihenfolgen)
        EXPECT_NEAR(anzahl, 500, 110) << reihenfolge.toStdString();
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_NEAR(richtigImSlot[static_cast<size_t>(slot)], 3000, 200);
}

TEST(Ziehung, EinzigePassendeFrageWirdGenauEinmalGezogen)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    // The second question is unused but needs 100 €, so at 0 € it does not count as a candidate.
    test::TestfragenFuellen(u.bestand, {{0, 0}, {100, 100}});
    u.spiel.FrageWaehlen();
    EXPECT_EQ(u.bestand.AktuelleFrage.Nummer, 1);
    const QStringList vorher = u.SichtbareAntworten();
    // A copy, so that a change made by the failed draw would show in the comparison.
    const Frage frageVorher = u.bestand.AktuelleFrage;
    const int richtigVorher = u.zustand.RichtigeAntwort;

    // Question 1 is used by now and question 2 does not fit, so this draw ends in the message.
    u.spiel.FrageWaehlen();
    EXPECT_EQ(u.dialoge.Texte(),
              QStringList{"Keine passenden Fragen mehr.\nBitte das Programm beenden und neu starten!"});
    EXPECT_FALSE(u.form.Button_Frage.Visible || u.form.Button_Richtig.Visible || u.form.AutorZeile.Visible);
    // The money held can still be taken.
    EXPECT_TRUE(u.form.Button_aufhoeren.Visible);
    // Labels, the current question and the right slot stay; the title is refreshed.
    EXPECT_EQ(u.SichtbareAntworten(), vorher);
    EXPECT_EQ(u.bestand.AktuelleFrage, frageVorher);
    EXPECT_EQ(u.zustand.RichtigeAntwort, richtigVorher);
    EXPECT_EQ(u.form.Titelzeile.Caption, QStringLiteral("Testthema"));
}

TEST(Ziehung, TitelZeigtDieUnbenutztenFragenMitDerGezogenen)
{
    SpielUmgebung u({"/R"});
    // Without this call /R would have no effect on the title.
    u.spiel.ParameterAuswerten();
    Gemischt(u);
    // Set after the filling, which brings a topic of its own.
    u.bestand.Thema = QStringLiteral("Erdkunde");
    u.spiel.FrageWaehlen();
    EXPECT_EQ(u.form.Titelzeile.Caption, QStringLiteral("Erdkunde, 5 Fragen"));
    // The count is taken before the drawn question is marked, so it includes that question: 5 at
    // the first draw, then 4. The disabled and the used slot are left out both times.
    u.spiel.FrageWaehlen();
    EXPECT_EQ(u.form.Titelzeile.Caption, QStringLiteral("Erdkunde, 4 Fragen"));

    // One question left: the singular.
    SpielUmgebung eine({"/R"});
    eine.spiel.ParameterAuswerten();
    eine.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(eine.bestand, {{0, 0}}, QStringLiteral("Erdkunde"));
    eine.spiel.FrageWaehlen();
    EXPECT_EQ(eine.form.Titelzeile.Caption, QStringLiteral("Erdkunde, 1 Frage"));
}

struct TextFall {
    // The three lines of the question as stored, and the single text expected on the first label.
    QString fz1, fz2, fz3, erwartet;
};

class Fragetext : public ::testing::TestWithParam<TextFall> {};

TEST_P(Fragetext, WirdVerbundenUndAnDenEndenBereinigt)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}});
    u.bestand.Slot(1).FZ1 = GetParam().fz1;
    u.bestand.Slot(1).FZ2 = GetParam().fz2;
    u.bestand.Slot(1).FZ3 = GetParam().fz3;
    u.spiel.FrageWaehlen();
    EXPECT_EQ(u.form.Anz_FZ1.Caption, GetParam().erwartet);
    // The whole text goes to the first label, and the other two are emptied.
    EXPECT_TRUE(u.form.Anz_FZ2.Caption.isEmpty());
    EXPECT_TRUE(u.form.Anz_FZ3.Caption.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ziehung, Fragetext,
    ::testing::Values(TextFall{"  Wie heißt", "", "die Hauptstadt?  ", "Wie heißt\r\n\r\ndie Hauptstadt?"},
                      TextFall{"", "", "", ""}, TextFall{"   ", "  ", " ", ""},
                      TextFall{"", "  Mitte", "", "Mitte"}, TextFall{"", "", "  Ende", "Ende"},
                      // A blank before a removed line break stays.
                      TextFall{"Eins ", "", "", "Eins "}, TextFall{"Eins", "Zwei ", "  ", "Eins\r\nZwei "},
                      // Joined text is cut at 255 characters, from the end of line 3.
                      TextFall{QString(120, u'a'), QString(120, u'b'), QString(120, u'c'),
                               QString(120, u'a') + "\r\n" + QString(120, u'b') + "\r\n" + QString(11, u'c')}));

TEST(Ziehung, AntwortenWerdenGekuerztUndBereinigt)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}});
    // A reference into the table, so the changes reach the question that is drawn.
    Frage& f = u.bestand.Slot(1);
    // The first character is the marker and not part of the text. Unlike in the question text, the
    // blank before the trailing line break goes as well.
    f.Antwort[1] = QStringLiteral("1  Rhein \r\n");
    // 250 characters after the marker are cut to 200.
    f.Antwort[2] = "0" + QString(250, u'x');
    f.Antwort[3] = QStringLiteral("0zwei\r\nZeilen");
    f.Antwort[4] = QStringLiteral("0");
    // A strike-through left from earlier must be gone once a new question is shown.
    u.form.Antwort_C.Font.Durchgestrichen = true;
    // Takes candidate 1 and then answers 1 to 4 in turn, so each text stays in its own slot.
    u.zufall.Werte = {0, 0, 1, 2, 3};
    u.spiel.FrageWaehlen();
    EXPECT_EQ(u.SichtbareAntworten(), (QStringList{"Rhein", QString(200, u'x'), "zwei\r\nZeilen", ""}));
    // The current question holds the cleaned text without the marker.
    EXPECT_EQ(u.bestand.AktuelleFrage.Antwort[1], QStringLiteral("Rhein"));
    EXPECT_FALSE(u.form.Antwort_C.Font.Durchgestrichen);
}

TEST(Ziehung, RichtigeAntwortOhneOderMitMehrerenMarken)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}, {0, 0}});
    for (int i = 1; i <= 4; ++i) {
        u.bestand.Slot(1).Antwort[static_cast<size_t>(i)] = "0a" + QString::number(i);
        u.bestand.Slot(2).Antwort[static_cast<size_t>(i)] = (i == 2 || i == 3 ? "1b" : "0b") + QString::number(i);
    }
    // A value set beforehand shows whether the draw touches it.
    u.zustand.RichtigeAntwort = 3;
    u.zufall.Werte = {0, 0, 1, 2, 3};
    u.spiel.FrageWaehlen();  // none marked right: the previous value stays
    EXPECT_EQ(u.zustand.RichtigeAntwort, 3);
    // The first 0 now means question 2, because question 1 is used and no longer a candidate.
    u.zufall.Werte = {0, 2, 1, 0, 3};
    u.spiel.FrageWaehlen();  // answers 3 and 2 land in slots 1 and 2: the later slot counts
    EXPECT_EQ(u.zustand.RichtigeAntwort, 2);
}

TEST(Ziehung, NieGefuellterPlatzKannErsteFrageSein)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    u.bestand.Fragenzahl = 1;  // slot 1 as at program start: range 0 to 0, no answers
    u.zustand.RichtigeAntwort = 4;
    u.spiel.FrageWaehlen();
    EXPECT_EQ(u.bestand.AktuelleFrage.Nummer, 1);
    EXPECT_EQ(u.SichtbareAntworten(), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(u.form.Anz_FZ1.Caption.isEmpty());
    EXPECT_EQ(u.zustand.RichtigeAntwort, 4);
}

TEST(Ziehung, FragenzahlUeberDerTabellengroesseBleibtInDerTabelle)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{kMinGesperrt, 0}});
    // Slot 1 is disabled and the slots in between are marked as used, so the last slot of the
    // table is the only one left to draw. Slots never filled have the range 0 to 0 and would fit
    // at 0 € without that mark.
    u.bestand.Slot(kFragenKapazitaet) = test::Testfrage(kFragenKapazitaet, 0, 0);
    u.bestand.Fragenzahl = 99999;
    for (int n = 2; n < kFragenKapazitaet; ++n)
        u.bestand.Slot(n).Benutzt = true;
    u.spiel.FrageWaehlen();
    // The search must reach the last slot and stop there, although Fragenzahl claims 99999
    // questions.
    EXPECT_EQ(u.bestand.AktuelleFrage.Nummer, kFragenKapazitaet);
    EXPECT_EQ(u.bestand.UnbenutzteFragen, 1);
}

}  // namespace
}  // namespace quivora
