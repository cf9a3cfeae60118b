#pragma once

#include "questions/Dialoge.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace quivora {

// Application-wide set-up, once after the QApplication exists: the program's name
// (its configuration folder), its icon, the font substitutes and German texts in
// Qt's own dialogs.
void AnwendungEinrichten();

// Font faces of the program mapped to the metric-compatible faces installed here,
// also for fonts that Qt builds itself (menus, dialogs). Call once after the
// QApplication exists.
void SchriftersatzEinrichten();

// Font sizes are points at 96 pixels per inch; the screen's own resolution plays no
// part, so 10 pt is always 13 pixels and the fixed layout keeps its widths.
int PixelAusPunkten(int punkte);

// The face actually used for a program face ("Arial" -> "Liberation Sans").
QString Schriftfamilie(const QString& programmname);

// The program's font as a Qt font, sized in pixels.
QFont QtSchrift(const Schrift& schrift);
// The same, sized in points: what the font dialog shows and returns.
QFont QtSchriftInPunkten(const Schrift& schrift);
// A Qt font back in the program's terms; the colour comes from elsewhere.
Schrift ProgrammSchrift(const QFont& font, Farbe farbe);

QColor QtFarbe(const Farbe& farbe);

// The folder of the bundled question files and the handbook: $QUIVORA_ASSETS, else
// "assets" next to the executable (or one level up), else the source tree's folder.
QString Assetsordner();

// Address of the handbook page as a file URL.
QString HandbuchAdresse();

// The version line: version number and release month.
QString Versionszeile();

// The folder of the selection file and the winners list: on Windows the system's
// Windows directory, elsewhere the program's configuration folder (created when
// needed). Empty when neither can be had.
QString PlattformWindowsVerzeichnis();

// Opens an address (a web address or a file URL) in the user's browser. Never goes
// through a command line. Surrounding blanks are ignored; an empty address does nothing.
bool AdresseOeffnen(const QString& adresse);

}  // namespace quivora
