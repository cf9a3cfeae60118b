/*
 * Ranks entries that are kept as plain text lines: the amount is not stored beside the text but
 * read back out of it by RangSchluessel whenever a place is sought. EintragBilden therefore writes
 * the amount in a form RangSchluessel can parse, and EintragEinreihen finds the place first, then
 * shifts the list.
 */
#include "winners/Rangliste.h"

#include <algorithm>

namespace quivora {
namespace {

// Longer digit runs are read as this (a list file edited by hand); no entry gets there.
constexpr qint64 kSchluesselGrenze = 999'999'999'999'999'999;

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

bool IstLeerOderSteuerzeichen(QChar c)
{
    const char16_t u = c.unicode();
    return u <= 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || c.isSpace();
}

// The digits of text[von, bis) as a number, saturating.
qint64 ZahlAus(const QString& text, qsizetype von, qsizetype bis)
{
    qint64 wert = 0;
    for (qsizetype k = von; k < bis; ++k) {
        const int ziffer = text[k].unicode() - u'0';
        // Tested before multiplying, so the product cannot overflow; once at the limit, further
        // digits leave it there.
        wert = wert > (kSchluesselGrenze - ziffer) / 10 ? kSchluesselGrenze : wert * 10 + ziffer;
    }
    return wert;
}

// CR and LF would split the entry into two lines of the list file, byte 26 would end it.
QString Einzeilig(QString text)
{
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == QChar(0x1A))
            c = u' ';
    return text;
}

}  // namespace

QString Platzhalter(int platz)
{
    // Both forms give key 0, so an amount of 1 or more displaces them.
    return (platz == 3 || platz == 16) ? QStringLiteral("      0 €---") : QStringLiteral("      0 € ---");
}

QStringList BestenlistePlatzhalter()
{
    QStringList plaetze;
    for (int platz = 0; platz < kBestenlistenPlaetze; ++platz)
        plaetze << Platzhalter(platz);
    return plaetze;
}

QString NamenAuffuellen(const QString& name) { return name.rightJustified(kNamenBreite, u' '); }

QString EintragBilden(qint64 betrag, const QString& name, const QString& thema)
{
    return QString::number(betrag).rightJustified(kBetragBreite, u' ') + QStringLiteral(" € ") + Einzeilig(name) +
           QStringLiteral(": ") + Einzeilig(thema);
}

QString NameBereinigt(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && IstLeerOderSteuerzeichen(text[anfang]))
        ++anfang;
    while (ende > anfang && IstLeerOderSteuerzeichen(text[ende - 1]))
        --ende;
    return text.sliced(anfang, ende - anfang);
}

qint64 RangSchluessel(const QString& eintrag)
{
    const qsizetype laenge = eintrag.size();
    qsizetype anfang = 0;
    while (anfang < laenge && eintrag[anfang] == u' ')
        ++anfang;
    qsizetype ende = anfang;
    while (ende < laenge && IstZiffer(eintrag[ende]))
        ++ende;
    if (ende == anfang)
        return 0;
    if (QStringView(eintrag).sliced(ende).startsWith(u" € "))
        return ZahlAus(eintrag, anfang, ende);
    // Without the " € " only the first seven columns count: "12345678 x" gives 1234567, and a
    // shorter text such as "500" is taken whole.
    const qsizetype feld = std::min<qsizetype>(kBetragBreite, laenge);
    if (anfang < feld && ende >= feld)
        return ZahlAus(eintrag, anfang, feld);
    return 0;
}

int EinfuegePlatz(const QStringList& plaetze, qint64 betrag)
{
    // The strict comparison puts a tie below the earlier entry: keys 500, 300, 300, 0 and betrag
    // 300 give place 3.
    for (int platz = 0; platz < plaetze.size(); ++platz)
        if (RangSchluessel(plaetze[platz]) < betrag)
            return platz;
    return -1;
}

int EintragEinreihen(QStringList& plaetze, const QString& eintrag, qint64 betrag)
{
    const int platz = EinfuegePlatz(plaetze, betrag);
    if (platz < 0)
        return -1;
    // Inserting and then dropping the last place keeps the length; betrag must equal the amount in
    // eintrag, since later rankings read only the text.
    plaetze.insert(platz, eintrag);
    plaetze.removeLast();
    return platz;
}

}  // namespace quivora
