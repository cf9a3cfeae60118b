// The program's widget style: the menu bar's extension icon is read only when drawn,
// and then looks as the system style draws it.
#include "shell/start/Programmstil.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <link.h>

namespace quivora::test {
namespace {

// Looks through the shared libraries loaded in the process to show that painting a menu bar brings
// in no image-format plugin, then compares the bar's extension icon with the one from the
// underlying system style. The first test means something only while no such plugin is loaded, so
// it must run before anything that loads one, and skips itself otherwise.
bool BildformatModulGeladen()
{
    bool geladen = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* daten) {
            if (info->dlpi_name && std::string_view(info->dlpi_name).find("/imageformats/") != std::string_view::npos)
                *static_cast<bool*>(daten) = true;
            // Zero lets the walk go on to the next library; a later one never resets a hit.
            return 0;
        },
        &geladen);
    return geladen;
}

TEST(Programmstil, MenueleisteLaedtKeinBildformatModul)
{
    // Under another application style the rest would say nothing about Programmstil.
    ASSERT_NE(dynamic_cast<Programmstil*>(QApplication::style()), nullptr);
    if (BildformatModulGeladen())
        GTEST_SKIP() << "an earlier test in this process has loaded the image-format plugins";
    QMenuBar leiste;
    leiste.addMenu(QStringLiteral("Datei"));
    // At its preferred size the bar has room for its one menu and needs no extension button.
    leiste.resize(leiste.sizeHint());
    leiste.grab();
    EXPECT_FALSE(BildformatModulGeladen());
}

TEST(Programmstil, ErweiterungssymbolSiehtAusWieImSystemstil)
{
    QMenuBar leiste;
    auto* erweiterung = leiste.findChild<QToolButton*>();
    ASSERT_NE(erweiterung, nullptr);
    // The base style is asked directly, so the expected icon does not pass through Programmstil.
    const QStyle* system = static_cast<QProxyStyle*>(QApplication::style())->baseStyle();
    const QIcon erwartet = system->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &leiste);
    ASSERT_FALSE(erwartet.isNull());
    for (const int groesse : {8, 16, 32}) {
        for (const qreal faktor : {1.0, 1.5, 2.0}) {
            // The factor scales the device pixels: size 16 at 1.5 asks for 24 a side.
            const QImage ist = erweiterung->icon().pixmap(QSize(groesse, groesse), faktor).toImage();
            const QImage soll = erwartet.pixmap(QSize(groesse, groesse), faktor).toImage();
            EXPECT_FALSE(ist.isNull()) << groesse;
            EXPECT_EQ(ist, soll) << groesse << " px at " << faktor;
        }
    }
    EXPECT_EQ(erweiterung->icon().availableSizes(), erwartet.availableSizes());
}

}  // namespace
}  // namespace quivora::test
