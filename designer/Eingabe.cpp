/*
 * Prepares typed or pasted text for a question file, replacing or dropping characters and telling
 * the user through hinweis. DesignerZeileneingabe first flattens line breaks for one-line fields,
 * then hands over to DesignerEingabe, which sorts the text character by character and passes the
 * result to FuerFragendatei. Notices are added to hinweis, which is not cleared here, so one
 * string can serve several calls.
 */
#include "designer/Eingabe.h"

#include "questions/Ersatzzeichen.h"
#include "questions/Win1252.h"

#include <QStringList>

namespace quivora {
namespace {

// Adds a sentence on a line of its own, but only once, so a hundred tabs give one notice.
void Sagen(QString& hinweis, const QString& satz)
{
    if (!hinweis.contains(satz))
        hinweis += (hinweis.isEmpty() ? QString() : QStringLiteral("\n")) + satz;
}

bool Unsichtbar(char32_t z)
{
    return (z >= 0x200B && z <= 0x200F) || (z >= 0x202A && z <= 0x202E) || (z >= 0x2060 && z <= 0x2064) ||
           (z >= 0x2066 && z <= 0x2069) || z == 0xFEFF || z == 0x061C || z == 0x180E;
}

// Also true for line feed and tab, so DesignerEingabe must test those two first.
bool Steuerzeichen(char32_t z) { return z < 0x20 || z == 0x7F || (z >= 0x80 && z <= 0x9F); }

// Letters without a decomposition of their own, and the capital sharp s.
QString Sonderbuchstabe(char32_t z)
{
    switch (z) {
    case U'ẞ': return QStringLiteral("SS");
    case U'Ł': return QStringLiteral("L");
    case U'ł': return QStringLiteral("l");
    case U'Đ': return QStringLiteral("D");
    case U'đ': return QStringLiteral("d");
    case U'Ħ': return QStringLiteral("H");
    case U'ħ': return QStringLiteral("h");
    case U'ı': return QStringLiteral("i");
    case U'Ŧ': return QStringLiteral("T");
    case U'ŧ': return QStringLiteral("t");
    default: return {};
    }
}

// The base letter of an accented letter ("ń" → "n"), when it is one Windows-1252 holds.
QString Grundbuchstabe(const QString& einzeln)
{
    // Decomposition splits a letter into its base and marks. Anything that does not split, or has
    // parts other than nonspacing marks behind the base, is left alone.
    const QString zerlegt = einzeln.normalized(QString::NormalizationForm_D);
    if (zerlegt.size() < 2 || !zerlegt[0].isLetter())
        return {};
    for (qsizetype i = 1; i < zerlegt.size(); ++i)
        if (zerlegt[i].category() != QChar::Mark_NonSpacing)
            return {};
    // The base with the marks Windows-1252 can hold ("ǘ" → "ü"), else the bare base.
    for (qsizetype n = zerlegt.size() - 1; n >= 1; --n) {
        const QString teil = zerlegt.left(n).normalized(QString::NormalizationForm_C);
        if (Win1252Darstellbar(teil))
            return teil;
    }
    return {};
}

}  // namespace

QString DesignerEingabe(const QString& text, QString& hinweis)
{
    // Composing first turns "u" plus a combining diaeresis into one "ü", which fits as it is;
    // taken singly, the mark would be judged without its letter.
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    QString ergebnis;
    ergebnis.reserve(nfc.size());
    // Whole code points, so that a surrogate pair is not judged as two halves.
    const QList<uint> zeichen = nfc.toUcs4();
    for (const uint u : zeichen) {
        const char32_t z = u;
        const QString einzeln = QString::fromUcs4(&z, 1);
        if (z == U'\n') {
            ergebnis += einzeln;
        } else if (z == U'\t') {
            ergebnis += u' ';
            Sagen(hinweis, QStringLiteral("Ein Tabulator wurde als Leerzeichen übernommen."));
        } else if (Steuerzeichen(z)) {
            Sagen(hinweis, QStringLiteral("Steuerzeichen (Code %1) kann eine Fragendatei nicht speichern: nicht übernommen.")
                               .arg(static_cast<uint>(z)));
        } else if (Unsichtbar(z)) {
            Sagen(hinweis, QStringLiteral("Unsichtbare Steuerzeichen für Breite oder Schreibrichtung (etwa aus "
                                          "Webseiten oder PDFs) wurden weggelassen."));
        } else if (Win1252Darstellbar(einzeln) || !Ersatzzeichen(z).isEmpty()) {
            ergebnis += einzeln;  // a stand-in, if any, follows below with its own notice
        } else if (QString basis = Sonderbuchstabe(z); !basis.isEmpty() || !(basis = Grundbuchstabe(einzeln)).isEmpty()) {
            ergebnis += basis;
            Sagen(hinweis, QStringLiteral("„%1“ kann eine Fragendatei nicht speichern: als „%2“ übernommen.").arg(einzeln, basis));
        } else {
            // No base letter was found, so the character stays for FuerFragendatei to deal with.
            ergebnis += einzeln;
        }
    }
    return FuerFragendatei(ergebnis, hinweis);
}

QString DesignerZeileneingabe(const QString& text, QString& hinweis)
{
    QString zeile = text;
    // Pairs go first, so that a CR LF becomes one space and not two. Breaks must be gone before
    // DesignerEingabe, which keeps line feeds.
    zeile.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : zeile)
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u' ';
    return DesignerEingabe(zeile, hinweis);
}

}  // namespace quivora
