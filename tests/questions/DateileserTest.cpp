#include "hilfen/FakeDialoge.h"
#include "hilfen/FakeLadeZiel.h"
#include "hilfen/Fragendateien.h"
#include "hilfen/Kindprozess.h"
#include "dateien/Dateileser.h"
#include "questions/Fragenlader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quivora {
namespace {

void Anlegen(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(datei.write(bytes), bytes.size());
}

// A file of groesse bytes that takes no room on the disk (zero bytes throughout).
void Duenn(const QString& pfad, qint64 groesse)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(datei.resize(groesse));
}

const QString kNichtDa = QStringLiteral("Die angegebene Fragendatei existiert nicht!\n%1\n"
                                        "Bitte das Programm beenden und den Aufruf korrigieren.");

// Loads pfad on a table with a title and five questions; the messages shown, and
// "verändert" when the table changed.
QString LadenMeldet(const QString& pfad)
{
    Fragenbestand bestand;
    bestand.Thema = QStringLiteral("Alt");
    bestand.Fragenzahl = 5;
    test::FakeDialoge dialoge;
    test::FakeLadeZiel ziel;
    FragenEinlesen(pfad, bestand, dialoge, ziel);
    QString text = dialoge.Texte().join(u'|');
    if (bestand.Thema != QStringLiteral("Alt") || bestand.Fragenzahl != 5 || ziel.Verborgen || ziel.Mauszeiger != 0)
        text += QStringLiteral("|verändert");
    return text;
}

// Pipes, devices, sockets and folders are refused at once with the message of a file that
// cannot be opened; nothing waits for a writer or reads a device dry.
TEST(Dateileser, NurGewoehnlicheDateienWerdenGelesen)
{
    QTemporaryDir ordner;
    const QString fifo = ordner.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString sockel = ordner.filePath(QStringLiteral("sockel.txt"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray sockelName = QFile::encodeName(sockel);
    ASSERT_LT(sockelName.size(), static_cast<qsizetype>(sizeof adresse.sun_path));
    std::copy(sockelName.begin(), sockelName.end(), adresse.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);

    const QString keineDatei = QStringLiteral("\nUnter diesem Namen steht keine gewöhnliche Datei, sondern ein "
                                              "Ordner, ein Gerät oder eine Pipe.");
    const std::pair<QString, QString> faelle[] = {
        {ordner.filePath(QStringLiteral("fehlt.txt")), QString()},
        {ordner.path(), keineDatei},
        {fifo, keineDatei},
        {sockel, keineDatei},
        {QStringLiteral("/dev/zero"), keineDatei},
        {QStringLiteral("/dev/urandom"), keineDatei},
        {QStringLiteral("/dev/null"), keineDatei},
    };
    ::alarm(20);  // a reader that blocks ends the test program instead of hanging it
    for (const auto& [pfad, grund] : faelle)
        EXPECT_EQ(LadenMeldet(pfad), kNichtDa.arg(pfad) + grund);
    ::alarm(0);
    ::close(fd);
}

TEST(Dateileser, VorhandeneAberUnlesbareDateiSagtEsInEinerZweitenZeile)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("geheim.txt"));
    Anlegen(pfad, test::Datei(test::kBeispiel));
    ASSERT_TRUE(test::FuerNiemand(ordner.path(), 0755));
    ASSERT_TRUE(test::FuerNiemand(pfad, 0200));
    EXPECT_EQ(test::ImKindprozess([&] { return LadenMeldet(pfad); }, {.AlsNiemand = true}),
              kNichtDa.arg(pfad) +
                  QStringLiteral("\nDie Datei ist vorhanden, darf aber nicht gelesen werden (fehlende Leserechte)."));
}

TEST(Dateileser, FragendateiUeberDerGrenzeLaedtNichtsUndBleibtImSpeicher)
{
    QTemporaryDir ordner;
    const QString gross = ordner.filePath(QStringLiteral("gross.txt"));
    Duenn(gross, kFragendateiGrenze + 1);
    const QString meldung = QStringLiteral("Die angegebene Fragendatei ist zu groß!\n%1\nEine Fragendatei darf "
                                           "höchstens 64 MB groß sein; diese Datei wird nicht geladen.")
                                .arg(gross);
    EXPECT_EQ(LadenMeldet(gross), meldung);

    // A file just at the bound is read.
    const QString grenze = ordner.filePath(QStringLiteral("grenze.txt"));
    Duenn(grenze, kFragendateiGrenze);
    const Dateiinhalt inhalt = DateiLesen(grenze, kFragendateiGrenze);
    EXPECT_TRUE(inhalt.Ok());
    EXPECT_EQ(inhalt.Bytes.size(), kFragendateiGrenze);

    if (test::UnterAsan())
        GTEST_SKIP() << "unter AddressSanitizer lässt sich der Adressraum nicht begrenzen";
    // With 32 MB more address space than at the start, nothing of them is read into memory.
    for (const QString& pfad : {gross, QStringLiteral("/dev/zero")})
        EXPECT_EQ(test::ImKindprozess([&] { return LadenMeldet(pfad); }, {.MehrAdressraumMB = 32}), LadenMeldet(pfad));
}

// Lines as the list file and the selection file are read: the first few, each cut.
TEST(Dateileser, ZeilenLesenNimmtDieErstenZeilenJedeGekuerzt)
{
    struct Fall {
        const char* name;
        QByteArray datei;
        int zeilen;
        qsizetype laenge;
        qint64 grenze;
        QByteArray erwartet;
    };
    QByteArray ueberStueck(65535, 'x');  // CR and LF fall on both sides of a read
    ueberStueck += "\r\nzwei\r\n";
    const Fall faelle[] = {
        {"Zeilenenden", "a\r\nb\rc\nd\r\n\r\ne", 9, 100, 1000, "a\r\nb\r\nc\nd\r\n\r\ne\r\n"},
        {"nur so viele Zeilen", "1\r\n2\r\n3\r\n4\r\n", 2, 100, 1000, "1\r\n2\r\n"},
        {"jede Zeile gekürzt", "abcdef\r\nghijkl\r\n", 9, 3, 1000, "abc\r\nghi\r\n"},
        {"Ctrl-Z beendet die Datei", "a\r\nb\x1a" "c\r\n", 9, 100, 1000, "a\r\nb\r\n"},
        {"nur bis zur Grenze", "abc\r\ndef\r\nghi\r\n", 9, 100, 7, "abc\r\nde\r\n"},
        {"leere Datei", "", 9, 100, 1000, ""},
        {"über die Lesestücke hinweg", ueberStueck, 9, 4, 1 << 20, "xxxx\r\nzwei\r\n"},
    };
    QTemporaryDir ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = ordner.filePath(QString::fromUtf8(f.name));
        Anlegen(pfad, f.datei);
        const Dateiinhalt inhalt = ZeilenLesen(pfad, f.zeilen, f.laenge, f.grenze);
        EXPECT_TRUE(inhalt.Ok());
        EXPECT_EQ(inhalt.Bytes, f.erwartet);
    }
    EXPECT_EQ(ZeilenLesen(QStringLiteral("/dev/zero"), 16, 100, 1000).Status, Lesestatus::KeineDatei);
    EXPECT_EQ(ZeilenLesen(ordner.filePath(QStringLiteral("fehlt")), 16, 100, 1000).Status, Lesestatus::Fehlt);
}

}  // namespace
}  // namespace quivora
