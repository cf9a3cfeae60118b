#pragma once

#include "questions/Dialoge.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace quivora {

// Reads the system's font configuration. On Linux that is most of the work the first
// text on the screen waits for, and it needs no display: the program does it on a
// thread of its own, before the QApplication exists, while Qt connects to the display.
// Without fontconfig there is nothing to do.
void SchriftenEinlesen();

// Application-wide set-up, once after the QApplication exists: the program's name
// (its configuration folder), the font substitutes, the widget style, menu bars inside
// the windows and German texts in Qt's own dialogs.
void AnwendungEinrichten();

// The program's icon for every window. Looking it up among the installed icons and
// painting the stand-in cost more than the rest of the start together, so the game sets
// it once its first frame is on the screen.
void ProgrammsymbolSetzen();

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

// The folder of the bundled question files: $QUIVORA_ASSETS, else the data folder at
// its fixed place relative to the executable (share/quivora beside bin/ when
// installed; the build folder mirrors that place with a link to the sources).
QString Assetsordner();

// The handbook page: under $QUIVORA_ASSETS in handbuch/, else in the documentation
// folder relative to the executable (share/doc/quivora beside bin/).
QString Handbuchdatei();

// Address of the handbook page as a file URL.
QString HandbuchAdresse();

// The version line: version number and release month.
QString Versionszeile();

// The per-user files (winners list, selection file) live in the user's own folder on
// every system: on Windows the roaming application data (the Windows directory is not
// writable for ordinary users), elsewhere the configuration folder. Only a selection
// file that an administrator left in the Windows directory is still read there, when
// the user has none of their own.
enum class Systemart { Windows, Andere };
#ifdef Q_OS_WIN
inline constexpr Systemart kDiesesSystem = Systemart::Windows;
#else
inline constexpr Systemart kDiesesSystem = Systemart::Andere;
#endif

// The user's own folder for the program on that kind of system, created when needed;
// empty when it cannot be had.
QString Benutzerordner(Systemart system = kDiesesSystem);

// The Windows directory as the system's environment names it (%SystemRoot%, else
// %windir%); empty where there is none.
QString WindowsVerzeichnisDesSystems();

// The selection file to read: the one in the user's folder when it exists; on Windows
// otherwise the one in the Windows directory when that exists; else the user's (which
// then is simply not found). Empty when neither folder is known.
QString AuswahldateiPfad(Systemart system, const QString& benutzerordner, const QString& windowsVerzeichnis);

// The folder of the selection file and the winners list for the start sequence and the
// winners list: the user's own folder.
QString PlattformWindowsVerzeichnis();

// The selection file for the start sequence, on this system.
QString PlattformAuswahldatei();

// Opens an address (a web address or a file URL) in the user's browser. Never goes
// through a command line. Surrounding blanks are ignored; an empty address does nothing.
bool AdresseOeffnen(const QString& adresse);

}  // namespace quivora
