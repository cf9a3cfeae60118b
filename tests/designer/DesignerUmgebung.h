#pragma once

#include "designer/Designer.h"
#include "hilfen/FakeDialoge.h"
#include "hilfen/FakeLadeZiel.h"
#include "hilfen/FesteUmbrueche.h"

#include <QStringList>

namespace quivora::test {

// Question k of a designer test table: "Qk" on line 1, answer 1 right.
inline Frage DesignerFrage(int k, qint32 min = 0, qint32 max = 0)
{
    Frage f;
    f.FZ1 = QStringLiteral("Q%1").arg(k);
    f.Min = min;
    f.Max = max;
    f.Nummer = k;
    f.Antwort[1] = QStringLiteral("1A%1").arg(k);
    for (int i = 2; i <= 4; ++i)
        f.Antwort[static_cast<size_t>(i)] = QStringLiteral("0X%1").arg(k);
    return f;
}

// The designer on a table as the program has it after start-up and a game reset:
// the window created, the blank record built, the cut store empty.
struct DesignerUmgebung {
    Fragenbestand bestand;
    Form2Modell form;
    FakeDialoge dialoge;
    FakeLadeZiel ziel;
    FesteUmbrueche umbrueche{40};
    Designer designer{form, bestand, dialoge, ziel, umbrueche};
    int SpielGezeigt = 0;

    DesignerUmgebung()
    {
        designer.FormCreate();
        bestand.LeereFrage = LeereFrageBauen();
        for (auto& platz : bestand.Ablage)
            platz = bestand.LeereFrage;
        bestand.AblageZeiger = 1;
        designer.Zuruecksetzen();
        designer.SpielZeigen = [this] { ++SpielGezeigt; };
    }

    // Slots 1..n hold Q1..Qn; the designer is activated and shows question 1.
    void Fuellen(int n)
    {
        for (int k = 1; k <= n; ++k)
            bestand.Slot(k) = DesignerFrage(k);
        bestand.Fragenzahl = n;
        designer.FormActivate();
    }

    // Shows question k as the spinner's field would after typing k.
    void Zeigen(int k)
    {
        designer.Zustand.FragenNummer = k;
        designer.EditorFuellen(k);
    }

    // Line 1 of slots 1..Fragenzahl, blank slots as "-".
    QString Tabelle() const
    {
        QStringList namen;
        for (int k = 1; k <= bestand.Fragenzahl; ++k)
            namen << (bestand.Slot(k).FZ1.isEmpty() ? QStringLiteral("-") : bestand.Slot(k).FZ1);
        return namen.join(u' ');
    }

    // Colours of the answer fields A to D: G lime, R red.
    QString Farben()
    {
        QString farben;
        for (int k = 1; k <= 4; ++k)
            farben += form.AntwortFeld(k).Color == kGruen ? u'G' : u'R';
        return farben;
    }
};

}  // namespace quivora::test
