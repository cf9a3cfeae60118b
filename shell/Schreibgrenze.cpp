/*
 * Compares the text after an edit with bisher_, the text before it, to isolate what was inserted,
 * and filters and shortens only that stretch. Text and cursor are rewritten in place, so the field
 * receives the corrected edit.
 */
#include "shell/Schreibgrenze.h"

#include "questions/Win1252.h"

#include <QPoint>
#include <QToolTip>

#include <algorithm>

namespace quivora {

QValidator::State Schreibgrenze::validate(QString& eingabe, int& pos) const
{
    if (vomProgramm_)
        return Acceptable;
    // The change as prefix + inserted + suffix, the suffix being what follows the cursor.
    const qsizetype nachher = eingabe.size() - pos;
    if (pos < 0 || nachher < 0 || nachher > bisher_.size())
        return Acceptable;
    qsizetype vorher = 0;
    // Prefix and suffix must not overlap in the old text: "aa" with an "a" typed in front gives
    // pos 1 and nachher 2, so vorherMax is 0 and the new "a" counts as inserted.
    const qsizetype vorherMax = std::min<qsizetype>(pos, bisher_.size() - nachher);
    while (vorher < vorherMax && eingabe[vorher] == bisher_[vorher])
        ++vorher;
    QString eingefuegt = eingabe.mid(vorher, pos - vorher);
    const qsizetype laenge = eingefuegt.size();
    eingefuegt.removeIf([](QChar c) { return c.isSurrogate() || !Win1252Darstellbar(QString(c)); });
    if (eingefuegt.size() < laenge)
        QToolTip::showText(feld_->mapToGlobal(QPoint(0, feld_->height())),
                           QStringLiteral("Dieses Zeichen kann die Bestenliste nicht speichern."), feld_);
    if (Grenze > 0)
        eingefuegt.truncate(std::max<qsizetype>(0, Grenze - vorher - nachher));
    if (eingefuegt.isEmpty() && laenge > 0 && vorher + nachher == bisher_.size())
        return Invalid;  // nothing of it may go in, and nothing was replaced
    eingabe = eingabe.left(vorher) + eingefuegt + eingabe.right(nachher);
    pos = static_cast<int>(vorher + eingefuegt.size());
    return Acceptable;
}

}  // namespace quivora
