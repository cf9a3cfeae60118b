/*
 * Tests how strictly messages from devices are read, and the form of room codes. NachrichtLesen
 * gets raw bytes and gives a message only for the two known shapes; the tests start from a valid
 * message and change one thing, so that a refusal points to that change. The room code test feeds
 * the generator with a counter in place of random numbers.
 */
#include "abstimmung/Nachricht.h"
#include "abstimmung/Raumcode.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

// Holds small and capital letters, digits, a hyphen and an underscore, so a reader that refuses
// one of these kinds fails on the valid messages.
const QByteArray kToken = "abcdefghABCDEFGH-_09";

// frage and antwort go in as raw JSON, so the caller brings any quotes: a bare 3 becomes a number,
// a quoted one a text. This allows values of the wrong type.
QByteArray Stimme(const QByteArray& frage, const QByteArray& antwort)
{
    return R"({"typ":"stimme","raum":"K7P2QX","geraet":")" + kToken + R"(","frage":)" + frage +
           R"(,"antwort":)" + antwort + "}";
}

TEST(Nachricht, liest_die_zwei_formen)
{
    const auto hallo = NachrichtLesen(R"({"typ":"hallo","raum":"K7P2QX","geraet":")" + kToken + R"("})");
    ASSERT_TRUE(hallo);
    EXPECT_EQ(hallo->art, Nachrichtart::Hallo);
    EXPECT_EQ(hallo->raum, QStringLiteral("K7P2QX"));
    EXPECT_EQ(hallo->geraet, QString::fromLatin1(kToken));

    const auto stimme = NachrichtLesen(Stimme("3", R"("C")"));
    ASSERT_TRUE(stimme);
    EXPECT_EQ(stimme->art, Nachrichtart::Stimme);
    EXPECT_EQ(stimme->frage, 3);
    // The letter becomes an index from 0, so C is 2.
    EXPECT_EQ(stimme->antwort, 2);
}

TEST(Nachricht, gilt_bis_genau_1024_bytes)
{
    QByteArray nachricht = Stimme("3", R"("C")");
    // Blanks after the opening brace are legal JSON, so the message grows to the limit while its
    // content stays the same; the blank added later changes nothing but the length.
    nachricht.insert(1, QByteArray(kNachrichtMax - nachricht.size(), ' '));
    ASSERT_EQ(nachricht.size(), kNachrichtMax);
    EXPECT_TRUE(NachrichtLesen(nachricht));
    nachricht.insert(1, ' ');
    EXPECT_FALSE(NachrichtLesen(nachricht));
    EXPECT_FALSE(NachrichtLesen(QByteArray(10 * 1024 * 1024, 'x')));
}

TEST(Nachricht, weist_jede_andere_form_ab)
{
    const QByteArray faelle[] = {
        "",
        "kein json",
        "[1,2,3]",
        R"("stimme")",
        Stimme("3", R"("C")").chopped(1),                                            // cut short
        R"({"typ":"hallo","raum":"K7P2QX"})",                                        // token missing
        R"({"typ":"hallo","raum":"K7P2QX","geraet":")" + kToken + R"(","x":1})",     // extra key
        R"({"typ":"hallo","raum":"K7P2QX","geraet":")" + kToken + R"(","frage":1})",  // key of the other shape
        R"({"typ":"ende","raum":"K7P2QX","geraet":")" + kToken + R"("})",            // unknown kind
        R"({"typ":"hallo","raum":"k7p2qx","geraet":")" + kToken + R"("})",           // code in lower case
        R"({"typ":"hallo","raum":"K7P2Q0","geraet":")" + kToken + R"("})",           // 0 is no code character
        R"({"typ":"hallo","raum":"K7P2QXA","geraet":")" + kToken + R"("})",          // too long
        R"({"typ":"hallo","raum":1,"geraet":")" + kToken + R"("})",                  // not a text
        R"({"typ":"hallo","raum":"K7P2QX","geraet":"kurz"})",                       // token too short
        R"({"typ":"hallo","raum":"K7P2QX","geraet":"abcdefghijklmnop<"})",          // token character
        R"({"typ":"hallo","raum":"K7P2QX","geraet":")" + QByteArray(65, 'a') + R"("})",  // token too long
        Stimme("0", R"("A")"),
        Stimme("-1", R"("A")"),
        Stimme("1.5", R"("A")"),
        Stimme("3e9", R"("A")"),
        Stimme(R"("3")", R"("A")"),
        Stimme("null", R"("A")"),
        Stimme("3", R"("E")"),
        Stimme("3", R"("b")"),
        Stimme("3", R"("AB")"),
        Stimme("3", "1"),
        Stimme("3", R"({"A":1})"),
    };
    // The input itself is printed when a case fails, as the cases carry no names.
    for (const QByteArray& fall : faelle)
        EXPECT_FALSE(NachrichtLesen(fall)) << fall.constData();
}

TEST(Raumcode, sechs_zeichen_ohne_verwechselbare)
{
    quint32 zaehler = 0;
    // The counter gives 0, 7, 14 and so on modulo n, which keeps the values below n and yields the
    // same code in every run.
    const QString code = RaumcodeErzeugen([&](quint32 n) { return zaehler++ * 7 % n; });
    EXPECT_EQ(code.size(), kRaumcodeLaenge);
    EXPECT_TRUE(RaumcodeForm(code));
    // Looks at the whole alphabet and not at the code just made, since six characters could miss a
    // forbidden one by chance.
    for (QChar z : QStringLiteral("0O1I"))
        EXPECT_FALSE(QLatin1StringView(kRaumcodeZeichen).contains(z));
}

}  // namespace
}  // namespace quivora
