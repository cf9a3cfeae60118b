#pragma once

#include "questions/Dialoge.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace quivora {

// Reads the system's font configuration. On Linux that is most of the work the first
// text on the screen waits for, and it needs no display, so the program may do it on a
// thread of its own before the QApplication exists. Without fontconfig there is nothing
// to do.
void SchriftenEinlesen();

// Font faces of the program mapped to the metric-compatible faces installed here,
// also for fonts that Qt builds itself (menus, dialogs). Call once after the
// QGuiApplication exists.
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
// A Qt font back in the program's terms (installed faces by the program's names); the
// colour comes from elsewhere.
Schrift ProgrammSchrift(const QFont& font, Farbe farbe);

QColor QtFarbe(const Farbe& farbe);

}  // namespace quivora
