/*
 * Converts between file bytes and text with one table for 0x80 to 0x9F; the other codes up to 0xFF
 * keep their value. Decoding indexes the table, encoding searches it, and the check for
 * representable text runs the same encoder. Line splitting works on raw bytes and returns views,
 * so the caller's bytes must outlive the result.
 */
#include "questions/Win1252.h"

#include <array>

namespace quivora {
namespace {

// Code points of bytes 0x80 to 0x9F; undefined bytes map to the C1 control of the same code.
constexpr std::array<char16_t, 32> kObereTabelle = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ZeichenNachByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position gives the byte: 0x20AC is entry 0 and becomes 0x80, 0x0178 is entry 31 and
    // becomes 0x9F.
    for (size_t i = 0; i < kObereTabelle.size(); ++i)
        if (kObereTabelle[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QString VonWin1252(QByteArrayView bytes)
{
    QString text;
    VonWin1252(bytes, text);
    return text;
}

void VonWin1252(QByteArrayView bytes, QString& text)
{
    text.resize(bytes.size());
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        ziel[i] = (b >= 0x80 && b < 0xA0) ? QChar(kObereTabelle[b - 0x80]) : QChar(b);
    }
}

QByteArray NachWin1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* ziel = bytes.data();
    const QChar* quelle = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        ziel[i] = ZeichenNachByte(quelle[i].unicode());
    return bytes;
}

bool Win1252Darstellbar(const QString& text)
{
    // A real question mark also encodes to "?", so it is exempt; from another character "?" means
    // loss.
    for (const QChar c : text)
        if (c != u'?' && ZeichenNachByte(c.unicode()) == '?')
            return false;
    return true;
}

std::vector<QByteArrayView> ZeilenTeilen(QByteArrayView bytes)
{
    const qsizetype ende = [&] {
        const qsizetype z = bytes.indexOf('\x1a');
        return z < 0 ? bytes.size() : z;
    }();
    std::vector<QByteArrayView> zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < ende; ++i) {
        if (bytes[i] != '\r')
            continue;
        zeilen.push_back(bytes.sliced(anfang, i - anfang));
        if (i + 1 < ende && bytes[i + 1] == '\n')
            ++i;
        // For "a", CR, LF, "b" the CR is at 1, i has moved to 2 and the next line starts at 3.
        anfang = i + 1;
    }
    // After a closing line end anfang equals ende, so no empty last line is added.
    if (anfang < ende)
        zeilen.push_back(bytes.sliced(anfang, ende - anfang));
    return zeilen;
}

}  // namespace quivora
