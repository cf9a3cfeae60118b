/*
 * Runs one table of texts through both forms of Getrimmt, the one for QString and the one for
 * QStringView.
 */
#include "questions/Textregeln.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

TEST(Getrimmt, EntferntZeichenBisCode32AnBeidenEndenUndNurDort)
{
    // Blanks and tabs between a and b stay, and the fourth text loses codes 0 and 1 in front and
    // 31 and 32 behind.
    const std::pair<QString, QString> faelle[] = {
        {QString(), QString()},
        {QStringLiteral(" \t\r\n"), QString()},
        {QStringLiteral("  a \t b  "), QStringLiteral("a \t b")},
        {QString(QChar(0)) + QChar(1) + u'x' + QChar(31) + QChar(32), QStringLiteral("x")},
        // Code 33 and above stay, also DEL and the no-break space.
        {QStringLiteral("!x!"), QStringLiteral("!x!")},
        {QStringLiteral("\u007Fx\u00A0"), QStringLiteral("\u007Fx\u00A0")},
    };
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(Getrimmt(text), erwartet) << text.toStdString();
        EXPECT_EQ(Getrimmt(QStringView(text)).toString(), erwartet) << text.toStdString();
    }
}

}  // namespace
}  // namespace quivora
