// Loading a slot into the fields and writing the fields back into a slot.
#include "designer/Designer.h"

#include "game/Spielzustand.h"
#include "questions/Textregeln.h"

#include <algorithm>

namespace quivora {
namespace {

const QString kZeilenende = QStringLiteral("\r\n");

// Amount of the former top prize that older files carry; shown as 1 000 000.
constexpr qint32 kAlterHoechstwert = 2000000;
constexpr int kAntwortAnzeigeMax = 254;
constexpr int kRichtigeAntwortMax = 200;
constexpr int kFeldzeilenMax = 3;

// A lone LF inside a stored line (a hand-edited file may hold one) is shown as this
// mark, so that the field does not break the line there; writing back turns it into
// the LF again. The mark is no Windows-1252 character, so it cannot be typed.
constexpr char16_t kLfZeichen = u'\u21B5';

bool IstSlot(int i) { return i >= 1 && i <= kFragenKapazitaet; }

// text with every LF that does not follow a CR shown as the mark.
QString LfSichtbar(const QString& text)
{
    if (!text.contains(u'\n'))
        return text;
    QString sichtbar = text;
    for (qsizetype i = 0; i < sichtbar.size(); ++i)
        if (sichtbar[i] == u'\n' && (i == 0 || sichtbar[i - 1] != u'\r'))
            sichtbar[i] = QChar(kLfZeichen);
    return sichtbar;
}

QString LfZurueck(QString text) { return text.replace(QChar(kLfZeichen), QChar(u'\n')); }

}  // namespace

void Designer::EditorFuellen(int i)
{
    if (!IstSlot(i))
        return;
    const Frage& frage = bestand_.Slot(i);

    form_.FragenZahlAnz.Caption = QString::number(bestand_.Fragenzahl);
    NummernZeigen();

    form_.Fragentext.Caption =
        LfSichtbar(frage.FZ1) + kZeilenende + LfSichtbar(frage.FZ2) + kZeilenende + LfSichtbar(frage.FZ3);

    Zustand.MinStufe = 0;
    Zustand.MaxStufe = 0;
    for (int k = 0; k < kStufen; ++k) {
        if (frage.Min == kGewinnbetraege[k])
            Zustand.MinStufe = static_cast<quint8>(k);
        if (frage.Max == kGewinnbetraege[k])
            Zustand.MaxStufe = static_cast<quint8>(k);
    }
    // The old top prize shows as 1 000 000; the slot keeps its value until the
    // question is edited, so that viewing it changes nothing.
    if (frage.Max == kAlterHoechstwert)
        Zustand.MaxStufe = kStufen - 1;
    if (frage.Min == kAlterHoechstwert)
        Zustand.MinStufe = kStufen - 1;
    form_.ComboBoxMin.ItemIndex = Zustand.MinStufe;
    form_.ComboBoxMax.ItemIndex = Zustand.MaxStufe < form_.ComboBoxMax.Items.size() ? Zustand.MaxStufe : -1;

    for (int k = 1; k <= 4; ++k)
        form_.AntwortFeld(k).Caption =
            TabsInZeilenumbrueche(LfSichtbar(frage.Antwort[k].mid(1, kAntwortAnzeigeMax)));

    AntwortfelderRot();
    for (int k = 1; k <= 4; ++k)
        if (frage.Antwort[k].startsWith(u'1'))
            form_.AntwortFeld(k).Color = kGruen;

    form_.E_DateiName.Caption = bestand_.Fragendatei;
    // Another text in the fields: what the shell's undo remembers belongs to the old one.
    ++form_.Fragentext.Geladen;
    for (int k = 1; k <= 4; ++k)
        ++form_.AntwortFeld(k).Geladen;
    VerteilungBerechnen();
    gefuellt_ = PufferstandJetzt(i);
}

Designer::Pufferstand Designer::PufferstandJetzt(int slot) const
{
    Pufferstand stand;
    stand.Slot = slot;
    stand.Fragentext = form_.Fragentext.Caption;
    for (int k = 1; k <= 4; ++k) {
        const Feld& feld = form_.AntwortFeld(k);
        stand.Antworten[static_cast<size_t>(k - 1)] = feld.Caption;
        stand.Farben[static_cast<size_t>(k - 1)] = feld.Color;
    }
    stand.MinStufe = Zustand.MinStufe;
    stand.MaxStufe = Zustand.MaxStufe;
    return stand;
}

bool Designer::FelderGeaendert() const { return !(PufferstandJetzt(gefuellt_.Slot) == gefuellt_); }

QStringList Designer::Fragezeilen() const
{
    // Lines as the field shows them, wrapped parts counting as lines. A text loaded
    // from a file may need more than three of them (a long line that wraps); its own
    // lines are kept then, as long as there are no more than three.
    QStringList zeilen = FeldZeilen(form_.Fragentext, zeilen_);
    if (zeilen.size() > kFeldzeilenMax) {
        const QStringList hart = HarteZeilen(form_.Fragentext.Caption);
        if (hart.size() <= kFeldzeilenMax)
            zeilen = hart;
    }
    return zeilen;
}

void Designer::EditorUebernehmen(int i)
{
    if (!IstSlot(i))
        return;
    // A question only viewed keeps its slot exactly as it was loaded.
    if (i == gefuellt_.Slot && !FelderGeaendert())
        return;
    Frage& frage = bestand_.Slot(i);
    Zustand.TabelleGeaendert = true;

    const QStringList zeilen = Fragezeilen();
    // Trimmed as the loader reads them back, so that a saved file saves again unchanged.
    frage.FZ1 = Fragezeile(LfZurueck(Getrimmt(zeilen.value(0))));
    frage.FZ2 = Fragezeile(LfZurueck(Getrimmt(zeilen.value(1))));
    frage.FZ3 = Fragezeile(LfZurueck(Getrimmt(zeilen.value(2))));

    for (int k = 1; k <= 4; ++k)
        AntwortfeldBereinigen(form_.AntwortFeld(k));
    for (int k = 1; k <= 4; ++k)
        frage.Antwort[k] = QStringLiteral("0") + LfZurueck(form_.AntwortFeld(k).Caption);

    frage.Min = kGewinnbetraege[Zustand.MinStufe];
    frage.Max = kGewinnbetraege[Zustand.MaxStufe];
    frage.Nummer = i;

    for (int k = 1; k <= 4; ++k)
        if (form_.AntwortFeld(k).Color == kGruen)
            frage.Antwort[k] = QStringLiteral("1") + frage.Antwort[k].mid(1, kRichtigeAntwortMax);
    // What the fields now hold is what the slot holds.
    gefuellt_ = PufferstandJetzt(i);
    // A question typed beyond the count (the first one of a new file, or the one
    // after the last) belongs to the table from now on.
    if (i > bestand_.Fragenzahl && !FrageIstLeer(frage))
        ZahlErhoehen(i);
}

void Designer::AntwortfeldBereinigen(Feld& feld)
{
    // As for the question text, an answer whose own lines are three or fewer keeps
    // them even when they wrap into more lines on screen.
    QStringList zeilen = FeldZeilen(feld, zeilen_);
    if (zeilen.size() > kFeldzeilenMax) {
        const QStringList hart = HarteZeilen(feld.Caption);
        if (hart.size() <= kFeldzeilenMax)
            zeilen = hart;
    }
    // The rows are joined by line breaks without one after the last: the file would
    // end the answer in a TAB that the next load drops.
    QStringList behalten;
    for (int n = 0; n < kFeldzeilenMax; ++n) {
        const QString zeile = Getrimmt(zeilen.value(n));
        if (!zeile.isEmpty())
            behalten << zeile;
    }
    feld.Caption = behalten.join(kZeilenende);
}

bool Designer::EingabePasst(const Feld& feld, const QString& alt, const QString& neu) const
{
    // Rows as the field shows them; a final line break opens one more (empty) row.
    const auto zeilen = [&](const QString& text) {
        Feld probe = feld;
        probe.Caption = text;
        return FeldZeilen(probe, zeilen_).size() + (text.endsWith(u'\n') || text.endsWith(u'\r') ? 1 : 0);
    };
    // Every row must fit into what it is stored in: a question line holds 120
    // characters, an answer (its rows joined) the 200 a right answer keeps.
    const bool frage = &feld == &form_.Fragentext;
    const auto passtInsLager = [&](const QStringList& teile) {
        if (frage)
            return std::all_of(teile.begin(), teile.end(),
                               [](const QString& t) { return Getrimmt(t).size() <= kFragezeileMax; });
        qsizetype laenge = 0;  // with CR LF between the rows, as the table holds them
        for (const QString& t : teile)
            laenge += Getrimmt(t).size() + kZeilenende.size();
        return laenge <= kRichtigeAntwortMax + kZeilenende.size();
    };
    Feld probe = feld;
    probe.Caption = neu;
    const qsizetype neueZeilen = zeilen(neu);
    if (neueZeilen <= kFeldzeilenMax && passtInsLager(FeldZeilen(probe, zeilen_)))
        return true;
    // A text loaded with longer lines may keep them, but not grow.
    const QStringList hart = HarteZeilen(neu);
    return neueZeilen <= zeilen(alt) && hart.size() <= kFeldzeilenMax && passtInsLager(hart);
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
