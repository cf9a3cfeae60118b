// Cut, paste and delete of questions, with the stack of cut questions.
#include "designer/Designer.h"

#include <algorithm>

namespace quivora {

bool Designer::FrageIstLeer(const Frage& frage)
{
    // Empty: nothing but blanks and control characters in the three lines and in the
    // four answers after their flag characters.
    const auto leer = [](QStringView text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 32; });
    };
    if (!leer(frage.FZ1) || !leer(frage.FZ2) || !leer(frage.FZ3))
        return false;
    for (int k = 1; k <= 4; ++k)
        if (!leer(QStringView(frage.Antwort[k]).mid(1)))
            return false;
    return true;
}

int Designer::LetzteFrageFinden() const
{
    // Slots above the count may hold questions of a longer file loaded earlier; they
    // are not part of this table. (A question typed beyond the count is counted as
    // soon as it is written back.)
    for (int n = std::clamp(bestand_.Fragenzahl, 0, kFragenKapazitaet); n >= 1; --n)
        if (!FrageIstLeer(bestand_.Slot(n)))
            return n;
    return 0;
}

bool Designer::AblagePush(int c)
{
    // Slot 50 would never come back (a paste reads the slot below the pointer), so
    // the stack holds at most 49 questions and refuses a further cut.
    if (bestand_.AblageZeiger >= kAblageOben) {
        dialoge_.Information(QStringLiteral("Die Ablage ist voll (%1 ausgeschnittene Fragen).\n"
                                            "Bitte zuerst eine Frage einfügen.")
                                 .arg(kAblageOben - 1));
        return false;
    }
    if (bestand_.AblageZeiger <= 0)
        bestand_.AblageZeiger = 1;
    bestand_.Ablage[static_cast<size_t>(bestand_.AblageZeiger)] = bestand_.Slot(c);
    ++bestand_.AblageZeiger;
    return true;
}

void Designer::Nachruecken(int c)
{
    const int n = std::min(bestand_.Fragenzahl, kFragenKapazitaet);
    for (int j = c; j <= n - 1; ++j)
        bestand_.Slot(j) = bestand_.Slot(j + 1);
    if (n >= 1) {
        bestand_.Slot(n) = bestand_.LeereFrage;
        bestand_.Slot(n).Nummer = n;
    }
}

bool Designer::JenseitsDerZahlEntfernen(int c, bool ausschneiden)
{
    if (c <= bestand_.Fragenzahl)
        return false;
    // The slot lies beyond the count (the ten-step spinner reaches such slots after
    // deletions): it is cleared, and the table keeps every question it counts.
    if (ausschneiden && !AblagePush(c))
        return true;
    bestand_.Slot(c) = bestand_.LeereFrage;
    Zustand.TabelleGeaendert = true;
    if (c > 1)
        Zustand.FragenNummer = c - 1;
    EditorFuellen(Zustand.FragenNummer);
    return true;
}

void Designer::FrageEntfernen(bool ausschneiden)
{
    const int c = Zustand.FragenNummer;
    EditorUebernehmen(c);
    const int letzte = LetzteFrageFinden();
    if (JenseitsDerZahlEntfernen(c, ausschneiden))
        return;
    // Slot 1 stays when no question follows it.
    if (c >= letzte && c <= 1)
        return;
    if (ausschneiden && !AblagePush(c))
        return;
    Zustand.TabelleGeaendert = true;
    if (c < letzte) {
        Nachruecken(c);
        bestand_.Fragenzahl = std::max(bestand_.Fragenzahl - 1, 0);
        EditorFuellen(c);
    } else {
        bestand_.Slot(c) = bestand_.LeereFrage;
        bestand_.Fragenzahl = std::max(bestand_.Fragenzahl - 1, 0);
        Zustand.FragenNummer = c - 1;
        EditorFuellen(Zustand.FragenNummer);
    }
}

void Designer::Button_Frage_ausschneidenClick() { FrageEntfernen(true); }

void Designer::Button_Frage_loeschenClick() { FrageEntfernen(false); }

void Designer::Button_Frage_einfuegenMouseDown(bool shift)
{
    EditorUebernehmen(Zustand.FragenNummer);
    const int letzte = LetzteFrageFinden();
    if (letzte == kFragenKapazitaet)
        return;
    if (bestand_.Fragenzahl < letzte + 1) {
        // The slot after the last question joins the table; what an earlier file left
        // there must not come in with it.
        bestand_.Slot(letzte + 1) = bestand_.LeereFrage;
        ZahlErhoehen(letzte + 1);
    }

    const int c = NummerLesen(form_.FragenPointer);
    Zustand.FragenNummer = c;
    EditorFuellen(c);
    for (int j = letzte; j >= c; --j)
        bestand_.Slot(j + 1) = bestand_.Slot(j);
    // A question pasted behind the last one stays within the table's count; the
    // slots it takes in on the way start blank.
    ZahlErhoehen(c);

    bestand_.AblageZeiger = std::clamp(bestand_.AblageZeiger, 0, kAblageOben);
    if (bestand_.AblageZeiger > 0)
        --bestand_.AblageZeiger;
    bestand_.Slot(c) = bestand_.Ablage[static_cast<size_t>(bestand_.AblageZeiger)];
    Zustand.TabelleGeaendert = true;
    bestand_.Slot(c).Nummer = c;
    if (shift)
        ++bestand_.AblageZeiger;
    EditorFuellen(c);
}

void Designer::Button_Frage_einfuegenClick() {}

}  // namespace quivora
