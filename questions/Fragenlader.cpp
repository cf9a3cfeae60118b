// Placeholder bodies; replaced by the real loader and writer.
#include "questions/Fragenlader.h"

namespace quivora {

Schluessel SchluesselErkennen(const QString&) { return Schluessel::Keiner; }
QString TabsInZeilenumbrueche(const QString& text) { return text; }
void FrageFehlerMelden(const Fragenbestand&, Dialoge&, LadeZiel&) {}
void FragenEinlesenBytes(QByteArrayView, const QString&, Fragenbestand&, Dialoge&, LadeZiel&) {}
void FragenEinlesen(const QString&, Fragenbestand&, Dialoge&, LadeZiel&) {}
QByteArray FragenSchreiben(const Fragenbestand&) { return {}; }

}  // namespace quivora
