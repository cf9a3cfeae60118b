#pragma once

#include "dateien/Dateileser.h"
#include "questions/Dialoge.h"
#include "questions/Fragenbestand.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quivora {

// The largest question file the program reads. A full table of 5000 questions at their
// longest fits in a few MB, so this leaves wide room and still keeps memory in bounds.
inline constexpr qint64 kFragendateiGrenze = 64 * 1024 * 1024;

// What the loader touches outside the table: the game window's title and author
// captions, its play buttons, the question-count setting and the mouse pointer.
class LadeZiel {
public:
    virtual ~LadeZiel() = default;
    virtual QString Titelzeile() const = 0;
    virtual void TitelzeileSetzen(const QString& text) = 0;
    virtual void AutorZeileSetzen(const QString& text) = 0;
    virtual void SpielknoepfeVerbergen() = 0;
    virtual bool FragenzahlZeigen() const = 0;
    // Puts the mouse pointer onto the "Frage" button after a successful load.
    virtual void MauszeigerSetzen() = 0;
};

// Key classification of a question-file line.
enum class Schluessel { Keiner, FZ1, FZ2, FZ3, Min, Max, Antwort_1, Antwort_2, Antwort_3, Antwort_4 };

// Argument: the key part of a line, up to and including the first "=" (empty without "=").
Schluessel SchluesselErkennen(QStringView schluesselteil);
// Every TAB becomes CR LF.
QString TabsInZeilenumbrueche(const QString& text);
// Shows "Fehler in Frage nn!!!" for AktuelleFrage.Nummer, then hides the play buttons.
void FrageFehlerMelden(const Fragenbestand& bestand, Dialoge& dialoge, LadeZiel& ziel);

// Reads a question file (already in memory) into the table. Messages go through
// dialoge. A value that must be a decimal integer and is not one stops the load by
// throwing KonvertierungsFehler (caught at the event boundary, which shows the error
// box); what was stored before stays.
void FragenEinlesenBytes(QByteArrayView bytes, const QString& dateiname, Fragenbestand& bestand,
                         Dialoge& dialoge, LadeZiel& ziel);
// Reads the file (only a regular file, of at most kFragendateiGrenze bytes) and loads it;
// a file that cannot be read gives the information box of FragendateiLesefehler and
// leaves everything unchanged.
void FragenEinlesen(const QString& dateiname, Fragenbestand& bestand, Dialoge& dialoge, LadeZiel& ziel);

// The message for a question file that could not be read, "" when it was read:
// "Die angegebene Fragendatei existiert nicht!" with the path, and below it why, when
// the file is there but cannot be read; a file over the bound says that it is too large.
QString FragendateiLesefehler(const QString& dateiname, const Dateiinhalt& inhalt);

// The layout as written: header, then slots 1 to Fragenzahl numbered consecutively.
QByteArray FragenSchreiben(const Fragenbestand& bestand);

}  // namespace quivora
