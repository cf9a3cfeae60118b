#pragma once

#include <QString>
#include <QStringList>

namespace quivora {

// Where the program finds its own files and keeps the user's, and how it names its
// version. Qt Core only: the paths follow from the executable's place and the system's
// standard folders.

// The folder of the bundled question files: $QUIVORA_ASSETS, else the data folder at
// its fixed place relative to the executable (share/quivora beside bin/ when
// installed; the build folder mirrors that place with a link to the sources).
QString Assetsordner();

// The handbook page: handbuch/ in the folder of the bundled files. It lies there and
// not only in share/doc, which slim installations leave out.
QString Handbuchdatei();

// Address of the handbook page as a file URL.
QString HandbuchAdresse();

// The version line: version number and release month, both from the build.
QString Versionszeile();

// The per-user files (winners list, selection file) live in the user's own folder on
// every system: on Windows the roaming application data (the Windows directory is not
// writable for ordinary users), elsewhere the configuration folder. A selection file
// that an administrator left for all users is read when the user has none of their own.
enum class Systemart { Windows, Andere };
#ifdef Q_OS_WIN
inline constexpr Systemart kDiesesSystem = Systemart::Windows;
#else
inline constexpr Systemart kDiesesSystem = Systemart::Andere;
#endif

// The user's own folder for the program on that kind of system, created when needed
// (and named even when it cannot be made); empty only when the system knows no such
// place. Needs the application's name set (QCoreApplication).
QString Benutzerordner(Systemart system = kDiesesSystem);

// The Windows directory as the system's environment names it (%SystemRoot%, else
// %windir%); empty where there is none.
QString WindowsVerzeichnisDesSystems();

// The selection file to read: the first that exists of the one in the user's folder,
// those in the system's configuration folders in their order, and on Windows the one in
// the Windows directory; else the user's (which then is simply not found). Empty when
// the user's folder is not known and no other file exists.
QString AuswahldateiPfad(Systemart system, const QString& benutzerordner, const QStringList& systemordner,
                         const QString& windowsVerzeichnis);

// The folder of the selection file and the winners list for the start sequence and the
// winners list: the user's own folder.
QString PlattformWindowsVerzeichnis();

// The selection file for the start sequence, on this system.
QString PlattformAuswahldatei();

}  // namespace quivora
