/*
 * Checks the designer window as a whole: its state after creation, activation, reset and leaving,
 * and the fixed contents of the form model. Most tests use the shared environment, whose
 * constructor already creates and resets the designer. The reset test builds the parts by hand,
 * since it needs the state before that step. Leaving is seen through the form's visibility and the
 * counter raised by the SpielZeigen callback.
 */
#include "DesignerUmgebung.h"

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

TEST(Fenster, ErstellenLeertFelderUndFuelltLeereAntworten)
{
    DesignerUmgebung u;
    EXPECT_TRUE(u.form.Fragentext.Caption.isEmpty());
    EXPECT_TRUE(u.form.E_Antwort_A.Caption.isEmpty());
    // An empty answer is stored as "0", the mark for wrong without text; slots 1 and 5000 are the
    // two ends of the table.
    EXPECT_EQ(u.bestand.Slot(1).Antwort[1], "0");
    EXPECT_EQ(u.bestand.Slot(5000).Antwort[4], "0");
    EXPECT_FALSE(u.form.Visible);
    EXPECT_EQ(u.form.OuterWidth, 801);
    EXPECT_EQ(u.form.OuterHeight, 675);
}

TEST(Fenster, AktivierenZeigtFrageEinsOhneZurueckzuschreiben)
{
    DesignerUmgebung u;
    u.Fuellen(12);
    u.Zeigen(7);
    // Typed but not taken over: activating shows question 1 and drops this text, so slot 7 keeps
    // "Q7".
    u.form.Fragentext.Caption = QStringLiteral("ungesichert");
    u.designer.FormActivate();
    EXPECT_EQ(u.bestand.Slot(7).FZ1, "Q7");
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 1);
    EXPECT_EQ(u.form.Fragentext.Caption, "Q1\r\n\r\n");
    EXPECT_EQ(u.form.FragenPointer.Caption, "1");
    EXPECT_EQ(u.form.UpDown_Fragen_10.Max, 12);
    EXPECT_EQ(u.form.Left, 1);
    EXPECT_EQ(u.form.Top, 1);
    EXPECT_EQ(u.form.OuterWidth, 817);
    EXPECT_EQ(u.form.OuterHeight, 650);
}

TEST(Fenster, ZurueckFragtUndZeigtBeiJaDasSpiel)
{
    DesignerUmgebung u;
    u.Fuellen(3);
    u.form.Visible = true;
    // Answers for two clicks in order: the first refuses and must change nothing, the second
    // agrees.
    u.dialoge.Antworten = {false, true};

    // Nothing changed: a plain confirmation (with changes it asks to save them).
    u.designer.Beenden1Click();
    EXPECT_TRUE(u.form.Visible);
    EXPECT_EQ(u.SpielGezeigt, 0);

    u.designer.Beenden1Click();
    EXPECT_FALSE(u.form.Visible);
    EXPECT_EQ(u.SpielGezeigt, 1);
    EXPECT_EQ(u.bestand.Slot(1).FZ1, "Q1");
    const QString frage = QStringLiteral("Wollen Sie den Fragendesigner wirklich beenden?\n"
                                         "(Haben Sie Ihre Änderungen auch gesichert ?)");
    EXPECT_EQ(u.dialoge.Texte(), QStringList({frage, frage}));
}

TEST(Fenster, ZuruecksetzenBereitetZaehlerHilfeUndHinweisVor)
{
    Fragenbestand bestand;
    Form2Modell form;
    FakeDialoge dialoge;
    FakeLadeZiel ziel;
    FesteUmbrueche umbrueche;
    // The designer works on the objects above, so they are declared first and outlive it.
    Designer designer(form, bestand, dialoge, ziel, umbrueche);
    EXPECT_EQ(form.UpDownFragen.Max, 1000);
    // Shown beforehand, so that the reset has something to hide.
    form.HilfeMemoEdit.Show();
    designer.Zuruecksetzen();
    EXPECT_EQ(form.UpDownFragen.Max, 5000);
    EXPECT_FALSE(form.HilfeMemoEdit.Visible);
    EXPECT_EQ(form.HilfeMemoEdit.Left, 1);
    EXPECT_EQ(form.HilfeMemoEdit.Top, 1);
    EXPECT_EQ(form.HilfeMemoEdit.Width, 798);
    EXPECT_EQ(form.HilfeMemoEdit.Height, 577);
    EXPECT_EQ(form.Hinweis_3_Zeilen.Caption, "Achtung!!!\r\nBei Frage und den Antworten\r\nmaximal 3 Zeilen eingeben!");

    designer.HilfeFragendesignerClick();
    EXPECT_TRUE(form.HilfeMemoEdit.Visible);
    EXPECT_EQ(form.Tabfolge().back(), &form.HilfeMemoEdit);
    designer.HilfeMemoEditClick();
    EXPECT_FALSE(form.HilfeMemoEdit.Visible);
}

TEST(Fenster, ModellHatDieEintraegeUndDieTabfolge)
{
    Form2Modell form;
    // The sizes are asserted because fixed positions are read below. Position equals ladder step,
    // so entry 5 is 1.000 €; one million is offered as a minimum but not as a maximum.
    ASSERT_EQ(form.ComboBoxMin.Items.size(), 16);
    ASSERT_EQ(form.ComboBoxMax.Items.size(), 15);
    EXPECT_EQ(form.ComboBoxMin.Items[0], "      0 €");
    EXPECT_EQ(form.ComboBoxMin.Items[5], "  1.000 €");
    EXPECT_EQ(form.ComboBoxMin.Items[12], "125.000 €");
    EXPECT_EQ(form.ComboBoxMin.Items[15], "1.000.000 €");
    EXPECT_EQ(form.ComboBoxMax.Items[14], "500.000 €");
    // Compares addresses, so it checks the very fields and their order: C comes before B.
    const std::vector<const Feld*> tab{&form.Fragentext, &form.E_Antwort_A, &form.E_Antwort_C, &form.E_Antwort_B,
                                       &form.E_Antwort_D};
    EXPECT_EQ(form.Tabfolge(), tab);
    EXPECT_EQ(form.FragenPointer.Font.Name, "Courier New");
    EXPECT_EQ(form.FragenPointer10.Font.Name, "Courier");
    EXPECT_EQ(form.FragenPointer10.Font.Groesse, 10);
    EXPECT_FALSE(form.FragenPointer10.Visible);
    const QStringList hilfe = DesignerHilfetext();
    // Stops the test on a shorter text, as index 33 is read below.
    ASSERT_EQ(hilfe.size(), 34);
    EXPECT_EQ(hilfe[0], "*Der Fragendesigner*");
    EXPECT_TRUE(hilfe[12].isEmpty() && hilfe[13].isEmpty());
    EXPECT_EQ(hilfe[33], "Das Suchfenster verschwindet, wenn eine andere Frage ausgewählt wird oder der Begriff nicht "
                         "mehr gefunden wird.");
}

}  // namespace
}  // namespace quivora::test
