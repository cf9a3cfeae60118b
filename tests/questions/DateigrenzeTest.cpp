/*
 * Checks the conversions between a file's raw bytes and the program's values: strict decimal
 * numbers, Windows-1252 text in both directions, and the splitting of bytes into lines. The
 * functions are called directly on literals, without files or shared state. Both directions of the
 * text conversion are held against each other, so a change to one has to keep the other in step.
 */
#include "dateien/Fehler.h"
#include "questions/Ganzzahl.h"
#include "questions/Win1252.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

TEST(Ganzzahl, NimmtVorzeichenUndZiffernImBereich)
{
    // The smallest value is written as -2147483647 - 1 because 2147483648 alone does not fit an
    // int. Leading zeros do not make a number octal.
    const std::pair<const char*, qint32> faelle[] = {
        {"0", 0}, {"42", 42}, {"+7", 7}, {"-12", -12}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"0001000000", 1000000},
    };
    for (const auto& [text, wert] : faelle)
        EXPECT_EQ(StrToInt(QString::fromLatin1(text)), wert) << text;
}

TEST(Ganzzahl, LehntAllesAndereMitDerMeldungAb)
{
    // Covers a sign without digits, blanks on either side, one past each end of the range, a
    // number too long for 64 bits, and hexadecimal.
    for (const char* text : {"", "-", "+", " 1", "1 ", "1a", "2147483648", "-2147483649", "99999999999999999999", "0x10"}) {
        try {
            StrToInt(QString::fromLatin1(text));
            ADD_FAILURE() << "keine Ausnahme für '" << text << "'";
        } catch (const KonvertierungsFehler& f) {
            EXPECT_EQ(f.Text(), QStringLiteral("'%1' ist kein gültiger Integerwert").arg(QString::fromLatin1(text)));
        }
    }
}

TEST(Win1252, JedesByteKommtUnveraendertZurueck)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(static_cast<char>(b));
    // One character per byte, including the five byte values to which Windows-1252 assigns no
    // character; these have to survive the round trip too.
    const QString text = VonWin1252(alle);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0xE4], QChar(u'ä'));
    EXPECT_EQ(NachWin1252(text), alle);
}

// The loader decodes every line into the same text: a shorter line leaves nothing of a
// longer one behind, and a copy taken before keeps its content.
TEST(Win1252, DekodiertInVorhandenenTextOhneRestUndOhneGeteilteKopieZuAendern)
{
    QString text;
    VonWin1252(QByteArrayView("eine lange Zeile \x80"), text);
    // The copy shares its data with text, so the next decode has to detach before it writes.
    const QString kopie = text;
    VonWin1252(QByteArrayView("kurz"), text);
    EXPECT_EQ(text, QStringLiteral("kurz"));
    EXPECT_EQ(kopie, QStringLiteral("eine lange Zeile €"));
    VonWin1252(QByteArrayView(""), text);
    EXPECT_TRUE(text.isEmpty());
}

TEST(Win1252, UndarstellbaresWirdFragezeichen)
{
    // Ж becomes one question mark and the emoji two, since it is a surrogate pair of two UTF-16
    // units.
    EXPECT_EQ(NachWin1252(QStringLiteral("a€ßЖ😀")), QByteArray("a\x80\xdf???"));
    // The text holds a real question mark, so looking for one in the converted bytes would not be
    // a valid test.
    EXPECT_TRUE(Win1252Darstellbar(QStringLiteral("Köln 100 € ?")));
    EXPECT_FALSE(Win1252Darstellbar(QStringLiteral("Ж")));
}

TEST(Zeilen, CrBeendetZeileLfDanachGehoertDazuCtrlZBeendetDatei)
{
    // The literal is split after \x1a because the f would otherwise be read as a further hex
    // digit. A lone LF does not end a line, so "c\nd" stays whole, and what follows Ctrl-Z is
    // dropped.
    const auto zeilen = ZeilenTeilen(QByteArrayView("a\r\nb\rc\nd\r\n\r\ne\x1a" "f\r\n"));
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0], QByteArrayView("a"));
    EXPECT_EQ(zeilen[1], QByteArrayView("b"));
    EXPECT_EQ(zeilen[2], QByteArrayView("c\nd"));
    EXPECT_EQ(zeilen[3], QByteArrayView(""));
    EXPECT_EQ(zeilen[4], QByteArrayView("e"));  // the last line before Ctrl-Z, without CR
    EXPECT_TRUE(ZeilenTeilen(QByteArrayView("")).empty());
}

}  // namespace
}  // namespace quivora
