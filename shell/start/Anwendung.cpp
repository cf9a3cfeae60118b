#include "shell/start/Anwendung.h"

#include "shell/start/Programmstil.h"
#include "shell/zeichnen/Kunstwerk.h"
#include "shell/zeichnen/Schriften.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QUrl>

namespace quivora {

void AnwendungEinrichten()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quivora"));
    // The desktop entry's name ties the running window to its menu entry and icon (on
    // Wayland the window has no other link to it).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quivora.Quivora"));
    SchriftersatzEinrichten();
    QApplication::setStyle(new Programmstil);
    // The menu bars stay in their windows, also on desktops with a bar of their own for
    // programs' menus: in full screen the game's menu stays at the top of the screen.
    // Asking the desktop for such a bar would also hold up every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    auto* uebersetzer = new QTranslator(qApp);
    if (uebersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzer);
    else
        delete uebersetzer;
}

void ProgrammsymbolSetzen()
{
    // The installed icon, or the painted one where the program is not installed.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quivora"), kunst::Programmsymbol()));
}

bool AdresseOeffnen(const QString& adresse)
{
    const QString bereinigt = adresse.trimmed();
    if (bereinigt.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(bereinigt, QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace quivora
