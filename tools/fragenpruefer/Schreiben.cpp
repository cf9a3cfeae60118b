#include "tools/fragenpruefer/Schreiben.h"

#include "questions/Fehler.h"

#include <QSaveFile>

namespace quivora::pruefer {

// TEMPORARY until the program's one save routine arrives in questions/.
void DateiSchreiben(const QString& pfad, QByteArrayView inhalt)
{
    QSaveFile ziel(pfad);
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(inhalt.data(), inhalt.size()) != inhalt.size() || !ziel.commit())
        throw EinAusgabeFehler(5, EinAusgabeFehlerText(5) + u'\n' + pfad + QStringLiteral(": ") + ziel.errorString());
}

}  // namespace quivora::pruefer
