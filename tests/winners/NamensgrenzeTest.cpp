// The name field's typing limit, as changes from the text before to the text after.
#include "winners/Namensgrenze.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

using Ergebnis = Namensgrenze::Ergebnis;

// Each row is one edit: the text before, the text and cursor after it, and what
// NamensgrenzeAnwenden must make of them with a limit of 15.
TEST(Namensgrenze, SchneidetNurDasEingefuegteUndLaesstNichtSpeicherbaresWeg)
{
    const QString prompt = QStringLiteral("Gib hier deinen Namen ein!");  // longer than the limit
    struct Fall {
        const char* name;
        QString bisher;
        QString eingabe;  // the text after the change, the cursor at the end of the insert
        int pos;
        QString erwartet;
        int erwartetPos;
        Ergebnis ergebnis;
        bool weggelassen;
    };
    // "Anna Mustermann" already fills the 15 places, so the inserted "XYZ " is cut to nothing, the
    // cursor goes back from 9 to 5 and the change is refused. A text over the limit may still
    // shrink: the prompt has 26 characters, its first 25 are accepted, 27 are not. The emoji takes
    // two UTF-16 units, which puts the cursor at 5 behind "Ben".
    const Fall faelle[] = {
        {"getipptBisZurGrenze", "", "Annabella Mustermann", 20, "Annabella Muste", 15, Ergebnis::Angenommen, false},
        {"inDerMitteEingefuegt", "Anna Mus", "Anna Lena Mus", 10, "Anna Lena Mus", 10, Ergebnis::Angenommen, false},
        {"mitteGekuerzt", "Anna Mustermann", "Anna XYZ Mustermann", 9, "Anna Mustermann", 5, Ergebnis::Abgewiesen, false},
        {"vorgabeGanzErsetzt", prompt, "A", 1, "A", 1, Ergebnis::Angenommen, false},
        {"anLangeVorgabeAngehaengt", prompt, prompt + u'x', 27, prompt + u'x', 27, Ergebnis::Abgewiesen, false},
        {"langeVorgabeGekuerzt", prompt, prompt.left(25), 25, prompt.left(25), 25, Ergebnis::Angenommen, false},
        {"euroUndUmlauteBleiben", "", QStringLiteral("Jörg 5 €"), 8, QStringLiteral("Jörg 5 €"), 8, Ergebnis::Angenommen, false},
        {"polnischesLFaellt", "", QStringLiteral("Łukasz"), 6, QStringLiteral("ukasz"), 5, Ergebnis::Angenommen, true},
        {"emojiFaellt", "Ben", QStringLiteral("Ben😀"), 5, "Ben", 3, Ergebnis::Abgewiesen, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Copies, since the call rewrites text and cursor in place.
        QString eingabe = f.eingabe;
        int pos = f.pos;
        const Namensgrenze n = NamensgrenzeAnwenden(f.bisher, eingabe, pos, 15);
        EXPECT_EQ(n.ergebnis, f.ergebnis);
        EXPECT_EQ(n.zeichenWeggelassen, f.weggelassen);
        // A refused change is checked by its result and its flag alone; text and cursor are
        // compared for accepted ones.
        if (n.ergebnis == Ergebnis::Angenommen) {
            EXPECT_EQ(eingabe, f.erwartet);
            EXPECT_EQ(pos, f.erwartetPos);
        }
    }
}

}  // namespace
}  // namespace quivora
