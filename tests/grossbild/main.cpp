// The full-screen tests on one offscreen screen, whose size the platform's configuration
// file sets (see CMakeLists.txt); set up as the program sets itself up.
#include "shell/start/Anwendung.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QUIVORA_ASSETS"))
        qputenv("QUIVORA_ASSETS", QUIVORA_TEST_ASSETS);
    QApplication anwendung(argc, argv);
    // Qt's file dialog keeps its column widths from one showing to the next in the user's
    // settings: a folder of this run's own, so that every run starts from Qt's widths.
    QTemporaryDir einstellungen;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, einstellungen.path());
    quivora::AnwendungEinrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
