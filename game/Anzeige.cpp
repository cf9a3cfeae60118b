// Placing and showing the question and answers; the brief display of switch K.
#include "game/Spiel.h"

#include <algorithm>

namespace quivora {
namespace {

// Label tops by line count 1 to 3: each extra line moves a label up by 8 pixels.
constexpr int kFrageOben[] = {0, 268, 260, 252};
constexpr int kObereReiheOben[] = {0, 345, 337, 329};
constexpr int kUntereReiheOben[] = {0, 417, 409, 401};
constexpr int kKurzAnzeigeSchritt = 100;  // milliseconds per tick of KurzAnzeige

}  // namespace

void Spiel::MarkierungenLoeschen()
{
    for (int slot = 1; slot <= 4; ++slot) {
        GelbesBild(slot).Hide();
        GruenesBild(slot).Hide();
        AntwortLabel(slot).Color.reset();
        AntwortLabel(slot).Font.Farbe_ = kSchwarz;
    }
}

int Spiel::ZeilenZaehlen(const QString& text)
{
    QString rest = text;
    int n = rest.isEmpty() ? 0 : 1;
    for (int i = 0; i < 2; ++i) {
        if (rest.contains(QStringLiteral("\r\n"))) {
            ++n;
            rest.remove(0, rest.indexOf(u'\n') + 1);
        }
    }
    return n;
}

int Spiel::Zeilen(const Steuerelement& label) const
{
    const int zeilen = Anbindung.Zeilenzahl ? Anbindung.Zeilenzahl(label) : ZeilenZaehlen(label.Caption);
    return std::clamp(zeilen, 0, 3);
}

void Spiel::FrageAnzeigen()
{
    // A label is placed by the rows its text takes, so that one, two or three rows sit
    // centred in the frame, also when a long line wraps.
    if (const int zeilen = Zeilen(form_.Anz_FZ1); zeilen > 0)
        form_.Anz_FZ1.Top = kFrageOben[zeilen];
    form_.Anz_FZ1.Show();

    for (int slot = 1; slot <= 4; ++slot) {
        Steuerelement& label = AntwortLabel(slot);
        const bool obereReihe = slot == 1 || slot == 3;
        if (const int zeilen = Zeilen(label); zeilen > 0)
            label.Top = obereReihe ? kObereReiheOben[zeilen] : kUntereReiheOben[zeilen];
    }
    for (int slot = 1; slot <= 4; ++slot)
        AntwortLabel(slot).Show();
    for (int slot = 1; slot <= 4; ++slot)
        AntwortLabel(slot).Font.Farbe_ = kSchwarz;

    if (einstellungen_.KurzanzeigeAktiv) {
        zustand_.AnzeigeRestzeit = einstellungen_.AnzeigeDauer;
        form_.KurzAnzeige.Enabled = true;
    }
}

void Spiel::KurzAnzeigeTimer()
{
    if (zustand_.AnzeigeRestzeit > 0) {
        zustand_.AnzeigeRestzeit -= kKurzAnzeigeSchritt;
        return;
    }
    form_.KurzAnzeige.Enabled = false;
    if (zustand_.FrageErledigt)
        return;
    // Answers coloured red by the 50:50 joker stay.
    for (int slot = 1; slot <= 4; ++slot)
        if (AntwortLabel(slot).Font.Farbe_ != kRot)
            AntwortLabel(slot).Hide();
    zustand_.AnzeigeRestzeit = einstellungen_.AnzeigeDauer;
}

}  // namespace quivora
