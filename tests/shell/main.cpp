// The offscreen widget tests: one QApplication for all of them, set up as the program
// sets itself up, with Qt's test mode so that no real configuration folder is touched.
#include "shell/start/Anwendung.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // The test program does not sit where the game finds its bundled files relative to
    // itself: it uses those of the sources.
    if (qEnvironmentVariableIsEmpty("QUIVORA_ASSETS"))
        qputenv("QUIVORA_ASSETS", QUIVORA_TEST_ASSETS);
    QApplication anwendung(argc, argv);
    quivora::AnwendungEinrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
