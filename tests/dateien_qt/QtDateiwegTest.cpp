// Reading and saving through Qt's file API, the way the Windows build goes, run here on
// the build machine: the same promises as the POSIX way (whole file or none, no file
// left beside it, the same fault numbers and reasons, only regular files read).
#include "hilfen/Dateiinhalt.h"
#include "hilfen/Kindprozess.h"
#include "dateien/Dateileser.h"
#include "dateien/Dateispeicher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quivora {
namespace {

using test::FuerNiemand;
using test::ImKindprozess;

using test::Anlegen;
using test::Eintraege;
using test::Lesen;

// "Nummer|Text" of the fault a save throws, or "" when it succeeds.
QString Speichern(const QString& pfad, QByteArrayView inhalt)
{
    // Only a SpeicherFehler becomes text. Another exception type passes on to the caller, so it
    // cannot be taken for an ordinary refused save.
    try {
        DateiSpeichern(pfad, inhalt);
    } catch (const SpeicherFehler& f) {
        // Number and text share one string because the tests that save in a child process get back
        // only the text it returns.
        return QString::number(f.Nummer()) + u'|' + f.Text();
    }
    return {};
}

// The same path is saved three times: where no file exists, then larger, then smaller. A fourth
// save goes through a link to it.
TEST(QtDateiweg, ErsetztDieDateiGanzFolgtDemLinkUndLaesstNichtsDaneben)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Prüfung.txt"));
    EXPECT_EQ(Speichern(pfad, "neu angelegt"), QString());
    EXPECT_EQ(Lesen(pfad), QByteArray("neu angelegt"));
    const QByteArray gross(300 * 1024, 'x');
    EXPECT_EQ(Speichern(pfad, gross), QString());
    EXPECT_EQ(Lesen(pfad), gross);
    // Shrinks the file from 307200 bytes to 4. A save that overwrote the start without cutting the
    // rest would leave a tail of x behind.
    EXPECT_EQ(Speichern(pfad, "kurz"), QString());
    EXPECT_EQ(Lesen(pfad), QByteArray("kurz"));

    const QString link = ordner.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(pfad, link));
    // Replacing the link itself would leave the new text under link.txt and the old text in the
    // target, so the link and the target are both checked.
    EXPECT_EQ(Speichern(link, "durch den Link"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Lesen(pfad), QByteArray("durch den Link"));
    // The comparison is exact and hidden names are listed too, so a left-over temporary file would
    // show. The expected order ignores case; by byte value the P would come before the l.
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"link.txt", "Prüfung.txt"}));
}

TEST(QtDateiweg, WasSichNichtSpeichernLaesstBleibtUnberuehrt)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.txt")));
    const struct {
        QString pfad;
        int nummer;
        QString ende;
    } faelle[] = {
        {QString(), 3, QStringLiteral("Es ist kein Dateiname angegeben.")},
        {ordner.filePath(QStringLiteral("fehlt/datei.txt")), 3, QStringLiteral("weil es den Ordner nicht gibt.")},
        {ordner.filePath(QStringLiteral("ordner.txt")), 5, QStringLiteral("weil unter diesem Namen ein Ordner steht.")},
        {QStringLiteral("/dev/null"), 5, QStringLiteral("weil unter diesem Namen keine gewöhnliche Datei steht.")},
    };
    // The number is matched with its separator, so an expected 3 does not accept 31. A save that
    // wrongly succeeds gives an empty text and fails here as well.
    for (const auto& fall : faelle) {
        const QString text = Speichern(fall.pfad, "inhalt");
        EXPECT_TRUE(text.startsWith(QString::number(fall.nummer) + u'|') && text.endsWith(fall.ende))
            << fall.pfad.toStdString() << ": " << text.toStdString();
    }
    // Also shows that the missing folder "fehlt" was not created on the way.
    EXPECT_EQ(Eintraege(ordner.path()), QStringList{"ordner.txt"});
    EXPECT_TRUE(Eintraege(ordner.filePath(QStringLiteral("ordner.txt"))).isEmpty());
}

// Write protection binds only a user other than root: the saves run as nobody.
TEST(QtDateiweg, SchreibschutzDerDateiUndDesOrdners)
{
    QTemporaryDir ordner;
    const QString geschuetzt = ordner.filePath(QStringLiteral("geschuetzt.txt"));
    Anlegen(geschuetzt, "alt");
    ASSERT_TRUE(FuerNiemand(geschuetzt, 0444));
    // The folder lets its owner create and rename files, so only the file's own rights can be the
    // reason for the refusal.
    ASSERT_TRUE(FuerNiemand(ordner.path(), 0755));
    EXPECT_EQ(ImKindprozess([&] { return Speichern(geschuetzt, "neu"); }, {.AlsNiemand = true}),
              QStringLiteral("5|Dateizugriff verweigert.\nDie Datei „%1“ wurde nicht gespeichert, weil die Datei "
                             "schreibgeschützt ist.")
                  .arg(geschuetzt));
    EXPECT_EQ(Lesen(geschuetzt), QByteArray("alt"));

    // A folder that allows no new file: the save fails whole, even where the file itself
    // could be written (there is no writing in place on this way).
    const QString offen = ordner.filePath(QStringLiteral("offen.txt"));
    Anlegen(offen, "alt");
    ASSERT_TRUE(FuerNiemand(offen, 0644));
    // Comes after both files are laid down, since the folder takes no new entries from its owner
    // from here on.
    ASSERT_TRUE(FuerNiemand(ordner.path(), 0555));
    const QString neu = ordner.filePath(QStringLiteral("neu.txt"));
    EXPECT_EQ(ImKindprozess([&] { return Speichern(neu, "neu"); }, {.AlsNiemand = true}),
              QStringLiteral("5|Dateizugriff verweigert.\nDie Datei „%1“ wurde nicht gespeichert, weil der Ordner "
                             "schreibgeschützt ist.")
                  .arg(neu));
    // Only the number is checked here, not the reason given.
    EXPECT_TRUE(ImKindprozess([&] { return Speichern(offen, "neu"); }, {.AlsNiemand = true}).startsWith(u"5|"));
    EXPECT_EQ(Lesen(offen), QByteArray("alt"));
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"geschuetzt.txt", "offen.txt"}));
}

TEST(QtDateiweg, LiestNurGewoehnlicheDateienInIhrerGrenze)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
    Anlegen(pfad, "eins\r\nzwei\r\ndrei\r\n");

    const Dateiinhalt ganz = DateiLesen(pfad, 100);
    EXPECT_TRUE(ganz.Ok());
    EXPECT_EQ(ganz.Bytes, QByteArray("eins\r\nzwei\r\ndrei\r\n"));
    // The file has 18 bytes, three lines of 6. Over the limit of 10 it is refused, not cut short.
    EXPECT_EQ(DateiLesen(pfad, 10).Status, Lesestatus::ZuGross);
    EXPECT_EQ(DateiLesen(ordner.path(), 100).Status, Lesestatus::KeineDatei);
    // This device never ends, so it has to be turned away by its kind, not by reading up to the
    // limit.
    EXPECT_EQ(DateiLesen(QStringLiteral("/dev/zero"), 100).Status, Lesestatus::KeineDatei);
    const Dateiinhalt fehlt = DateiLesen(ordner.filePath(QStringLiteral("fehlt.txt")), 100);
    EXPECT_EQ(fehlt.Status, Lesestatus::Fehlt);
    EXPECT_EQ(Lesefehlertext(fehlt), QStringLiteral("Datei nicht gefunden."));

    // At most two lines of three characters: "eins" and "zwei" lose one letter each, which makes
    // two shortened lines, and "drei" is the further text.
    const Dateiinhalt zeilen = ZeilenLesen(pfad, 2, 3, 100);
    EXPECT_EQ(zeilen.Bytes, QByteArray("ein\r\nzwe\r\n"));
    EXPECT_EQ(zeilen.GekuerzteZeilen, 2);
    EXPECT_TRUE(zeilen.WeitererText);

    // A QTemporaryDir is open to its owner alone. The child must be able to enter the folder, or
    // the missing read right of the file would not be what stops it.
    ASSERT_TRUE(FuerNiemand(ordner.path(), 0755));
    ASSERT_TRUE(FuerNiemand(pfad, 0200));
    EXPECT_EQ(ImKindprozess([&] { return Lesefehlertext(DateiLesen(pfad, 100)); }, {.AlsNiemand = true}),
              QStringLiteral("Dateizugriff verweigert. Die Datei ist vorhanden, darf aber nicht gelesen werden "
                             "(fehlende Leserechte)."));
}

}  // namespace
}  // namespace quivora
