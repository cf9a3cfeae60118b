// The program-start state of the question tables: every slot, count and text back to
// empty, in the tables' own memory, and equal to a new table's.
#include "questions/Fragenbestand.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

TEST(Fragenbestand, ProgrammstartZustandLeertAllesInDenVorhandenenTabellen)
{
    Fragenbestand bestand;
    Frage voll;
    voll.FZ1 = QStringLiteral("Frage");
    voll.Min = 100;
    voll.Max = 500;
    voll.Nummer = 7;
    voll.Antwort[1] = QStringLiteral("1Ja");
    voll.Benutzt = true;
    bestand.Slot(1) = voll;
    // Slots count from 1, so kFragenKapazitaet is itself the last slot. Filling both ends shows a
    // reset that stops one short.
    bestand.Slot(kFragenKapazitaet) = voll;
    bestand.Kandidaten[3] = voll;
    bestand.Ablage[kAblagePlaetze - 1] = voll;
    bestand.AktuelleFrage = voll;
    // The empty question is filled too. A reset that copied it into the slots without clearing it
    // first would spread this content.
    bestand.LeereFrage = voll;
    bestand.Fragenzahl = 2;
    bestand.UnbenutzteFragen = 2;
    bestand.KandidatenZahl = 1;
    bestand.AblageZeiger = 4;
    bestand.Thema = QStringLiteral("Thema");
    bestand.Autor = QStringLiteral("Autor");
    bestand.Fragendatei = QStringLiteral("/tmp/x.txt");
    // The addresses are taken before the reset and compared at the end. Putting newly allocated
    // tables in place would pass the comparisons of content but fail these.
    const Frage* tabelle = bestand.Fragentabelle.data();
    const Frage* kandidaten = bestand.Kandidaten.data();
    const Frage* ablage = bestand.Ablage.data();

    ProgrammstartZustand(bestand);

    // A newly built object is the reference, so the test need not spell out what an empty question
    // holds and follows changes to the defaults.
    const Fragenbestand leer;
    EXPECT_EQ(bestand.Fragentabelle, leer.Fragentabelle);
    EXPECT_EQ(bestand.Kandidaten, leer.Kandidaten);
    EXPECT_EQ(bestand.Ablage, leer.Ablage);
    EXPECT_EQ(bestand.AktuelleFrage, leer.AktuelleFrage);
    EXPECT_EQ(bestand.LeereFrage, leer.LeereFrage);
    EXPECT_EQ(bestand.Fragenzahl, 0);
    EXPECT_EQ(bestand.UnbenutzteFragen, 0);
    EXPECT_EQ(bestand.KandidatenZahl, 0);
    EXPECT_EQ(bestand.AblageZeiger, 0);
    EXPECT_TRUE(bestand.Thema.isEmpty());
    EXPECT_TRUE(bestand.Autor.isEmpty());
    EXPECT_TRUE(bestand.Fragendatei.isEmpty());
    EXPECT_EQ(bestand.Fragentabelle.data(), tabelle);
    EXPECT_EQ(bestand.Kandidaten.data(), kandidaten);
    EXPECT_EQ(bestand.Ablage.data(), ablage);
}

}  // namespace
}  // namespace quivora
