/*
 * Fills in the designer window's starting state as plain data: places, fonts, colours, texts,
 * limits and list entries. The constructor sets most controls through small helpers that fix what
 * controls of one kind share, feeds the ladder amounts through BetragsEintrag into the two range
 * lists, and puts the help lines into a hidden field. The designer logic later reads and changes
 * the same members, so a starting value must suit its first reader; the number fields, for
 * example, must hold a number. AntwortFeld and Tabfolge hand out references and pointers into the
 * model, which must therefore outlive their use.
 */
#include "designer/Form2Modell.h"

#include "game/Spielzustand.h"

namespace quivora {
namespace {

// Sets name, size, weight and colour; whatever else a Schrift holds keeps its default. The three
// helpers below fix the font name and, except for Arial, the normal weight.
Schrift SchriftVon(const QString& name, int punkte, bool fett, Farbe farbe = kSchwarz)
{
    Schrift s;
    s.Name = name;
    s.Groesse = punkte;
    s.Fett = fett;
    s.Farbe_ = farbe;
    return s;
}

Schrift Arial(int punkte, bool fett, Farbe farbe = kSchwarz)
{
    return SchriftVon(QStringLiteral("Arial"), punkte, fett, farbe);
}

Schrift SansSerif(int punkte, Farbe farbe = kSchwarz)
{
    return SchriftVon(QStringLiteral("MS Sans Serif"), punkte, false, farbe);
}

Schrift Courier(int punkte) { return SchriftVon(QStringLiteral("Courier New"), punkte, false); }

// Captions are centred unless the caller passes false, as the file label and the long hint about
// marking the right answer do.
void Beschriften(Beschriftung& b, int l, int t, int w, int h, const QString& text, Schrift font,
                 bool zentriert = true)
{
    b.Platz(l, t, w, h);
    b.Caption = text;
    b.Font = font;
    b.Zentriert = zentriert;
}

void Buchstabe(Beschriftung& b, int l, int t, const QString& text)
{
    Beschriften(b, l, t, 33, 33, text, Arial(18, true, kGelb));
}

// Buttons share a height of 25, so callers give only left, top and width.
void Knopf(Steuerelement& k, int l, int t, int w, const QString& text)
{
    k.Platz(l, t, w, 25);
    k.Caption = text;
    k.Font = Arial(10, true, kWeiss);
}

// The caption starts as "1" because the spinners compute from the text of their partner field, not
// from their own Position; a text that is no number would give them no usable start.
void Zahlfeld(Feld& f, int l, int t, int w)
{
    f.Platz(l, t, w, 19);
    f.Caption = QStringLiteral("1");
    f.Font = Courier(10);
}

// Sets no text, only place and look. The colour is a parameter because it carries meaning: green
// marks the right answer, red a wrong one.
void Antwortfeld(Feld& f, int l, int t, Farbe farbe)
{
    f.Platz(l, t, 257, 52);
    f.Font = Arial(10, true);
    f.Mehrzeilig = true;
    f.Zentriert = true;
    f.TabStop = true;
    f.Color = farbe;
}

}  // namespace

// Inserts the dots from right to left, so that an insertion never shifts a position still to come.
// 1000 has 4 digits: pos is 1, giving "1.000", then -2 ends the loop. 1000000 gets dots at 4 and
// then 1. Amounts below 1000 get none.
QString BetragsEintrag(qint32 betrag)
{
    QString ziffern = QString::number(betrag);
    for (int pos = ziffern.size() - 3; pos > 0; pos -= 3)
        ziffern.insert(pos, u'.');
    // Padding only ever lengthens: "500" gains four blanks, while "1.000.000" already has 9
    // characters and stays whole, so that entry is wider than the others.
    return ziffern.rightJustified(7, u' ') + QStringLiteral(" €");
}

Form2Modell::Form2Modell()
{
    Font = SansSerif(8);

    ButtonHintergrund.Platz(0, 0, 800, 600);
    ButtonHintergrund.Color = kSilber;

    Buchstabe(A_richtig, 5, 342, QStringLiteral("A"));
    Buchstabe(B_Richtig, 312, 342, QStringLiteral("B"));
    Buchstabe(D_Richtig, 312, 414, QStringLiteral("D"));
    Buchstabe(C_Richtig, 5, 414, QStringLiteral("C"));

    Beschriften(Label1, 24, 20, 105, 16, QStringLiteral("Bearbeitete Datei"), SansSerif(10, kBlau), false);
    // The same silver as ButtonHintergrund, so the two have to be changed together.
    Label1.Color = kSilber;
    Beschriften(Hinweis_3_Zeilen, 592, 244, 57, 16, QStringLiteral("Achtung!!!"), SansSerif(10, kBlau));
    Hinweis_3_Zeilen.AutoSize = true;
    Beschriften(LabelFragenZahl, 145, 196, 22, 16, QStringLiteral("von"), SansSerif(10, kBlau));
    Beschriften(Label2, 43, 196, 36, 16, QStringLiteral("Frage"), SansSerif(10, kBlau));
    Beschriften(Label3, 265, 196, 28, 16, QStringLiteral("Min="), SansSerif(10, kBlau));
    Beschriften(Label4, 441, 196, 32, 16, QStringLiteral("Max="), SansSerif(10, kBlau));
    Beschriften(Label5, 19, 156, 112, 17, QStringLiteral("Fragenverteilung:"), Arial(11, false, kBlau));
    Beschriften(Label6, 123, 82, 34, 16, QStringLiteral("Autor:"), SansSerif(10, kBlau));
    Beschriften(Hinweis_richtige_Antwort, 40, 310, 561, 18,
                QStringLiteral("Um eine Antwort als 'richtig' zu markieren, einfach auf den entsprechenden "
                               "Buchstaben klicken ."),
                SansSerif(10, kBlau), false);

    E_AutorZeile.Platz(160, 80, 441, 22);
    E_AutorZeile.Font = Arial(11, true);
    E_AutorZeile.Caption = QStringLiteral("Hier kann sich der Autor verewigen.");

    E_TitelZeile.Platz(21, 113, 580, 22);
    E_TitelZeile.Font = Arial(11, true);
    E_TitelZeile.Caption = QStringLiteral("Hier kann der Titel der Fragendatei eingetragen werden.");

    Fragentext.Platz(40, 240, 545, 49);
    Fragentext.Font = Arial(10, true);
    Fragentext.Mehrzeilig = true;
    Fragentext.Zentriert = true;
    Fragentext.TabStop = true;
    Fragentext.Hint = QStringLiteral("Hier können bis zu drei Zeilen Text eingetragen werden.");
    // The hint text is set, but its display is switched off; for a Feld it is on by default.
    Fragentext.HinweisZeigen = false;

    Zahlfeld(FragenPointer, 112, 197, 33);

    // Position and the caption of FragenPointer both start at 1. A move that stays at the same
    // number after clamping to Min and Max triggers no change.
    UpDownFragen.Platz(100, 197, 12, 19);
    UpDownFragen.Min = 1;
    UpDownFragen.Max = 1000;
    UpDownFragen.Position = 1;
    UpDownFragen.Increment = 1;
    UpDownFragen.Hint = QStringLiteral("Andere Frage");

    Knopf(Button_Frage_einfuegen, 35, 510, 182, QStringLiteral("Frage einfügen"));
    Button_Frage_einfuegen.Hint =
        QStringLiteral("Mit gedrückter Shift-Taste kann eine ausgeschnittene Frage mehrfach eingefügt werden.");

    Zahlfeld(FragenZahlAnz, 168, 197, 41);
    FragenZahlAnz.ReadOnly = true;

    Knopf(Button_Frage_ausschneiden, 35, 480, 182, QStringLiteral("Frage ausschneiden"));

    // Steps of ten are clamped at both ends: from 91 the next step would be 101 and stops at Max
    // 100, and from 5 a step down gives 1. Max is only a starting value; UpDownFragenClick sets it
    // to the new question number when the table grows.
    UpDown_Fragen_10.Platz(87, 197, 12, 19);
    UpDown_Fragen_10.Min = 1;
    UpDown_Fragen_10.Max = 100;
    UpDown_Fragen_10.Position = 1;
    UpDown_Fragen_10.Increment = 10;
    UpDown_Fragen_10.Hint = QStringLiteral("Schnelldurchlauf");

    // Never shown at the start, yet needed: it holds the number from which the ten-step spinner
    // counts. The click handlers of both spinners copy the number between this field and
    // FragenPointer, so that either one continues from the question on screen.
    Zahlfeld(FragenPointer10, 75, 197, 12);
    FragenPointer10.Font.Name = QStringLiteral("Courier");  // Courier, unlike the visible number fields
    FragenPointer10.Visible = false;

    E_DateiName.Platz(21, 40, 705, 22);
    E_DateiName.Font = Arial(11, true);
    E_DateiName.Caption = QStringLiteral("Hier steht der Dateiname der bearbeiteten Datei.");
    E_DateiName.ReadOnly = true;

    Knopf(Button_Suchen, 345, 480, 121, QStringLiteral("Suchen"));

    SuchBegriffE.Platz(345, 510, 262, 25);
    SuchBegriffE.Font = Arial(11, false);
    SuchBegriffE.Caption = QStringLiteral("SuchBegriff");
    SuchBegriffE.Rahmen = true;
    // Has to start hidden, since Button_SuchenClick goes by Visible: the first click only opens
    // the field, and a click while it is shown searches.
    SuchBegriffE.Visible = false;

    // Goes through pointers so that the settings reach the members themselves and not copies.
    for (auto* liste : {&ComboBoxMin, &ComboBoxMax}) {
        liste->Font = Courier(10);
        liste->Eintragshoehe = 16;
    }
    ComboBoxMin.Platz(296, 192, 110, 24);
    ComboBoxMax.Platz(475, 192, 110, 24);
    // Index k means the same amount in both lists, which lets ComboBoxMinChange carry the index
    // over to the Max list. The Max list leaves out the highest amount, so the last Min index has
    // no partner there.
    for (int k = 0; k < kStufen; ++k) {
        ComboBoxMin.Items << BetragsEintrag(kGewinnbetraege[k]);
        if (k < kStufen - 1)
            ComboBoxMax.Items << BetragsEintrag(kGewinnbetraege[k]);
    }
    ComboBoxMin.SichtbareEintraege = 16;
    ComboBoxMax.SichtbareEintraege = 15;

    ComboBoxFVerteilung.Platz(136, 152, 657, 24);
    ComboBoxFVerteilung.Font = Courier(10);
    ComboBoxFVerteilung.Editierbar = true;
    ComboBoxFVerteilung.SichtbareEintraege = 15;
    // Placeholders only; VerteilungBerechnen overwrites the rows with the real counts and adds
    // rows if there are too few.
    for (int i = 0; i < 15; ++i)
        ComboBoxFVerteilung.Items << QStringLiteral("1");

    Knopf(Button_Frage_loeschen, 35, 540, 182, QStringLiteral("Frage löschen"));

    // Answer A starts out as the right one: it alone is green.
    Antwortfeld(E_Antwort_C, 345, 329, kRot);
    Antwortfeld(E_Antwort_B, 40, 400, kRot);
    Antwortfeld(E_Antwort_D, 345, 400, kRot);
    Antwortfeld(E_Antwort_A, 40, 329, kGruen);

    HilfeMemoEdit.Platz(752, 8, 777, 577);
    HilfeMemoEdit.Font = SansSerif(10);
    HilfeMemoEdit.Mehrzeilig = true;
    HilfeMemoEdit.TabStop = true;
    // Joined with CR LF, the line separator of multi-line fields. While Visible is false, Tabfolge
    // leaves the field out.
    HilfeMemoEdit.Caption = DesignerHilfetext().join(QStringLiteral("\r\n"));
    HilfeMemoEdit.Visible = false;
}

// Answers count from 1, as in Frage::Antwort. Any k other than 1 to 3 gives D, so a wrong number
// goes unnoticed here.
Feld& Form2Modell::AntwortFeld(int k)
{
    switch (k) {
    case 1: return E_Antwort_A;
    case 2: return E_Antwort_B;
    case 3: return E_Antwort_C;
    default: return E_Antwort_D;
    }
}

// Casting const away is sound only as long as the other overload just picks a member and writes
// nothing.
const Feld& Form2Modell::AntwortFeld(int k) const { return const_cast<Form2Modell*>(this)->AntwortFeld(k); }

// The order follows the places on screen, row by row: the upper row holds A and C, the lower one B
// and D. The list reflects HilfeMemoEdit.Visible at the time of the call, so it has to be fetched
// again after the help is shown or hidden.
std::vector<const Feld*> Form2Modell::Tabfolge() const
{
    std::vector<const Feld*> folge{&Fragentext, &E_Antwort_A, &E_Antwort_C, &E_Antwort_B, &E_Antwort_D};
    if (HilfeMemoEdit.Visible)
        folge.push_back(&HilfeMemoEdit);
    return folge;
}

// Each element is one line of the help field, and an empty QString makes a blank line.
// Neighbouring literals inside one QStringLiteral join into a single line; only a comma between
// elements starts a new one.
QStringList DesignerHilfetext()
{
    return {
        QStringLiteral("*Der Fragendesigner*"),
        QString(),
        QStringLiteral("Betrachten Sie den Fragendesigner einfach als ein Textprogramm der besonderen Art:"),
        QStringLiteral("Sie können eine Fragendatei öffnen, sie bearbeiten und wieder speichern, auch unter einem "
                       "neuen Namen."),
        QString(),
        QStringLiteral("Beim Bearbeiten gibt es ein paar Besonderheiten:"),
        QStringLiteral("- Sie können immer nur die Frage bearbeiten, die gerade angezeigt wird."),
        QStringLiteral("- Andere Fragen erreichen Sie mit den Buttons neben der Fragennummer (in 1er und "
                       "10er-Schritten)."),
        QStringLiteral("- Die Fragendatei wird automatisch verlängert, wenn Sie eine Frage einfügen oder 'hinter' "
                       "die letzte Frage gelangen."),
        QStringLiteral("- Die Werte für Min und Max können mit den entsprechenden Buttons eingestellt werden."),
        QStringLiteral("- Fragen mit einem Min-Wert von 1.000.000 sind ungültig und werden im Spiel nicht "
                       "berücksichtigt."),
        QStringLiteral("  Sie können benutzt werden, um z.B. in größeren Dateien ein wenig Ordnung zu halten."),
        QString(),
        QString(),
        QStringLiteral("Bei mehrzeiligen Antworten werden leere Zeilen automatisch entfernt. Steht in der vierten "
                       "oder in weiteren Zeilen"),
        QStringLiteral("Text, wird dieser automatisch abgespeichert. Alle Fragen und Antworten werden automatisch "
                       "horizontal und vertikal"),
        QStringLiteral("zentriert."),
        QString(),
        QString(),
        QStringLiteral("*Fragen ausschneiden* und *Fragen einfügen*."),
        QStringLiteral("Beides funktioniert analog zu den entsprechenden Aktionen bei einer Textverarbeitung:"),
        QStringLiteral("- Beim Ausschneiden wird die aktuelle Frage in eine Art Zwischenablage geschoben, die "
                       "nachfolgenden Fragen rutschen vor."),
        QStringLiteral("- Beim Einfügen wird die Ablage *vor* der angezeigte Frage eingefügt, der Rest rutscht nach "
                       "hinten."),
        QStringLiteral("- Mehrere Fragen können ausgeschnitten und dann in umgekehrter Reihenfolge wieder eingefügt "
                       "werden."),
        QStringLiteral("- Mit gedrückter Shift-Taste kann eine Frage mehrfach eingefügt werden."),
        QString(),
        QStringLiteral("Die 'richtige' Antwort ist grün hinterlegt. Falls Sie eine andere Antwort als 'richtig' "
                       "markieren wollen, klicken Sie"),
        QStringLiteral("auf den Buchstaben links neben dem entsprechenden Antwortfeld."),
        QString(),
        QString(),
        QStringLiteral("*Text suchen*"),
        QStringLiteral("Ein Klick auf diesen Button öffnet ein Textfenster, in das ein Suchbegriff eingegeben werden "
                       "kann. Erneutes Klicken"),
        QStringLiteral("auf den Button sucht den Begriff im Fragentext und allen Antworten. Erneutes Klicken sucht "
                       "weiter."),
        QStringLiteral("Das Suchfenster verschwindet, wenn eine andere Frage ausgewählt wird oder der Begriff nicht "
                       "mehr gefunden wird."),
    };
}

}  // namespace quivora
