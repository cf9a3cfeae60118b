/*
 * Takes the designer window from activation to leaving and decides whether anything is unsaved.
 * Opening activates the window on question 1, then offers the open dialog and, on cancel, falls
 * back on the file the table already names. Unsaved work is found in three places: the table's
 * flag, the question fields against their last filling, and title and author against remembered
 * copies. Those copies must be renewed after the fields are filled. With unsaved changes, leaving
 * and the session's end both wait for AenderungenSichern, which can stop them.
 */
#include "designer/Designer.h"

#include "dateien/Fehler.h"
#include "questions/Ganzzahl.h"

#include <algorithm>

namespace quivora {

Designer::Designer(Form2Modell& form, Fragenbestand& bestand, Dialoge& dialoge, LadeZiel& ladeZiel,
                   const ZeilenQuelle& zeilen)
    : form_(form), bestand_(bestand), dialoge_(dialoge), ladeZiel_(ladeZiel), zeilen_(zeilen)
{
}

void Designer::FormCreate()
{
    for (int k = 1; k <= 4; ++k)
        form_.AntwortFeld(k).Caption.clear();
    form_.Fragentext.Caption.clear();
    Zustand.MinStufe = 0;
    Zustand.MaxStufe = 0;
    DesignerErstellregel(bestand_);
}

void Designer::FormActivate()
{
    form_.OuterWidth = 817;
    form_.OuterHeight = 650;
    form_.Left = 1;
    form_.Top = 1;
    form_.PlatzAnfordern = true;
    Zustand.FragenNummer = 1;
    form_.FragenPointer.Caption = QStringLiteral("1");
    form_.FragenPointer10.Caption = QStringLiteral("1");
    form_.UpDown_Fragen_10.Max = bestand_.Fragenzahl;
    form_.E_Antwort_A.Zentriert = true;
    EditorFuellen(1);
    // The table is the one the game loaded: nothing to save yet.
    AlsGesichertMerken();
}

void Designer::Oeffnen()
{
    Anzeigen();
    ErstesOeffnen();
}

void Designer::Anzeigen()
{
    form_.Visible = true;
    FormActivate();
}

void Designer::ErstesOeffnen()
{
    if (!OeffnenDialog()) {
        // The game's loader stops at a fault: the designer reads the file again by its
        // own rules, so that the questions after the fault are there to be mended.
        if (!bestand_.Fragendatei.isEmpty() && DateiOeffnen(bestand_.Fragendatei, true))
            return;
        // Reached when the table names no file or that file could not be opened. Saving copies
        // these fields into the table, so left empty they would wipe its title and author.
        form_.E_TitelZeile.Caption = bestand_.Thema;
        form_.E_AutorZeile.Caption = bestand_.Autor;
        // Filling the two fields makes them differ from the remembered copies, which alone would
        // count as an edit.
        AlsGesichertMerken();
    }
}

void Designer::Beenden1Click()
{
    // With changes that are not saved "Zurück" asks as the close box does: a plain
    // "Ja" would throw them away.
    if (UngesicherteAenderungen()) {
        // "Ja" with a completed save and "Nein" both leave without the second question below;
        // "Abbrechen" keeps the window open.
        if (AenderungenSichern())
            Verlassen();
        return;
    }
    if (!dialoge_.Bestaetigen(QStringLiteral("Wollen Sie den Fragendesigner wirklich beenden?\n"
                                             "(Haben Sie Ihre Änderungen auch gesichert ?)")))
        return;
    Verlassen();
}

void Designer::FormClose() { Beenden1Click(); }

bool Designer::SitzungEndet() { return AenderungenSichern(); }

void Designer::Verlassen()
{
    form_.Visible = false;
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (SpielZeigen)
        SpielZeigen();
}

bool Designer::UngesicherteAenderungen() const
{
    // Texts are compared, so a title typed back to its old wording is no change. FelderGeaendert
    // covers typing that has not reached the table yet.
    return Zustand.TabelleGeaendert || FelderGeaendert() || form_.E_TitelZeile.Caption != gesicherterTitel_ ||
           form_.E_AutorZeile.Caption != gesicherterAutor_;
}

void Designer::AlsGesichertMerken()
{
    // Does not touch the remembered question fields; callers run EditorFuellen first.
    Zustand.TabelleGeaendert = false;
    gesicherterTitel_ = form_.E_TitelZeile.Caption;
    gesicherterAutor_ = form_.E_AutorZeile.Caption;
}

bool Designer::AenderungenSichern()
{
    if (!UngesicherteAenderungen())
        return true;
    switch (dialoge_.JaNeinAbbrechen(QStringLiteral("Änderungen an der Fragendatei speichern?"))) {
    case Dialoge::Wahl::Ja:
        if (bestand_.Fragendatei.isEmpty())
            Speichernunter1Click();
        else
            Speichern1Click();
        // Looks again instead of assuming success: a cancelled save dialog or a declined overwrite
        // returns normally but leaves the changes unsaved, and the calling command must then stop.
        return !UngesicherteAenderungen();
    case Dialoge::Wahl::Nein:
        return true;
    case Dialoge::Wahl::Abbrechen:
        break;
    }
    return false;
}

void Designer::HilfeFragendesignerClick() { form_.HilfeMemoEdit.Show(); }

void Designer::HilfeMemoEditClick() { form_.HilfeMemoEdit.Hide(); }

void Designer::Zuruecksetzen()
{
    form_.UpDownFragen.Max = kFragenKapazitaet;
    form_.HilfeMemoEdit.Hide();
    form_.HilfeMemoEdit.Left = 1;
    form_.HilfeMemoEdit.Top = 1;
    form_.HilfeMemoEdit.Width = 798;
    form_.Hinweis_3_Zeilen.Caption =
        QStringLiteral("Achtung!!!\r\nBei Frage und den Antworten\r\nmaximal 3 Zeilen eingeben!");
}

qint32 Designer::NummerLesen(const Feld& feld) const
{
    return std::clamp(StrToInt(feld.Caption), 1, kFragenKapazitaet);
}

void Designer::NummernZeigen()
{
    form_.FragenPointer.Caption = QString::number(Zustand.FragenNummer);
    form_.FragenPointer10.Caption = QString::number(Zustand.FragenNummer);
}

}  // namespace quivora
