/*
 * Works out from the old text, the new text and the cursor what a single edit inserted, then
 * filters and shortens only that part.
 */
#include "winners/Namensgrenze.h"

#include "questions/Win1252.h"

#include <algorithm>

namespace quivora {

Namensgrenze NamensgrenzeAnwenden(const QString& bisher, QString& eingabe, int& pos, int grenze)
{
    Namensgrenze ergebnis;
    // The change as prefix + inserted + suffix, the suffix being what follows the cursor.
    const qsizetype nachher = eingabe.size() - pos;
    if (pos < 0 || nachher < 0 || nachher > bisher.size())
        return ergebnis;
    qsizetype vorher = 0;
    // The cap keeps prefix and suffix from overlapping in the old text: "aa" to "aaa" with pos 2
    // gives 1, so one "a" counts as inserted.
    const qsizetype vorherMax = std::min<qsizetype>(pos, bisher.size() - nachher);
    while (vorher < vorherMax && eingabe[vorher] == bisher[vorher])
        ++vorher;
    QString eingefuegt = eingabe.mid(vorher, pos - vorher);
    const qsizetype laenge = eingefuegt.size();
    eingefuegt.removeIf([](QChar c) { return c.isSurrogate() || !Win1252Darstellbar(QString(c)); });
    ergebnis.zeichenWeggelassen = eingefuegt.size() < laenge;
    if (grenze > 0)
        eingefuegt.truncate(std::max<qsizetype>(0, grenze - vorher - nachher));
    // A pure deletion has laenge 0 and is accepted; on refusal eingabe and pos stay unedited.
    if (eingefuegt.isEmpty() && laenge > 0 && vorher + nachher == bisher.size()) {
        ergebnis.ergebnis = Namensgrenze::Ergebnis::Abgewiesen;
        return ergebnis;
    }
    eingabe = eingabe.left(vorher) + eingefuegt + eingabe.right(nachher);
    pos = static_cast<int>(vorher + eingefuegt.size());
    return ergebnis;
}

}  // namespace quivora
