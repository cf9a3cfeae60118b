#include "game/Form1Modell.h"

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

void Label(Steuerelement& s, int l, int t, int w, int h, const QString& caption, Schrift font,
           std::optional<Farbe> farbe = std::nullopt)
{
    s.Platz(l, t, w, h);
    s.Caption = caption;
    s.Font = font;
    s.Color = farbe;
}

void Knopf(Steuerelement& s, int l, int t, int w, const QString& caption)
{
    s.Platz(l, t, w, 33);
    s.Caption = caption;
    s.Font = Arial(10, true, kWeiss);
}

}  // namespace

Form1Modell::Form1Modell()
{
    Hintergrundbild.Platz(0, 0, 800, 480);
    for (auto* bild : {&CGelb, &CGruen})
        bild->Platz(313, 323, 309, 65);
    for (auto* bild : {&DGelb, &DGruen})
        bild->Platz(313, 395, 309, 65);
    for (auto* bild : {&BGelb, &BGruen})
        bild->Platz(4, 395, 309, 65);
    for (auto* bild : {&AGelb, &AGruen})
        bild->Platz(4, 323, 309, 65);

    Label(Antwort_C, 340, 329, 257, 51, QStringLiteral("Antwort_C"), Arial(10, true));
    Label(Antwort_D, 340, 401, 262, 51, QStringLiteral("Antwort_D"), Arial(10, true));
    Label(Antwort_B, 32, 401, 257, 51, QStringLiteral("Antwort_B"), Arial(10, true));
    Label(Antwort_A, 32, 329, 257, 51, QStringLiteral("Antwort_A"), Arial(10, true));
    Click_C.Platz(313, 323, 305, 65);
    Click_B.Platz(4, 395, 305, 65);
    Click_D.Platz(313, 395, 304, 65);
    Click_A.Platz(4, 323, 305, 65);

    Label(Anz_FZ1, 35, 250, 555, 54, QStringLiteral("FZ1"), Arial(10, true));
    Label(Anz_FZ2, 35, 267, 555, 18, QStringLiteral("FZ2"), Arial(10, true));
    Label(Anz_FZ3, 35, 284, 555, 18, QStringLiteral("FZ3"), Arial(10, true));

    Gewinnzeiger.Platz(632, 431, 162, 21);
    ButtonHintergrund.Platz(0, 479, 800, 121);

    Joker_50_weg.Platz(638, 442, 53, 36);
    Joker_tel_weg.Platz(691, 442, 53, 36);
    Joker_pub_weg.Platz(744, 442, 54, 36);
    for (auto* marke : {&Joker_50_weg, &Joker_tel_weg, &Joker_pub_weg})
        marke->Visible = false;
    Click_Jo_50.Platz(640, 440, 49, 41);
    Click_Jo_50.Hint = QStringLiteral("50:50-Joker");
    Click_Jo_Tel.Platz(690, 440, 53, 41);
    Click_Jo_Tel.Hint = QStringLiteral("Telefon-Joker");
    Click_Jo_Pub.Platz(744, 440, 53, 41);
    Click_Jo_Pub.Hint = QStringLiteral("Nächste-Frage-Joker");

    Label(Copyright2, 632, 21, 161, 18, QString(), Arial(10, false, kGelb));
    TitelZeileBack.Platz(12, 104, 600, 40);
    Label(Titelzeile, 21, 115, 582, 18, QStringLiteral("Titel"), Arial(11, true), kGelb);
    Label(Gewinntafel, 12, 160, 600, 57, QStringLiteral("Gewinn:  1 000 000 €"), Arial(36, true), kWeiss);
    SicherZeiger.Platz(632, 305, 162, 21);
    Label(AutorZeile, 160, 83, 451, 18, QStringLiteral("Autor"), Arial(11, true, kGelb), kSchwarz);
    Label(GGAnzeiger, 36, 219, 220, 18, QStringLiteral(" Gesamtgewinn: 13.000.000 €"), Arial(11, true), kGelb);
    Schrift link = Arial(10, false, kGelb);
    link.Unterstrichen = true;
    Label(Copyright1, 632, 3, 161, 18, QString(), link, kBlau);

    Knopf(Button_Frage, 40, 496, 73, QStringLiteral("Frage"));
    Knopf(Button_Richtig, 136, 496, 73, QStringLiteral("Richtig ?"));
    Knopf(Button_Ende, 680, 496, 97, QStringLiteral("Ende"));
    Knopf(Button_nochmal, 512, 496, 153, QStringLiteral("Noch einmal"));
    Knopf(Button_aufhoeren, 232, 496, 145, QStringLiteral("Gewinn mitnehmen"));
    Button_Frage.FokusAnfordern = true;

    Label(HilfeMemo1, 1, 1, 798, 580, QString(), Arial(10, false));
    HilfeMemo1.Visible = false;

    Gewinnerliste.Platz(104, 0, 665, 25);
    Gewinnerliste.Font = Schrift{QStringLiteral("Courier New"), 11};
    Gewinnerliste.Caption = QStringLiteral("Gewinnerliste");
    Gewinnerliste.Visible = false;

    NamenEingabe.Platz(232, 496, 265, 25);
    NamenEingabe.Font = Arial(11, false);
    NamenEingabe.Caption = QStringLiteral("Gib hier deinen Namen ein!");
    NamenEingabe.MaxLength = 15;
    NamenEingabe.Visible = false;
}

}  // namespace quivora
