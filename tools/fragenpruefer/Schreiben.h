#pragma once

#include <QByteArrayView>
#include <QString>

namespace quivora::pruefer {

// Writes every file the checker makes. Throws EinAusgabeFehler with the German message
// when the file cannot be written; the old file then stays as it was.
void DateiSchreiben(const QString& pfad, QByteArrayView inhalt);

}  // namespace quivora::pruefer
