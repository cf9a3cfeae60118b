/*
 * Builds the game window's controls in their starting state and answers two questions from that
 * state: where the focus belongs and what a key presses. The constructor places the controls first
 * and then fills in captions, fonts and visibility; the game logic later changes the same members.
 * Fokusziel and Tastenziel only read them, so their answers follow whatever the game has shown or
 * hidden.
 */
#include "game/Form1Modell.h"

#include <utility>

namespace quivora {
namespace {

Schrift Arial(int groesse, bool fett, Farbe farbe = kSchwarz)
{
    Schrift s;
    s.Name = QStringLiteral("Arial");
    s.Groesse = groesse;
    s.Fett = fett;
    s.Farbe_ = farbe;
    return s;
}

// Without farbe, Color is emptied, the same state MarkierungenLoeschen gives the answer labels.
void Label(Steuerelement& s, const QString& caption, Schrift font, std::optional<Farbe> farbe = std::nullopt)
{
    s.Caption = caption;
    s.Font = font;
    s.Color = farbe;
}

void Knopf(Steuerelement& s, const QString& caption)
{
    s.Caption = caption;
    s.Font = Arial(10, true, kWeiss);
}

}  // namespace

Steuerelement* Form1Modell::Fokusziel()
{
    // The order is the priority, and the first visible control wins. After a choice both "Richtig
    // ?" and "Frage" are visible, and "Richtig ?" gets the focus. NamenEingabe has a type of its
    // own, so the cast gives the list one element type.
    for (Steuerelement* s : {static_cast<Steuerelement*>(&HilfeMemo1), static_cast<Steuerelement*>(&NamenEingabe),
                             &Button_Richtig, &Button_Frage, &Button_nochmal, &Button_aufhoeren})
        if (s->Visible)
            return s;
    return nullptr;
}

QString Form1Modell::Knopfname(const Steuerelement* s) const
{
    const std::pair<const Steuerelement*, const char*> knoepfe[] = {
        {&Button_Frage, "Button_Frage"},     {&Button_Richtig, "Button_Richtig"},
        {&Button_Ende, "Button_Ende"},       {&Button_nochmal, "Button_nochmal"},
        {&Button_aufhoeren, "Button_aufhoeren"},
    };
    // Controls are compared by address, so a null pointer or any control outside the table gives
    // an empty name.
    for (const auto& [knopf, name] : knoepfe)
        if (s == knopf)
            return QLatin1String(name);
    return {};
}

QString Form1Modell::Tastenziel(int taste, Qt::KeyboardModifiers zusatz, const Steuerelement* gerahmt) const
{
    // Shift and the keypad flag pass, so a capital A and a 5 on the number pad work like the plain
    // keys.
    if (zusatz & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return {};
    switch (taste) {
    // The frames are lettered in reading order; the controls' names are not (the
    // control named B stands in the frame lettered C and the other way round).
    case Qt::Key_A: return QStringLiteral("Click_A");
    // Click_C lies top right at (313, 323) and Click_B bottom left at (4, 395). Read row by row,
    // the second frame is therefore Click_C.
    case Qt::Key_B: return QStringLiteral("Click_C");
    case Qt::Key_C: return QStringLiteral("Click_B");
    case Qt::Key_D: return QStringLiteral("Click_D");
    case Qt::Key_5: return QStringLiteral("Click_Jo_50");
    case Qt::Key_6: return QStringLiteral("Click_Jo_Tel");
    case Qt::Key_7: return QStringLiteral("Click_Jo_Pub");
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // One rule for a class at the projector: the key presses what the frame shows.
        if (gerahmt && gerahmt->Visible && gerahmt->Enabled && !HilfeMemo1.Visible)
            return Knopfname(gerahmt);
        return {};
    default: return {};
    }
}

void Form1Modell::SpielgeometrieSetzen()
{
    // The numbers are left, top, width and height. The strip starts at 479 and ends at 479 + 121 =
    // 600, the bottom of the play area.
    ButtonHintergrund.Platz(0, 479, 800, 121);

    // Yellow and green pictures share one place, so a reveal covers the same frame as the choice.
    // The columns meet at 4 + 309 = 313 and the rows lie 72 pixels apart.
    for (auto* bild : {&CGelb, &CGruen})
        bild->Platz(313, 323, 309, 65);
    for (auto* bild : {&DGelb, &DGruen})
        bild->Platz(313, 395, 309, 65);
    for (auto* bild : {&BGelb, &BGruen})
        bild->Platz(4, 395, 309, 65);
    for (auto* bild : {&AGelb, &AGruen})
        bild->Platz(4, 323, 309, 65);
    Click_C.Platz(313, 323, 305, 65);
    Click_B.Platz(4, 395, 305, 65);
    Click_D.Platz(313, 395, 304, 65);
    Click_A.Platz(4, 323, 305, 65);
    // Tops 329 and 401 are those FrageAnzeigen uses for three rows. It moves shorter texts down,
    // so setting the geometry again during a question undoes that until the next FrageAnzeigen.
    Antwort_C.Platz(340, 329, 257, 51);
    Antwort_D.Platz(340, 401, 262, 51);
    Antwort_B.Platz(32, 401, 257, 51);
    Antwort_A.Platz(32, 329, 257, 51);

    // Anz_FZ1 is tall enough for three rows of 18 pixels and covers the places of Anz_FZ2 and
    // Anz_FZ3.
    Anz_FZ1.Platz(35, 250, 555, 54);
    Anz_FZ2.Platz(35, 267, 555, 18);
    Anz_FZ3.Platz(35, 284, 555, 18);

    Copyright1.Platz(632, 3, 161, 18);
    Copyright2.Platz(632, 21, 161, 18);
    AutorZeile.Platz(160, 83, 451, 18);
    Titelzeile.Platz(21, 115, 582, 18);
    TitelZeileBack.Platz(12, 104, 600, 40);
    Gewinntafel.Platz(12, 160, 600, 57);

    for (auto* zeiger : {&Gewinnzeiger, &SicherZeiger}) {
        zeiger->Left = 632;
        zeiger->Width = 162;
        zeiger->Height = 21;
    }

    Button_Frage.Platz(40, 496, 73, 33);
    Button_Richtig.Platz(136, 496, 73, 33);
    Button_Ende.Platz(680, 496, 97, 33);
    Button_nochmal.Platz(512, 496, 153, 33);
    Button_aufhoeren.Platz(232, 496, 145, 33);

    Joker_50_weg.Platz(638, 442, 53, 36);
    Joker_tel_weg.Platz(691, 442, 53, 36);
    Joker_pub_weg.Platz(744, 442, 54, 36);
    Click_Jo_50.Platz(640, 440, 49, 41);
    Click_Jo_Tel.Platz(690, 440, 53, 41);
    Click_Jo_Pub.Platz(744, 440, 53, 41);

    GGAnzeiger.Platz(36, 219, 220, 18);
}

Form1Modell::Form1Modell()
{
    Hintergrundbild.Platz(0, 0, 800, 480);
    SpielgeometrieSetzen();
    // SpielgeometrieSetzen leaves the pointers' tops alone, so their first values are set here.
    Gewinnzeiger.Top = 431;
    SicherZeiger.Top = 305;

    Label(Antwort_C, QStringLiteral("Antwort_C"), Arial(10, true));
    Label(Antwort_D, QStringLiteral("Antwort_D"), Arial(10, true));
    Label(Antwort_B, QStringLiteral("Antwort_B"), Arial(10, true));
    Label(Antwort_A, QStringLiteral("Antwort_A"), Arial(10, true));

    Label(Anz_FZ1, QStringLiteral("FZ1"), Arial(10, true));
    Label(Anz_FZ2, QStringLiteral("FZ2"), Arial(10, true));
    Label(Anz_FZ3, QStringLiteral("FZ3"), Arial(10, true));

    for (auto* marke : {&Joker_50_weg, &Joker_tel_weg, &Joker_pub_weg})
        marke->Visible = false;
    Click_Jo_50.Hint = QStringLiteral("50:50-Joker");
    Click_Jo_Tel.Hint = QStringLiteral("Telefon-Joker");
    // This hint fits the default setting, in which the third joker brings the next question.
    Click_Jo_Pub.Hint = QStringLiteral("Nächste-Frage-Joker");

    Label(Copyright2, QString(), Arial(10, false, kGelb));
    Label(Titelzeile, QStringLiteral("Titel"), Arial(11, true), kGelb);
    Label(Gewinntafel, QStringLiteral("Gewinn:  1 000 000 €"), Arial(36, true), kWeiss);
    Label(AutorZeile, QStringLiteral("Autor"), Arial(11, true, kGelb), kSchwarz);
    Label(GGAnzeiger, QStringLiteral(" Gesamtgewinn: 13.000.000 €"), Arial(11, true), kGelb);
    Schrift link = Arial(10, false, kGelb);
    link.Unterstrichen = true;
    Label(Copyright1, QString(), link, kBlau);

    Knopf(Button_Frage, QStringLiteral("Frage"));
    Knopf(Button_Richtig, QStringLiteral("Richtig ?"));
    Knopf(Button_Ende, QStringLiteral("Ende"));
    Knopf(Button_nochmal, QStringLiteral("Noch einmal"));
    Knopf(Button_aufhoeren, QStringLiteral("Gewinn mitnehmen"));
    Button_Frage.FokusAnfordern = true;

    HilfeMemo1.Platz(1, 1, 798, 580);
    Label(HilfeMemo1, QString(), Arial(10, false));
    HilfeMemo1.Visible = false;

    Gewinnerliste.Platz(104, 0, 665, 25);
    // A fixed-width font gives every character the same width, so columns padded with spaces line
    // up.
    Gewinnerliste.Font = Schrift{QStringLiteral("Courier New"), 11};
    Gewinnerliste.Caption = QStringLiteral("Gewinnerliste");
    Gewinnerliste.Visible = false;

    // The field starts where Button_aufhoeren stands and ends at 232 + 265 = 497, left of
    // Button_nochmal at 512. It would overlap Button_aufhoeren if both were visible.
    NamenEingabe.Platz(232, 496, 265, 25);
    NamenEingabe.Font = Arial(11, false);
    NamenEingabe.Caption = QStringLiteral("Gib hier deinen Namen ein!");
    NamenEingabe.MaxLength = 15;
    NamenEingabe.Visible = false;
}

}  // namespace quivora
