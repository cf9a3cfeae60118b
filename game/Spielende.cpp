// End of a game: the board, the running total and the offer of the next game.
#include "game/Spiel.h"

namespace quivora {
namespace {

constexpr qint64 kBreiteGesamtgewinnAb = 10000000;  // from here GGAnzeiger is 230 pixels wide
constexpr qint32 kNachlaufZeit = 300000;            // milliseconds left for a running brief display

}  // namespace

QString Spiel::BetragFormatieren(qint64 betrag)
{
    const bool negativ = betrag < 0;
    QString ziffern = QString::number(betrag).remove(u'-');
    // Dots between groups of three digits, counted from the right.
    for (qsizetype stelle = ziffern.size() - 3; stelle > 0; stelle -= 3)
        ziffern.insert(stelle, u'.');
    return negativ ? u'-' + ziffern : ziffern;
}

void Spiel::SpielBeenden()
{
    const qint64 betrag = qint64(zustand_.AktuellerGewinn) + zustand_.Gesamtgewinn;
    form_.Gewinntafel.Font.Farbe_ = kSchwarz;
    form_.Gewinntafel.Font.Groesse = 37;
    form_.Gewinntafel.Show();
    form_.Gewinntafel.Caption = QStringLiteral("Gewinn:  ") + BetragFormatieren(betrag) + QStringLiteral(" €");
    form_.SicherZeiger.Hide();
    if (betrag > 0)
        GesamtgewinnAnzeigen();
    SpielknoepfeVerbergen();
    form_.Button_nochmal.Show();
    --zustand_.RestSpiele;
    for (int slot = 1; slot <= 4; ++slot)
        AntwortLabel(slot).Show();
    if (const int richtig = zustand_.RichtigeAntwort; richtig >= 1 && richtig <= 4) {
        GruenesBild(richtig).Show();
        AntwortLabel(richtig).Color = kGruen;
    }
    zustand_.AnzeigeRestzeit = kNachlaufZeit;
    if (zustand_.RestSpiele > 0)
        form_.Button_nochmal.Caption = QStringLiteral("Noch einmal");
    else if (einstellungen_.BestenlistenModus)
        form_.Button_nochmal.Caption = QStringLiteral("Namen eingeben");
}

void Spiel::GesamtgewinnAnzeigen()
{
    zustand_.Gesamtgewinn += zustand_.AktuellerGewinn;
    if (zustand_.Gesamtgewinn >= kBreiteGesamtgewinnAb)
        form_.GGAnzeiger.Width = 230;
    form_.GGAnzeiger.Caption =
        QStringLiteral(" Gesamtgewinn:  ") + BetragFormatieren(zustand_.Gesamtgewinn) + QStringLiteral(" €");
    form_.GGAnzeiger.Show();
}

void Spiel::Button_aufhoerenClick()
{
    SpielBeenden();
    zustand_.GewinnMitgenommen = true;
}

}  // namespace quivora
