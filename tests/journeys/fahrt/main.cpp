// The journeys' driver: GoogleTest playing the program's real windows on whatever
// platform QT_QPA_PLATFORM names (xcb under Xvfb, wayland under weston), set up as the
// game sets itself up. plattform.sh starts the display server and runs it.
#include "shell/start/Anwendung.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The driver does not sit where the game finds its bundled files relative to itself.
    if (qEnvironmentVariableIsEmpty("QUIVORA_ASSETS"))
        qputenv("QUIVORA_ASSETS", QUIVORA_TEST_ASSETS);
    QApplication anwendung(argc, argv);
    quivora::AnwendungEinrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
