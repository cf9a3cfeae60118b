/*
 * Checks the raw bytes of a question file for an encoding or line ends that the game does not read
 * as meant, and adds German hints. KodierungPruefen comes first, and its result tells the caller
 * whether the bytes can be looked at line by line at all. ZeilenendenPruefen then puts its finding
 * on line ends in front of the hints already there, so it must run after the encoding check to
 * keep that order.
 */
#include "tools/fragenpruefer/Pruefung.h"

#include "questions/Textregeln.h"
#include "questions/Win1252.h"

#include <QStringDecoder>

namespace quivora::pruefer {
namespace {

const QString kSoSpeichern = QStringLiteral(
    "Bitte die Datei im Zeichensatz Windows-1252 speichern (im Editor oft „ANSI“ oder „Westeuropäisch (Windows)“ "
    "genannt), oder im Fragendesigner öffnen, die Zeichen dort berichtigen und speichern.");

// Recognises UTF-16 by its byte-order mark in either byte order, or else by the share of zero
// bytes.
bool Utf16(QByteArrayView bytes)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return true;
    // Without a byte-order mark: ASCII text in UTF-16 has a zero byte beside nearly
    // every character.
    qsizetype nullen = 0;
    for (const char c : bytes)
        nullen += c == '\0';
    // A third is enough, though plain ASCII text reaches half, so some other characters may be
    // mixed in: 10 zeros in 30 bytes count. The minimum of 4 bytes keeps an empty file out, for
    // which 0 >= 0 would hold.
    return bytes.size() >= 4 && nullen * 3 >= bytes.size();
}

// The first word (blank-separated) of line that holds a byte of 0x80 or above.
QByteArrayView WortMitUmlaut(QByteArrayView zeile)
{
    // Finds the first such byte and widens from there to both sides. Going back also stops at "=",
    // so "Thema=Flüsse und Seen" gives "Flüsse" without the key.
    qsizetype i = 0;
    while (i < zeile.size() && static_cast<unsigned char>(zeile[i]) < 0x80)
        ++i;
    qsizetype anfang = i;
    while (anfang > 0 && zeile[anfang - 1] != ' ' && zeile[anfang - 1] != '=')
        --anfang;
    qsizetype ende = i;
    while (ende < zeile.size() && zeile[ende] != ' ')
        ++ende;
    return zeile.sliced(anfang, ende - anfang);
}

}  // namespace

// Gives false for UTF-16 alone. A file in UTF-8 gets a hint but still gives true, because its line
// ends are the same bytes as in Windows-1252.
bool KodierungPruefen(QByteArrayView bytes, QStringList& hinweise)
{
    if (Utf16(bytes)) {
        hinweise << QStringLiteral("Die Datei ist in UTF-16 („Unicode“) gespeichert: das Spiel liest jedes Zeichen als "
                                   "zwei und findet so weder Titel noch Fragen. ") +
                        kSoSpeichern;
        return false;
    }
    const bool bom = bytes.startsWith("\xef\xbb\xbf");
    const QByteArrayView rest = bom ? bytes.sliced(3) : bytes;
    int umlautzeile = -1;
    QByteArrayView wort;
    const std::vector<QByteArrayView> zeilen = ZeilenTeilen(rest);
    for (size_t i = 0; i < zeilen.size() && umlautzeile < 0; ++i)
        for (const char c : zeilen[i])
            if (static_cast<unsigned char>(c) >= 0x80) {
                umlautzeile = static_cast<int>(i) + 1;
                wort = WortMitUmlaut(zeilen[i]);
                break;
            }
    // Stays false for pure ASCII, which is the same in both encodings and needs no hint.
    bool utf8 = false;
    if (umlautzeile > 0) {
        // Stateless makes a character cut off at the end of the file count as an error. The result
        // must be stored in a QString before hasError is asked, since that conversion does the
        // decoding.
        QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString probe = dekoder(rest);
        utf8 = !probe.isEmpty() && !dekoder.hasError();
    }
    if (!bom && !utf8)
        return true;
    QString text = bom ? QStringLiteral("Die Datei beginnt mit der UTF-8-Kennung (Byte-Order-Mark), die das Spiel als "
                                        "drei Zeichen „ï»¿“ vor „[Thema]“ liest.")
                       : QStringLiteral("Die Datei ist in UTF-8 gespeichert, das Spiel erwartet Windows-1252.");
    // Shows the word as it was meant and as the game reads it: the two bytes of "ü" in UTF-8
    // appear as "Ã¼".
    if (utf8)
        text += QStringLiteral(" Umlaute und Sonderzeichen erscheinen im Spiel falsch: „%1“ in Zeile %2 zeigt das "
                               "Spiel als „%3“.")
                    .arg(QString::fromUtf8(wort))
                    .arg(umlautzeile)
                    .arg(VonWin1252(wort));
    hinweise << text + u' ' + kSoSpeichern;
    return true;
}

void ZeilenendenPruefen(QByteArrayView bytes, QStringList& hinweise)
{
    int zeile = 1;
    int nurLf = 0;
    int nurCr = 0;
    int crLf = 0;
    int ersteLfZeile = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Counting ends here too, since the game reads no further. Blanks and line ends behind the
        // character are not worth a hint.
        if (c == '\x1a') {
            if (!Getrimmt(VonWin1252(bytes.sliced(i + 1))).isEmpty())
                hinweise << QStringLiteral("Zeile %1 enthält das Zeichen Strg-Z (Code 26): das Spiel liest die Datei "
                                           "nur bis dorthin, alles danach wird nicht gelesen.")
                                .arg(zeile);
            break;
        }
        if (c == '\r') {
            ++zeile;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                // Skips the LF of the pair, which would otherwise be counted again as a lone LF.
                ++i;
                ++crLf;
            } else {
                ++nurCr;
            }
        } else if (c == '\n') {
            if (nurLf++ == 0)
                ersteLfZeile = zeile;
            ++zeile;
        }
    }
    // Lone LFs come first because they join lines in the game. Lone CRs are mentioned only if the
    // file has no other kind of line end.
    if (nurLf > 0)
        hinweise.prepend(QStringLiteral("%1 Zeilenende(n) nur mit LF statt CR LF, zuerst am Ende von Zeile %2: das Spiel "
                                        "erkennt nur CR LF (oder CR) als Zeilenende und liest solche Zeilen mit der "
                                        "nächsten als eine einzige Zeile. Bitte die Datei mit Windows-Zeilenenden "
                                        "(CR LF) speichern.")
                             .arg(nurLf)
                             .arg(ersteLfZeile));
    else if (nurCr > 0 && crLf == 0)
        hinweise.prepend(QStringLiteral("Die Zeilen enden nur mit CR (altes Mac-Format): das Spiel liest sie, aber viele "
                                        "Editoren zeigen die Datei als eine einzige Zeile. Bitte die Datei mit "
                                        "Windows-Zeilenenden (CR LF) speichern."));
}

}  // namespace quivora::pruefer
