#include "questions/Fragenbestand.h"

namespace quivora {

Frage LeereFrageBauen()
{
    Frage f;
    f.Min = kMinGesperrt;
    f.Max = 0;
    f.Nummer = 0;
    f.Antwort[1] = QStringLiteral("1\r\n");
    for (int i = 2; i <= 4; ++i)
        f.Antwort[i] = QStringLiteral("0\r\n");
    f.Benutzt = false;
    return f;
}

void ProgrammstartZustand(Fragenbestand& bestand)
{
    bestand = Fragenbestand{};
}

void DesignerErstellregel(Fragenbestand& bestand)
{
    for (int n = 1; n <= kFragenKapazitaet; ++n)
        for (int i = 1; i <= 4; ++i)
            if (bestand.Slot(n).Antwort[i].isEmpty())
                bestand.Slot(n).Antwort[i] = QStringLiteral("0");
}

}  // namespace quivora
