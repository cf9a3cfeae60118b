/*
 * Checks a proposed field text against the one the field last held and turns the result into a
 * validator state.
 */
#include "shell/steuerelemente/Schreibgrenze.h"

#include "winners/Namensgrenze.h"

#include <QPoint>
#include <QToolTip>

namespace quivora {

QValidator::State Schreibgrenze::validate(QString& eingabe, int& pos) const
{
    if (vomProgramm_)
        return Acceptable;
    const Namensgrenze ergebnis = NamensgrenzeAnwenden(bisher_, eingabe, pos, Grenze);
    if (ergebnis.zeichenWeggelassen)
        QToolTip::showText(feld_->mapToGlobal(QPoint(0, feld_->height())),
                           QStringLiteral("Dieses Zeichen kann die Bestenliste nicht speichern."), feld_);
    // On Invalid the line edit drops the change and keeps its old text.
    return ergebnis.ergebnis == Namensgrenze::Ergebnis::Abgewiesen ? Invalid : Acceptable;
}

}  // namespace quivora
