// The store of painted pictures: what is stored reads back exactly, a file that is not
// whole or not this program's is never shown, only the newest pictures are kept, and the
// game screen painted from the store is the one painted afresh.
#include "Spielfenster.h"

#include "shell/Bildablage.h"
#include "shell/NachErstemBild.h"

#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace quivora::test {
namespace {

QImage Probebild(QSize groesse, QColor farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    QPainter p(&bild);
    p.setPen(Qt::yellow);
    p.drawLine(0, 0, groesse.width() - 1, groesse.height() - 1);
    return bild;
}

// The picture stored under that name at that size, or a null image.
QImage Gespeichert(const Bildablage& ablage, const QString& name, QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    return ablage.LadenIn(name, groesse, bild.bits()) ? bild : QImage();
}

TEST(BildablageTest, EinAbgelegtesBildKommtGleichZurueck)
{
    QTemporaryDir ordner;
    const Bildablage ablage(ordner.filePath(QStringLiteral("neu/bilder")), "1");
    const QImage bild = Probebild({37, 11}, Qt::darkBlue);  // an odd width: rows without padding
    EXPECT_TRUE(Gespeichert(ablage, QStringLiteral("a"), bild.size()).isNull()) << "nothing stored yet";
    ASSERT_TRUE(ablage.Ablegen(QStringLiteral("a"), bild)) << "the folder is created when needed";
    EXPECT_EQ(Gespeichert(ablage, QStringLiteral("a"), bild.size()), bild);
    EXPECT_TRUE(Gespeichert(ablage, QStringLiteral("a"), {11, 37}).isNull()) << "only at the stored size";
    EXPECT_TRUE(Gespeichert(ablage, QStringLiteral("fehlt"), bild.size()).isNull());
    EXPECT_FALSE(ablage.Ablegen(QStringLiteral("b"), bild.convertToFormat(QImage::Format_ARGB32)))
        << "only the format the game paints in";
}

TEST(BildablageTest, EineBeschaedigteOderFremdeDateiWirdNichtGezeigt)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("a.bild"));
    const Bildablage ablage(ordner.path(), "Programm 1");
    const QImage bild = Probebild({20, 10}, Qt::darkBlue);
    ASSERT_TRUE(ablage.Ablegen(QStringLiteral("a"), bild));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray heil = f.readAll();
    f.close();

    const QByteArray kopf = heil.left(heil.size() - 20 * 10 * 4);
    const struct {
        const char* fall;
        std::function<QByteArray()> inhalt;
    } faelle[] = {
        {"leer", [] { return QByteArray(); }},
        {"abgeschnitten", [&] { return heil.left(heil.size() - 1); }},
        {"zu lang", [&] { return heil + 'x'; }},
        {"ein Pixel verfälscht", [&] { QByteArray b = heil; b[b.size() - 7] = char(b[b.size() - 7] ^ 0x10); return b; }},
        {"fremde Kennung", [&] {
             const Bildablage fremd(ordner.path(), "Programm 2");
             fremd.Ablegen(QStringLiteral("a"), bild);
             QFile g(pfad);
             g.open(QIODevice::ReadOnly);
             return g.readAll();
         }},
        {"nur der Kopf", [&] { return kopf; }},
        {"andere Datei", [] { return QByteArray("P6\n20 10\n255\n") + QByteArray(600, '\0'); }},
    };
    for (const auto& fall : faelle) {
        const QByteArray inhalt = fall.inhalt();
        QFile schreiben(pfad);
        ASSERT_TRUE(schreiben.open(QIODevice::WriteOnly | QIODevice::Truncate));
        schreiben.write(inhalt);
        schreiben.close();
        EXPECT_TRUE(Gespeichert(ablage, QStringLiteral("a"), bild.size()).isNull()) << fall.fall;
    }

    // A pipe under the name is never opened, so the start cannot hang on it.
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    EXPECT_TRUE(Gespeichert(ablage, QStringLiteral("a"), bild.size()).isNull());
}

TEST(BildablageTest, NurDieNeuestenBilderBleiben)
{
    QTemporaryDir ordner;
    const Bildablage ablage(ordner.path(), "1");
    const int anzahl = Bildablage::kBehalten + 2;
    for (int i = 0; i < anzahl; ++i) {
        ASSERT_TRUE(ablage.Ablegen(QString::number(i), Probebild({8, 8}, Qt::red)));
        // Distinct dates, so that "newest" is well defined.
        QFile datei(ordner.filePath(QString::number(i) + QStringLiteral(".bild")));
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(QDateTime::currentDateTime().addSecs(i - anzahl), QFileDevice::FileModificationTime));
    }
    QStringList erwartet;
    for (int i = anzahl - Bildablage::kBehalten; i < anzahl; ++i)
        erwartet << QString::number(i) + QStringLiteral(".bild");
    ASSERT_TRUE(ablage.Ablegen(QString::number(anzahl - 1), Probebild({8, 8}, Qt::red)));  // tidies up
    QStringList da = QDir(ordner.path()).entryList(QDir::Files, QDir::Name);
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(da, erwartet);
}

// The game screen with the program's store: painted and stored on the first showing,
// read back afterwards, and the same to the pixel either way.
class SpielflaecheMitAblageTest : public SpielfensterTest {
protected:
    void TearDown() override { Bildablage::ProgrammweitSetzen(nullptr); }

    QImage Boden(QSize groesse)
    {
        Flaeche().setFixedSize(groesse);
        return Bild();
    }
};

TEST_F(SpielflaecheMitAblageTest, DerGelieseneBodenIstDerGemalte)
{
    const QSize groesse(1000, 700);  // a size the test window has not painted yet
    const QImage ohne = Boden(groesse);

    QTemporaryDir ordner;
    Bildablage::ProgrammweitSetzen(std::make_unique<Bildablage>(ordner.path(), "1"));
    Flaeche().setFixedSize(Spielflaeche::kModellgroesse);
    Bild();
    const QImage gemalt = Boden(groesse);
    const QStringList dateien = QDir(ordner.path()).entryList(QDir::Files);
    ASSERT_FALSE(dateien.isEmpty()) << "the painted ground is stored";
    EXPECT_EQ(gemalt, ohne);

    // Read back: a stored ground of another colour shows that the file is what is drawn.
    QString name;
    for (const QString& d : dateien)
        if (d.startsWith(QStringLiteral("grund-1000x700-")))
            name = d.chopped(5);
    ASSERT_FALSE(name.isEmpty()) << dateien.join(u' ').toStdString();
    const QImage gespeichert = Gespeichert(Bildablage(ordner.path(), "1"), name, groesse);
    ASSERT_FALSE(gespeichert.isNull());
    QImage rot = gespeichert;
    rot.fill(Qt::red);
    ASSERT_TRUE(Bildablage(ordner.path(), "1").Ablegen(name, rot));
    Flaeche().setFixedSize(Spielflaeche::kModellgroesse);
    Bild();
    const QImage gelesen = Boden(groesse);
    EXPECT_EQ(gelesen.pixel(2, 2), QColor(Qt::red).rgb()) << "the black margin comes from the stored picture";

    // And the stored picture, put back, gives the painted screen exactly.
    ASSERT_TRUE(Bildablage(ordner.path(), "1").Ablegen(name, gespeichert));
    Flaeche().setFixedSize(Spielflaeche::kModellgroesse);
    Bild();
    EXPECT_EQ(Boden(groesse), ohne);
}

// With the program's store, the ground of the first frame is laid into the window before
// that frame: painted there on a first start (and stored), read from the store on a later
// one, painted again when the stored one is damaged. Each of these first frames, and a
// later frame, is the one of a start without a store, to the pixel. A stored ground of
// another colour shows that the file is what the frame shows.
TEST_F(SpielflaecheMitAblageTest, DerErsteRahmenAusDemFensterspeicherIstDerGemalte)
{
    // A start of its own: its first frame as the window's backing store holds it, and a
    // later frame of its game screen.
    QImage spaeter;
    const auto erstesBild = [this, &spaeter] {
        Programm programm(QStringList{QStringLiteral("/D") + datei_}, &dialoge_);
        Form1Fenster& fenster = programm.Spielfenster();
        QImage bild;
        new NachErstemBild(
            fenster, [&] { bild = static_cast<QImage*>(fenster.backingStore()->paintDevice())->copy(); }, &fenster);
        programm.Starten();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bild.isNull(); }, 5000));
        fenster.Zeichnen();
        spaeter = fenster.Flaeche().grab().toImage();
        return bild;
    };
    const QImage ohne = erstesBild();
    const QImage ohneSpaeter = spaeter;

    QTemporaryDir ablageordner;
    Bildablage::ProgrammweitSetzen(std::make_unique<Bildablage>(ablageordner.path(), "1"));
    EXPECT_EQ(erstesBild(), ohne) << "painted into the window";
    EXPECT_EQ(spaeter, ohneSpaeter);
    const QStringList dateien = QDir(ablageordner.path()).entryList(QDir::Files);
    ASSERT_EQ(dateien.size(), 1) << "the painted ground is stored";
    const QString pfad = ablageordner.filePath(dateien.front());
    const QString name = dateien.front().chopped(5);

    EXPECT_EQ(erstesBild(), ohne) << "laid from the store";
    EXPECT_EQ(spaeter, ohneSpaeter) << "and the later frames have their ground as well";

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    QByteArray beschaedigt = datei.readAll();
    beschaedigt[beschaedigt.size() / 2] = char(beschaedigt[beschaedigt.size() / 2] ^ 0x40);
    ASSERT_TRUE(datei.seek(0));
    datei.write(beschaedigt);
    datei.close();
    EXPECT_EQ(erstesBild(), ohne) << "a damaged stored ground is painted anew";

    const QImage gespeichert = Gespeichert(Bildablage(ablageordner.path(), "1"), name, Flaeche().size());
    ASSERT_FALSE(gespeichert.isNull()) << "and stored anew";
    QImage rot = gespeichert;
    rot.fill(Qt::red);
    ASSERT_TRUE(Bildablage(ablageordner.path(), "1").Ablegen(name, rot));
    const QImage gelesen = erstesBild();
    const QPoint imFenster = Flaeche().mapTo(&Fenster(), QPoint(2, 2));
    EXPECT_EQ(gelesen.pixel(imFenster), QColor(Qt::red).rgb());
}

}  // namespace
}  // namespace quivora::test
