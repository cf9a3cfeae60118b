#pragma once

#include <QString>

#include <functional>

namespace quivora {

// Application-wide set-up, once after the QApplication exists: the program's name
// (its configuration folder), the font substitutes, the widget style, menu bars inside
// the windows and German texts in Qt's own dialogs.
void AnwendungEinrichten();

// The program's icon for every window: the installed one, else the painted stand-in.
// The game sets it once its first frame is on the screen, as its lookup is no part of
// what that frame shows.
void ProgrammsymbolSetzen();

// Opens an address (a web address or a file URL) in the user's browser. Never goes
// through a command line. Surrounding blanks are ignored. False when nothing could be
// started: an empty or invalid address, a file that is not there, no program to open
// it. Where the opener only finds out later that no browser is there (xdg-open on
// Linux), spaeterGescheitert is called then, from the event loop.
bool AdresseOeffnen(const QString& adresse, const std::function<void()>& spaeterGescheitert = {});

}  // namespace quivora
