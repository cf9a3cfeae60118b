#include "DesignerUmgebung.h"

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

// Runs a sequence of operations: "zN" shows question N, "tN" types N into the number
// field, "zehn" moves the ten-step spinner up, "aus" cuts, "ein" pastes, "ein+" pastes
// with Shift held, "weg" deletes.
void Ausfuehren(DesignerUmgebung& u, const QString& folge)
{
    for (const QString& op : folge.split(u' ', Qt::SkipEmptyParts)) {
        if (op == u"zehn")
            u.designer.UpDown_Fragen_10Pfeil(true);
        else if (op.startsWith(u'z'))
            u.Zeigen(op.mid(1).toInt());
        else if (op.startsWith(u't'))
            u.form.FragenPointer.Caption = op.mid(1);
        else if (op == u"aus")
            u.designer.Button_Frage_ausschneidenClick();
        else if (op == u"ein")
            u.designer.Button_Frage_einfuegenMouseDown(false);
        else if (op == u"ein+")
            u.designer.Button_Frage_einfuegenMouseDown(true);
        else if (op == u"weg")
            u.designer.Button_Frage_loeschenClick();
        else
            FAIL() << "unbekannte Operation " << op.toStdString();
    }
}

struct Fall {
    const char* name;
    int fragen;
    const char* folge;
    const char* tabelle;  // line 1 of slots 1..Fragenzahl, "-" for blank
    int gezeigt;
    int ablageZeiger;
};

TEST(Ablage, AusschneidenEinfuegenUndLoeschenVerschiebenDieTabelle)
{
    const Fall faelle[] = {
        {"AusschneidenRueckenNach", 10, "z4 aus", "Q1 Q2 Q3 Q5 Q6 Q7 Q8 Q9 Q10", 4, 2},
        {"EinfuegenVorDerGezeigten", 10, "z4 aus z7 ein", "Q1 Q2 Q3 Q5 Q6 Q7 Q4 Q8 Q9 Q10", 7, 1},
        {"UmgekehrteReihenfolge", 6, "z3 aus aus ein ein", "Q1 Q2 Q3 Q4 Q5 Q6", 3, 1},
        {"ShiftBehaeltDieFrage", 3, "z2 aus ein+ ein+ ein+ ein", "Q1 Q2 Q2 Q2 Q2 Q3", 2, 1},
        {"NichtsAusgeschnittenFuegtLeereEin", 3, "z2 ein", "Q1 - Q2 Q3", 2, 0},
        {"LetzteAusschneidenZeigtDieDavor", 5, "z5 aus", "Q1 Q2 Q3 Q4", 4, 2},
        {"LoeschenRueckenNach", 5, "z2 weg", "Q1 Q3 Q4 Q5", 2, 1},
        {"LetzteLoeschen", 5, "z5 weg", "Q1 Q2 Q3 Q4", 4, 1},
        {"NurFrageEinsBleibt", 1, "z1 weg aus", "Q1", 1, 1},
        {"PositionUnterEinsIstEins", 3, "z2 aus t0 ein", "Q2 Q1 Q3", 1, 1},
        {"PositionHinterDemEndeVerschiebtNichts", 3, "z2 aus t6 ein", "Q1 Q3 - - - Q2", 6, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DesignerUmgebung u;
        u.Fuellen(fall.fragen);
        Ausfuehren(u, QString::fromLatin1(fall.folge));
        EXPECT_EQ(u.Tabelle(), QString::fromLatin1(fall.tabelle));
        EXPECT_EQ(u.designer.Zustand.FragenNummer, fall.gezeigt);
        EXPECT_EQ(u.form.Fragentext.Caption.section(QStringLiteral("\r\n"), 0, 0),
                  u.bestand.Slot(fall.gezeigt).FZ1);
        EXPECT_EQ(u.bestand.AblageZeiger, fall.ablageZeiger);
        EXPECT_EQ(u.bestand.Ablage[0], u.bestand.LeereFrage);
        EXPECT_TRUE(u.dialoge.Texte().isEmpty());
    }
}

// After deletions the ten-step spinner still reaches the old last number, a slot
// beyond the count. Cutting or deleting what is shown there clears that slot and
// shows the one before it; the questions of the table all stay counted.
TEST(Ablage, JenseitsDerFragenzahlBleibtDieTabelleGanz)
{
    struct JenseitsFall {
        const char* name;
        int fragen;
        int fragenzahl;  // below fragen: the slots above it hold questions of a longer file
        const char* folge;
        const char* tabelle;
        int gezeigt;
        int ablageZeiger;
    };
    const JenseitsFall faelle[] = {
        {"LoeschenHinterDemEnde", 10, 10, "z3 weg z1 zehn weg", "Q1 Q2 Q4 Q5 Q6 Q7 Q8 Q9 Q10", 9, 1},
        {"AusschneidenHinterDemEnde", 10, 10, "z3 weg z1 zehn aus", "Q1 Q2 Q4 Q5 Q6 Q7 Q8 Q9 Q10", 9, 2},
        {"AlteFragenDahinter", 8, 5, "z1 weg z1 zehn weg", "Q2 Q3 Q4 Q5", 4, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DesignerUmgebung u;
        u.Fuellen(fall.fragen);
        u.bestand.Fragenzahl = fall.fragenzahl;
        u.designer.FormActivate();
        Ausfuehren(u, QString::fromLatin1(fall.folge));
        EXPECT_EQ(u.Tabelle(), QString::fromLatin1(fall.tabelle));
        EXPECT_EQ(u.designer.Zustand.FragenNummer, fall.gezeigt);
        EXPECT_EQ(u.bestand.AblageZeiger, fall.ablageZeiger);
    }
}

TEST(Ablage, AusschneidenLaesstDieFolgendeFrageLeer)
{
    DesignerUmgebung u;
    u.Fuellen(10);
    Ausfuehren(u, QStringLiteral("z4 aus"));
    EXPECT_EQ(u.bestand.Slot(10), [&] {
        Frage leer = u.bestand.LeereFrage;
        leer.Nummer = 10;
        return leer;
    }());
    EXPECT_EQ(u.bestand.Ablage[1].FZ1, "Q4");
    EXPECT_EQ(u.bestand.Ablage[1].Nummer, 4);
}

// A question is empty only when its text and all four answers are: one with answers
// but no text is neither overwritten by a paste nor dropped from the count by a cut.
TEST(Ablage, FrageMitAntwortenOhneTextIstNichtLeer)
{
    const Fall faelle[] = {
        {"AusschneidenDavor", 5, "z4 aus", "Q1 Q2 Q3 -", 4, 2},
        {"EinfuegenDavor", 5, "z2 ein", "Q1 - Q2 Q3 Q4 -", 2, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DesignerUmgebung u;
        u.Fuellen(fall.fragen);
        u.bestand.Slot(5).FZ1.clear();
        Ausfuehren(u, QString::fromLatin1(fall.folge));
        EXPECT_EQ(u.Tabelle(), QString::fromLatin1(fall.tabelle));
        EXPECT_EQ(u.designer.Zustand.FragenNummer, fall.gezeigt);
        EXPECT_EQ(u.bestand.Slot(u.bestand.Fragenzahl).Antwort[1], "1A5");
    }

    Frage f;
    f.Antwort = {QString(), QStringLiteral("1\r\n"), QStringLiteral("0"), QString(), QStringLiteral("0 \t")};
    EXPECT_TRUE(Designer::FrageIstLeer(f));
    f.Antwort[3] = QStringLiteral("0x");
    EXPECT_FALSE(Designer::FrageIstLeer(f));
}

// After the game loaded a shorter file over a longer one, the slots above the count
// still hold the longer file's questions: no paste takes them into the table.
TEST(Ablage, FragenUeberDerZahlBleibenDraussen)
{
    const Fall faelle[] = {
        {"EinfuegenVorn", 8, "z2 ein", "Q1 - Q2 Q3 Q4 Q5", 2, 0},
        {"EinfuegenAmEnde", 8, "z5 ein", "Q1 Q2 Q3 Q4 - Q5", 5, 0},
        {"EinfuegenWeitHinten", 8, "t8 ein", "Q1 Q2 Q3 Q4 Q5 - - -", 8, 0},
        {"AusschneidenUndEinfuegen", 8, "z5 aus z2 ein", "Q1 Q5 Q2 Q3 Q4", 2, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DesignerUmgebung u;
        u.Fuellen(fall.fragen);
        u.bestand.Fragenzahl = 5;
        u.designer.FormActivate();
        Ausfuehren(u, QString::fromLatin1(fall.folge));
        EXPECT_EQ(u.Tabelle(), QString::fromLatin1(fall.tabelle));
        EXPECT_EQ(u.designer.Zustand.FragenNummer, fall.gezeigt);
        EXPECT_EQ(u.bestand.AblageZeiger, fall.ablageZeiger);
    }
}

TEST(Ablage, VolleTabelleNimmtNichtsAuf)
{
    DesignerUmgebung u;
    u.Fuellen(5000);
    u.Zeigen(3);
    u.form.Fragentext.Caption = QStringLiteral("neu");
    u.designer.Button_Frage_einfuegenMouseDown(false);
    EXPECT_EQ(u.bestand.Slot(3).FZ1, "neu");
    EXPECT_EQ(u.bestand.Slot(4).FZ1, "Q4");
    EXPECT_EQ(u.bestand.Slot(5000).FZ1, "Q5000");
    EXPECT_EQ(u.bestand.AblageZeiger, 1);
}

TEST(Ablage, VolleAblageWeistDenNaechstenSchnittAb)
{
    DesignerUmgebung u;
    u.Fuellen(60);
    u.Zeigen(1);
    for (int i = 0; i < 49; ++i)
        u.designer.Button_Frage_ausschneidenClick();
    EXPECT_EQ(u.bestand.AblageZeiger, 50);
    EXPECT_EQ(u.bestand.Fragenzahl, 11);
    EXPECT_TRUE(u.dialoge.Texte().isEmpty());

    u.designer.Button_Frage_ausschneidenClick();
    EXPECT_EQ(u.bestand.AblageZeiger, 50);
    EXPECT_EQ(u.bestand.Fragenzahl, 11);
    EXPECT_EQ(u.bestand.Slot(1).FZ1, "Q50");
    EXPECT_EQ(u.bestand.Ablage[0], u.bestand.LeereFrage);
    EXPECT_EQ(u.dialoge.Texte(), QStringList({"Die Ablage ist voll (49 ausgeschnittene Fragen).\n"
                                              "Bitte zuerst eine Frage einfügen."}));

    // The stack gives its questions back, newest first.
    u.designer.Button_Frage_einfuegenMouseDown(false);
    EXPECT_EQ(u.bestand.Slot(1).FZ1, "Q49");
    EXPECT_EQ(u.bestand.AblageZeiger, 49);
}

TEST(Ablage, EinfuegeklickOhneMaustasteTutNichts)
{
    DesignerUmgebung u;
    u.Fuellen(3);
    u.designer.Button_Frage_einfuegenClick();
    EXPECT_EQ(u.Tabelle(), "Q1 Q2 Q3");
}

}  // namespace
}  // namespace quivora::test
