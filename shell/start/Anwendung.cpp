#include "shell/start/Anwendung.h"

#include "shell/start/Programmstil.h"
#include "shell/zeichnen/Kunstwerk.h"
#include "shell/zeichnen/Schriften.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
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

bool AdresseOeffnen(const QString& adresse, const std::function<void()>& spaeterGescheitert)
{
    const QString bereinigt = adresse.trimmed();
    if (bereinigt.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(bereinigt, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid() || (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()))
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open ends with 3 when it finds no program for the address and with 4 when that
    // program fails; QDesktopServices starts it detached and never learns of either.
    // So it is started here, without a shell, and watched.
    const QString oeffner = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!oeffner.isEmpty()) {
        auto* prozess = new QProcess(qApp);
        prozess->setProgram(oeffner);
        prozess->setArguments({url.toString(QUrl::FullyEncoded)});
        prozess->setStandardInputFile(QProcess::nullDevice());
        prozess->setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(prozess, &QProcess::finished, prozess,
                         [prozess, spaeterGescheitert](int code, QProcess::ExitStatus art) {
                             if ((art != QProcess::NormalExit || code == 3 || code == 4) && spaeterGescheitert)
                                 spaeterGescheitert();
                             prozess->deleteLater();
                         });
        prozess->start();
        if (prozess->waitForStarted(3000))
            return true;
        delete prozess;
        return false;
    }
#else
    static_cast<void>(spaeterGescheitert);
#endif
    return QDesktopServices::openUrl(url);
}

}  // namespace quivora
