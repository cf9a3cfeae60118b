/*
 * Turns the raw bytes of a table into text, finds its separator and cuts the text into records.
 * The steps build on each other: Dekodieren gives the text, TrennerErkennen reads its first
 * record, and a Zerleger made from both hands out one record per call of Naechster until that
 * returns false. Position, record count and error live in the Zerleger, so false means either the
 * end or an open quote, and Fehler tells which.
 */
#include "tabellen/Zerlegen.h"

#include "questions/Win1252.h"

#include <QStringDecoder>

#include <map>

namespace quivora::tabellen {
namespace {

// Without a byte-order mark: text of mostly ASCII characters in UTF-16 has a zero byte
// beside nearly every character, in the odd places for little-endian order.
std::optional<QStringDecoder::Encoding> Utf16OhneKennung(QByteArrayView bytes)
{
    if (bytes.size() < 4 || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype gerade = 0;
    qsizetype ungerade = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? gerade : ungerade);
    // Odd and even places each hold half of the bytes, so the zeros are compared with that half.
    // "a;b" and a line feed in little-endian order have 4 zeros in odd and 0 in even places: 16 >=
    // 12 and 0 < 4.
    const qsizetype haelfte = bytes.size() / 2;
    if (ungerade * 4 >= haelfte * 3 && gerade * 4 < haelfte)
        return QStringDecoder::Utf16LE;
    if (gerade * 4 >= haelfte * 3 && ungerade * 4 < haelfte)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

}  // namespace

Tabellentext Dekodieren(QByteArrayView bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        return {QString::fromUtf8(bytes.sliced(3)), QStringLiteral("UTF-8 mit BOM")};
    // UTF-16 is tried before plain UTF-8, because a zero byte is valid UTF-8 and ASCII text stored
    // as UTF-16 would pass as such.
    std::optional<QStringDecoder::Encoding> utf16;
    if (bytes.startsWith("\xff\xfe"))
        utf16 = QStringDecoder::Utf16LE;
    else if (bytes.startsWith("\xfe\xff"))
        utf16 = QStringDecoder::Utf16BE;
    else
        utf16 = Utf16OhneKennung(bytes);
    if (utf16) {
        QStringDecoder dekoder(*utf16, QStringDecoder::Flag::Stateless);
        QString text = dekoder(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return {text, QStringLiteral("UTF-16")};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // The conversion runs when the decoder's result is assigned to text, so the error flag means
    // something only from here on.
    if (!utf8.hasError())
        return {text, QStringLiteral("UTF-8")};
    return {VonWin1252(bytes), QStringLiteral("Windows-1252")};
}

QChar TrennerErkennen(QStringView text)
{
    std::map<QChar, int> zahl;
    bool zitat = false;
    for (const QChar c : text) {
        if (c == u'"')
            zitat = !zitat;
        else if (!zitat && (c == u'\n' || c == u'\r'))
            break;
        else if (!zitat && (c == u';' || c == u',' || c == u'\t'))
            ++zahl[c];
    }
    QChar trenner = u';';
    // A candidate must beat the leader outright, so ";" survives a tie, and TAB, tried first,
    // survives one with ",".
    for (const QChar c : {QChar(u'\t'), QChar(u',')})
        if (zahl[c] > zahl[trenner])
            trenner = c;
    return trenner;
}

bool Zerleger::Naechster(Datensatz& satz)
{
    if (pos_ >= text_.size() || fehler_)
        return false;
    satz = Datensatz{++zeile_, {}};
    QString zelle;
    bool nurLeer = true;  // the cell so far holds blanks and control characters only
    bool warZitat = false;
    const auto zelleFertig = [&] {
        satz.Zellen << zelle;
        zelle.clear();
        nurLeer = true;
        warZitat = false;
    };
    while (pos_ < text_.size()) {
        const QChar c = text_[pos_++];
        // A quote opens a quoted cell only where nothing but blanks came before, and these are
        // dropped; after other text, as in 5" breit, it is an ordinary character.
        if (c == u'"' && nurLeer && !warZitat) {
            // A quoted cell: everything up to the closing quote, a doubled quote being one.
            const int beginn = zeile_;
            zelle.clear();
            warZitat = true;
            nurLeer = false;
            bool geschlossen = false;
            while (pos_ < text_.size()) {
                const qsizetype quote = text_.indexOf(u'"', pos_);
                if (quote < 0)
                    break;
                zelle += text_.sliced(pos_, quote - pos_);
                pos_ = quote + 1;
                // For "a""b" the first round adds a and one quote, the second adds b and closes
                // the cell: a"b.
                if (pos_ < text_.size() && text_[pos_] == u'"') {
                    zelle += u'"';
                    ++pos_;
                } else {
                    geschlossen = true;
                    break;
                }
            }
            if (!geschlossen) {
                fehler_ = QStringLiteral("Zeile %1: ein Anführungszeichen wird bis zum Ende der Tabelle nicht geschlossen.")
                              .arg(beginn);
                pos_ = text_.size();
                return false;
            }
        } else if (c == trenner_) {
            zelleFertig();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && pos_ < text_.size() && text_[pos_] == u'\n')
                ++pos_;
            zelleFertig();
            return true;
        } else {
            zelle += c;
            nurLeer = nurLeer && c.unicode() <= 32;
        }
    }
    // Reached when no line break follows the last record. A break at the very end adds no empty
    // record, as the next call stops at once.
    zelleFertig();
    return true;
}

bool Leer(const Datensatz& satz)
{
    for (const QString& z : satz.Zellen)
        for (const QChar c : z)
            if (c.unicode() > 32)
                return false;
    return true;
}

QString Auszug(QStringView text, qsizetype laenge)
{
    if (text.size() <= laenge)
        return text.toString();
    // With laenge 60, a text of 61 characters becomes its first 59 plus the ellipsis.
    return text.left(laenge - 1).toString() + u'…';
}

}  // namespace quivora::tabellen
