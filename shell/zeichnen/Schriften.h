#pragma once

#include "questions/Dialoge.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

namespace quivora {

// Reads the system's font configuration. On Linux that is most of the work the first
// text on the screen waits for, and it needs no display, so the program may do it on a
// thread of its own before the QApplication exists. Without fontconfig there is nothing
// to do.
void SchriftenEinlesen();

// Font faces of the program that this system lacks mapped to the faces chosen for them
// (see Schriftfamilie), also for fonts that Qt builds itself (menus, dialogs). Call once
// after the QGuiApplication exists.
void SchriftersatzEinrichten();

// Font sizes are points at 96 pixels per inch; the screen's own resolution plays no
// part, so 10 pt is always 13 pixels and the fixed layout keeps its widths.
int PixelAusPunkten(int punkte);

// The face that draws a program face: the face itself where the system has it (Arial on
// Windows), else its metric-compatible face ("Arial" -> "Liberation Sans" on Linux);
// `installiert` says whether the system has a face, installed and scalable. A face the
// program does not name is its own.
QString Schriftfamilie(const QString& programmname, const std::function<bool(const QString&)>& installiert);
// The same with this system's fonts. Needs the QGuiApplication.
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
