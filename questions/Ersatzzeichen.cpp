#include "questions/Ersatzzeichen.h"

#include "questions/Win1252.h"

#include <utility>

namespace quivora {
namespace {

// Characters that come in by typing or pasting from other programs and have an obvious
// stand-in that keeps the meaning of the text.
constexpr std::pair<char32_t, const char16_t*> kErsatz[] = {
    {0x2212, u"-"},       // minus sign
    {0x2010, u"-"},       // hyphen
    {0x2011, u"-"},       // non-breaking hyphen
    {0x2012, u"\u2013"},  // figure dash → en dash
    {0x2015, u"\u2014"},  // horizontal bar → em dash
    {0x2248, u"~"},       // almost equal
    {0x223C, u"~"},       // tilde operator
    {0x2264, u"<="},
    {0x2265, u">="},
    {0x2260, u"<>"},
    {0x2192, u"->"},
    {0x2190, u"<-"},
    {0x2219, u"\u00B7"},  // bullet operator → middle dot
    {0x22C5, u"\u00B7"},  // dot operator → middle dot
    {0x2032, u"'"},       // prime
    {0x2033, u"\""},      // double prime
    {0x2009, u" "},       // thin space
    {0x200A, u" "},       // hair space
    {0x2002, u" "},       // en space
    {0x2003, u" "},       // em space
    {0x202F, u"\u00A0"},  // narrow no-break space → no-break space
    {0x2007, u"\u00A0"},  // figure space → no-break space
    {0xFB01, u"fi"},
    {0xFB02, u"fl"},
};

// Calls f with each character of text and the text of that character alone; a surrogate
// pair is one character, a lone surrogate is a character of its own.
template <typename F>
void JedesZeichen(const QString& text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            f(QChar::surrogateToUcs4(text[i], text[i + 1]), text.sliced(i, 2));
            ++i;
        } else {
            f(char32_t(text[i].unicode()), text.sliced(i, 1));
        }
    }
}

}  // namespace

QString Ersatzzeichen(char32_t zeichen)
{
    // Subscript digits, as in H₂O. Superscripts get none: "x⁴" as "x4" would change the meaning.
    if (zeichen >= 0x2080 && zeichen <= 0x2089)
        return QString(QChar(char16_t(u'0' + (zeichen - 0x2080))));
    for (const auto& [von, nach] : kErsatz)
        if (von == zeichen)
            return QString::fromUtf16(nach);
    return {};
}

QList<char32_t> NichtDarstellbareZeichen(const QString& text)
{
    QList<char32_t> zeichen;
    JedesZeichen(text, [&](char32_t z, const QString& einzeln) {
        if (!Win1252Darstellbar(einzeln) && !zeichen.contains(z))
            zeichen.append(z);
    });
    return zeichen;
}

QString MitErsatzzeichen(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    JedesZeichen(text, [&](char32_t z, const QString& einzeln) {
        const QString ersatz = Win1252Darstellbar(einzeln) ? QString() : Ersatzzeichen(z);
        ergebnis += ersatz.isEmpty() ? einzeln : ersatz;
    });
    return ergebnis;
}

QString FuerFragendatei(const QString& text, QString& hinweis)
{
    if (Win1252Darstellbar(text))
        return text;
    QString ergebnis;
    JedesZeichen(text, [&](char32_t z, const QString& einzeln) {
        if (Win1252Darstellbar(einzeln)) {
            ergebnis += einzeln;
            return;
        }
        const QString ersatz = Ersatzzeichen(z);
        const QString satz = ersatz.isEmpty()
                                 ? QStringLiteral("„%1“ kann eine Fragendatei nicht speichern: nicht übernommen.").arg(einzeln)
                                 : QStringLiteral("„%1“ kann eine Fragendatei nicht speichern: als „%2“ übernommen.")
                                       .arg(einzeln, ersatz);
        if (!hinweis.contains(satz))
            hinweis += (hinweis.isEmpty() ? QString() : QStringLiteral("\n")) + satz;
        ergebnis += ersatz;
    });
    return ergebnis;
}

}  // namespace quivora
