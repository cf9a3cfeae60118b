/*
 * Checks the winners' list as lines of text: how an entry is built, how its amount is read back as
 * a sort key, and where a new entry goes among 17 places. The amount lives in the line itself, so
 * entries from EintragBilden are fed to RangSchluessel, which must return the number that went in.
 * ListeAus builds whole lists for the ranking tests, which compare the places before and after.
 */
#include "winners/Rangliste.h"

#include <gtest/gtest.h>

#include <vector>

namespace quivora {
namespace {

TEST(Rangliste, PlatzhalterAllerSiebzehnPlaetze)
{
    const QStringList plaetze = BestenlistePlatzhalter();
    ASSERT_EQ(plaetze.size(), 17);
    for (int platz = 0; platz < 17; ++platz) {
        // Places count from 0, so the two placeholders without a blank behind the euro sign are
        // the fourth and the last; their key is 0 all the same.
        const bool ohneLeerzeichen = platz == 3 || platz == 16;
        EXPECT_EQ(plaetze[platz], ohneLeerzeichen ? QStringLiteral("      0 €---") : QStringLiteral("      0 € ---"))
            << platz;
        EXPECT_EQ(RangSchluessel(plaetze[platz]), 0);
    }
}

TEST(Rangliste, EintragHatSeineSpalten)
{
    struct Fall {
        qint64 betrag;
        QString name;
        QString erwartet;
    };
    // The amount is right-aligned in seven characters, then comes " € ", the name right-aligned in
    // 15, then ": " and the topic. "Anna" thus gets 11 blanks in front, and the blanks inside " Bo
    // " count as part of the name.
    const Fall faelle[] = {
        {32000, QStringLiteral("Anna"), QStringLiteral("  32000 €            Anna: Erdkunde")},
        {100, QStringLiteral("ABCDEFGHIJKLMNO"), QStringLiteral("    100 € ABCDEFGHIJKLMNO: Erdkunde")},
        {1000000, QStringLiteral(" Bo "), QStringLiteral("1000000 €             Bo : Erdkunde")},
        // Eight digits take the column they need; everything behind moves right.
        {13000000, QStringLiteral("Lena"), QStringLiteral("13000000 €            Lena: Erdkunde")},
        // A name longer than the field is used as it is.
        {500, QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("    500 € ABCDEFGHIJKLMNOP: Erdkunde")},
    };
    for (const auto& f : faelle) {
        const QString eintrag = EintragBilden(f.betrag, NamenAuffuellen(f.name), QStringLiteral("Erdkunde"));
        EXPECT_EQ(eintrag, f.erwartet) << f.name.toStdString();
        EXPECT_EQ(RangSchluessel(eintrag), f.betrag);
    }
    // Columns 8 to 10, 26 and 27 for an amount of up to seven digits.
    const QString eintrag = EintragBilden(7, NamenAuffuellen(QStringLiteral("X")), QStringLiteral("T"));
    EXPECT_EQ(eintrag.mid(7, 3), QStringLiteral(" € "));
    EXPECT_EQ(eintrag.mid(10, 15), QStringLiteral("              X"));
    EXPECT_EQ(eintrag.mid(25), QStringLiteral(": T"));
}

TEST(Rangliste, EintragBleibtEineZeile)
{
    // Each control character becomes one blank, so "\r\n" leaves two. The literal is split before
    // "D" because D is a hex digit and would join the \x1a escape.
    const QString eintrag =
        EintragBilden(5, QStringLiteral("A\rB\nC\x1a" "D"), QStringLiteral("Th\r\nema"));
    EXPECT_EQ(eintrag, QStringLiteral("      5 € A B C D: Th  ema"));
}

TEST(Rangliste, RangSchluesselAusDenErstenSiebenZeichenOderVorDemEuro)
{
    // A blank between digits, or a sign or tab in front of them, gives 0 and not a part of the
    // number. An amount too long for qint64 ends at eighteen nines, which still fits, so it ranks
    // high instead of wrapping round.
    const std::pair<QString, qint64> faelle[] = {
        {QStringLiteral("  32000 € Anna: X"), 32000},
        {QStringLiteral("1000000 € Anna: X"), 1000000},
        {QStringLiteral("12345678 € Anna: X"), 12345678},          // wide amount, before " € "
        {QStringLiteral("1234567890123 € A: X"), 1234567890123},
        {QStringLiteral("1234567abc"), 1234567},                   // seven digits, no euro sign
        {QStringLiteral("  32000€Anna"), 32000},                   // first seven characters
        {QStringLiteral("     12"), 12},
        {QStringLiteral("   12"), 12},                             // shorter than seven
        {QStringLiteral(" 5 € x"), 5},
        {QString(), 0},                                            // empty place of a short file
        {QStringLiteral("Anna"), 0},
        {QStringLiteral("  12 34 € x"), 0},
        {QStringLiteral("  -5 € x"), 0},                           // never below 0
        {QStringLiteral("+5"), 0},
        {QStringLiteral("\t   5 € x"), 0},
        {QStringLiteral("   ٣٤ € x"), 0},                          // only the digits 0 to 9 count
        {QStringLiteral("99999999999999999999999999 € x"), 999'999'999'999'999'999},
    };
    for (const auto& [eintrag, schluessel] : faelle)
        EXPECT_EQ(RangSchluessel(eintrag), schluessel) << eintrag.toStdString();
}

// A list of 17 places from their amounts; each place is named by its index.
QStringList ListeAus(const std::vector<qint64>& betraege)
{
    QStringList plaetze;
    // The index in the name tells entries with equal amounts apart when lists are compared.
    for (size_t i = 0; i < betraege.size(); ++i)
        plaetze << EintragBilden(betraege[i], NamenAuffuellen(QStringLiteral("alt%1").arg(i)), QStringLiteral("T"));
    return plaetze;
}

TEST(Rangliste, EinreihenNachBetrag)
{
    // Strictly falling and without a free place, so a new entry has to beat the 20 at the end.
    const std::vector<qint64> voll = {900, 800, 700, 600, 500, 400, 300, 200, 100, 90, 80, 70, 60, 50, 40, 30, 20};
    struct Fall {
        const char* name;
        std::vector<qint64> vorher;
        qint64 betrag;
        int platz;  // -1: not entered
    };
    // 650 belongs below the 700 at index 2 and takes place 3. A second 700 gets 3 as well, since
    // the earlier entry keeps its place on a tie; by the same rule a second 20 would need a place
    // behind the last. 15000000 must stand above 9999999, so amounts are compared as numbers, not
    // as characters.
    const Fall faelle[] = {
        {"an die Spitze", voll, 1000, 0},
        {"in die Mitte", voll, 650, 3},
        {"gleicher Betrag unter den frueheren", voll, 700, 3},
        {"an den letzten Platz", voll, 25, 16},
        {"gleich dem letzten: nicht eingetragen", voll, 20, -1},
        {"unter allen: nicht eingetragen", voll, 10, -1},
        {"0 nie eingetragen", std::vector<qint64>(17, 0), 0, -1},
        {"leere Liste, erster Spieler", std::vector<qint64>(17, 0), 32000, 0},
        {"breiter Betrag vor sieben Stellen", {20000000, 9999999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         15000000, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList plaetze = ListeAus(f.vorher);
        const QStringList vorher = plaetze;
        const QString neu = EintragBilden(f.betrag, NamenAuffuellen(QStringLiteral("neu")), QStringLiteral("T"));
        ASSERT_EQ(EintragEinreihen(plaetze, neu, f.betrag), f.platz);
        ASSERT_EQ(plaetze.size(), 17);
        if (f.platz < 0) {
            EXPECT_EQ(plaetze, vorher);
            continue;
        }
        // Places above stay, the new entry, then the old ones one down; the old place 16 drops off.
        EXPECT_EQ(plaetze.mid(0, f.platz), vorher.mid(0, f.platz));
        EXPECT_EQ(plaetze[f.platz], neu);
        // For place 3 these are the 13 old entries 3 to 15, now at 4 to 16.
        EXPECT_EQ(plaetze.mid(f.platz + 1), vorher.mid(f.platz, 16 - f.platz));
    }
}

TEST(Rangliste, ZeilenOhneBetragZaehlenAlsNull)
{
    // Lines of an edited or short file: the first result ranks above them.
    QStringList plaetze = ListeAus({5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    plaetze[1] = QStringLiteral("Klasse 7b");
    plaetze[2] = QString();
    // 5000 stays above 1, but "Klasse 7b" has no amount and counts as 0, so the new entry goes in
    // front of it.
    EXPECT_EQ(EinfuegePlatz(plaetze, 1), 1);
    EXPECT_EQ(EinfuegePlatz(plaetze, 6000), 0);
    EXPECT_EQ(EinfuegePlatz(plaetze, 0), -1);
}

TEST(Rangliste, NameOhneRandleerzeichenUndSteuerzeichen)
{
    // The no-break space counts as an edge blank too, while the blank inside "Anna Lena" stays. A
    // text of nothing but blanks becomes empty.
    const std::pair<QString, QString> faelle[] = {
        {QStringLiteral("  Anna  "), QStringLiteral("Anna")},
        {QStringLiteral("\t\r\nAnna Lena\x1b"), QStringLiteral("Anna Lena")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
        {QStringLiteral("\u00a0\u00a0"), QString()},
        {QStringLiteral(" Gib hier deinen Namen ein! "), kNamenAufforderung},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(NameBereinigt(text), erwartet) << text.toStdString();
}

}  // namespace
}  // namespace quivora
