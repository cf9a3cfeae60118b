// Loading a slot into the fields and writing the fields back into a slot.
#include "designer/Designer.h"

#include "game/Spielzustand.h"
#include "questions/Textregeln.h"

namespace quivora {
namespace {

const QString kZeilenende = QStringLiteral("\r\n");

// Amount of the former top prize that older files carry; shown and stored as 1 000 000.
constexpr qint32 kAlterHoechstwert = 2000000;
constexpr int kAntwortAnzeigeMax = 254;
constexpr int kRichtigeAntwortMax = 200;

bool IstSlot(int i) { return i >= 1 && i <= kFragenKapazitaet; }

}  // namespace

void Designer::EditorFuellen(int i)
{
    if (!IstSlot(i))
        return;
    Frage& frage = bestand_.Slot(i);

    form_.FragenZahlAnz.Caption = QString::number(bestand_.Fragenzahl);
    NummernZeigen();

    form_.Fragentext.Caption = frage.FZ1 + kZeilenende + frage.FZ2 + kZeilenende + frage.FZ3;

    Zustand.MinStufe = 0;
    Zustand.MaxStufe = 0;
    for (int k = 0; k < kStufen; ++k) {
        if (frage.Min == kGewinnbetraege[k])
            Zustand.MinStufe = static_cast<quint8>(k);
        if (frage.Max == kGewinnbetraege[k])
            Zustand.MaxStufe = static_cast<quint8>(k);
    }
    if (frage.Max == kAlterHoechstwert) {
        Zustand.MaxStufe = kStufen - 1;
        frage.Max = kGewinnbetraege[kStufen - 1];
    }
    if (frage.Min == kAlterHoechstwert) {
        Zustand.MinStufe = kStufen - 1;
        frage.Min = kGewinnbetraege[kStufen - 1];
    }
    form_.ComboBoxMin.ItemIndex = Zustand.MinStufe;
    form_.ComboBoxMax.ItemIndex = Zustand.MaxStufe < form_.ComboBoxMax.Items.size() ? Zustand.MaxStufe : -1;

    for (int k = 1; k <= 4; ++k)
        form_.AntwortFeld(k).Caption = TabsInZeilenumbrueche(frage.Antwort[k].mid(1, kAntwortAnzeigeMax));

    AntwortfelderRot();
    for (int k = 1; k <= 4; ++k)
        if (frage.Antwort[k].startsWith(u'1'))
            form_.AntwortFeld(k).Color = kGruen;

    form_.E_DateiName.Caption = bestand_.Fragendatei;
    VerteilungBerechnen();
}

void Designer::EditorUebernehmen(int i)
{
    if (!IstSlot(i))
        return;
    Frage& frage = bestand_.Slot(i);

    const QStringList zeilen = FeldZeilen(form_.Fragentext, zeilen_);
    frage.FZ1 = Fragezeile(zeilen.value(0));
    frage.FZ2 = Fragezeile(zeilen.value(1));
    frage.FZ3 = Fragezeile(zeilen.value(2));

    for (int k = 1; k <= 4; ++k)
        AntwortfeldBereinigen(form_.AntwortFeld(k));
    for (int k = 1; k <= 4; ++k)
        frage.Antwort[k] = QStringLiteral("0") + form_.AntwortFeld(k).Caption;

    frage.Min = kGewinnbetraege[Zustand.MinStufe];
    frage.Max = kGewinnbetraege[Zustand.MaxStufe];
    frage.Nummer = i;

    for (int k = 1; k <= 4; ++k)
        if (form_.AntwortFeld(k).Color == kGruen)
            frage.Antwort[k] = QStringLiteral("1") + frage.Antwort[k].mid(1, kRichtigeAntwortMax);
}

void Designer::AntwortfeldBereinigen(Feld& feld)
{
    const QStringList zeilen = FeldZeilen(feld, zeilen_);
    QString text;
    for (int n = 0; n < 3; ++n) {
        const QString zeile = Getrimmt(zeilen.value(n));
        if (!zeile.isEmpty())
            text += zeile + kZeilenende;
    }
    feld.Caption = text;
}

void Designer::AntwortfelderRot()
{
    for (int k = 1; k <= 4; ++k)
        form_.AntwortFeld(k).Color = kRot;
}

void Designer::A_richtigClick()
{
    AntwortfelderRot();
    form_.E_Antwort_A.Color = kGruen;
}

void Designer::B_RichtigClick()
{
    AntwortfelderRot();
    form_.E_Antwort_C.Color = kGruen;
}

void Designer::C_RichtigClick()
{
    AntwortfelderRot();
    form_.E_Antwort_B.Color = kGruen;
}

void Designer::D_RichtigClick()
{
    AntwortfelderRot();
    form_.E_Antwort_D.Color = kGruen;
}

}  // namespace quivora
