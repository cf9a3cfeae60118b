/*
 * Checks how characters outside Windows-1252 are handled before text goes into a question file.
 * Ersatzzeichen looks up the replacement for one character, NichtDarstellbareZeichen names the
 * characters that do not fit, and MitErsatzzeichen swaps those that have a replacement.
 * FuerFragendatei also drops the rest and reports each affected character in its second argument.
 */
#include "questions/Ersatzzeichen.h"

#include "questions/Win1252.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

TEST(Ersatzzeichen, GibtDenNaheliegendenErsatzOderNichts)
{
    // An empty string means that there is no replacement. The result is a string because one
    // character can become two, as ≤ becomes "<=".
    const std::pair<char32_t, QString> faelle[] = {
        {0x2212, QStringLiteral("-")},   // −
        {0x2248, QStringLiteral("~")},   // ≈
        {0x2082, QStringLiteral("2")},   // ₂
        {0x2080, QStringLiteral("0")},   // ₀
        {0x2089, QStringLiteral("9")},   // ₉
        {0x2264, QStringLiteral("<=")},  // ≤
        {0x03C0, QString()},             // π
        {0x221A, QString()},             // √
        {0x0416, QString()},             // Ж
        {0x1F600, QString()},            // emoji
        {0x2074, QString()},             // ⁴: "x4" would mean something else
    };
    for (const auto& [zeichen, erwartet] : faelle) {
        EXPECT_EQ(Ersatzzeichen(zeichen), erwartet) << std::hex << uint32_t(zeichen);
        // Every stand-in is one the file can hold.
        EXPECT_TRUE(Win1252Darstellbar(Ersatzzeichen(zeichen)));
    }
}

TEST(Ersatzzeichen, NenntJedesNichtDarstellbareZeichenEinmalInDerReihenfolge)
{
    const QString text = QStringLiteral("π ≈ 3,14 – √2 − π€ ß “x” \U0001F600\U0001F600 Ж");
    // The second π and the second emoji add nothing, and the order is that of first appearance.
    // The en dash, €, ß and the curly quotes fit Windows-1252, so they are skipped.
    EXPECT_EQ(NichtDarstellbareZeichen(text),
              (QList<char32_t>{0x03C0, 0x2248, 0x221A, 0x2212, 0x1F600, 0x0416}));
    // Everything Windows-1252 holds, also "?" itself, is not named.
    EXPECT_TRUE(NichtDarstellbareZeichen(QStringLiteral("?ÄöüÿŸ€…„“”‚‘’–—•™")).isEmpty());
    // A lone surrogate cannot be written either.
    EXPECT_EQ(NichtDarstellbareZeichen(QString(QChar(0xD83D)) + u'a'), QList<char32_t>{0xD83D});
}

TEST(Ersatzzeichen, ErsetztNurWasEinenErsatzHat)
{
    // π and the emoji have no replacement and stay in the text, unlike in FuerFragendatei, which
    // removes them.
    EXPECT_EQ(MitErsatzzeichen(QStringLiteral("H₂O: 5 − 3 ≈ 2, π ≥ 3 \U0001F600")),
              QStringLiteral("H2O: 5 - 3 ~ 2, π >= 3 \U0001F600"));
    EXPECT_EQ(MitErsatzzeichen(QStringLiteral("Köln – “Dom” …")), QStringLiteral("Köln – “Dom” …"));
}

TEST(Ersatzzeichen, EingabeNimmtErsatzOderNichtsUndSagtEsEinmal)
{
    QString hinweis;
    // Only the character itself goes: the blanks on both sides of π and of the emoji stay, which
    // leaves two in a row.
    EXPECT_EQ(FuerFragendatei(QStringLiteral("5 − π − \U0001F600 ≈ Köln"), hinweis), QStringLiteral("5 -  -  ~ Köln"));
    EXPECT_EQ(hinweis, QStringLiteral("„−“ kann eine Fragendatei nicht speichern: als „-“ übernommen.\n"
                                      "„π“ kann eine Fragendatei nicht speichern: nicht übernommen.\n"
                                      "„\U0001F600“ kann eine Fragendatei nicht speichern: nicht übernommen.\n"
                                      "„≈“ kann eine Fragendatei nicht speichern: als „~“ übernommen."));
    // Text that fits as it stands comes back unchanged and leaves the message empty.
    QString still;
    EXPECT_EQ(FuerFragendatei(QStringLiteral("Köln – “Dom” …"), still), QStringLiteral("Köln – “Dom” …"));
    EXPECT_TRUE(still.isEmpty());
}

}  // namespace
}  // namespace quivora
