/*
 * Gets pictures of the screen from outside the program's own painting and tests them by counting
 * pixels. BildschirmZeigt repeats Bildschirmfoto until the caller's condition holds or time runs
 * out; the conditions usually rest on Pixelzahl. A failed screenshot is a null image, which counts
 * as an unmet condition and is tried again.
 */
#include "Bildschirm.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

namespace quivora::test {

QImage Bildschirmfoto(QString* fehler)
{
    const auto scheitern = [fehler](const QString& grund) {
        if (fehler)
            *fehler = grund;
        return QImage();
    };
    const QString plattform = QGuiApplication::platformName();
    if (plattform == u"xcb")
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (plattform != u"wayland")
        return scheitern(QStringLiteral("keine Bildschirmfotos auf ") + plattform);

    // weston-screenshooter writes wayland-screenshot-<time>.png into its working folder.
    QTemporaryDir ordner;
    QProcess fotograf;
    // The new, empty folder ensures that a PNG found there later comes from this run.
    fotograf.setWorkingDirectory(ordner.path());
    fotograf.setProcessChannelMode(QProcess::MergedChannels);
    fotograf.start(QStringLiteral("weston-screenshooter"), {});
    // The event loop keeps running: the program's windows go on answering the compositor.
    if (!QTest::qWaitFor([&] { return fotograf.state() == QProcess::NotRunning; }, 10000)) {
        fotograf.kill();
        fotograf.waitForFinished();
        return scheitern(QStringLiteral("weston-screenshooter endet nicht"));
    }
    if (fotograf.exitStatus() != QProcess::NormalExit || fotograf.exitCode() != 0)
        return scheitern(QStringLiteral("weston-screenshooter: ") + QString::fromLocal8Bit(fotograf.readAll()));
    const QStringList bilder = QDir(ordner.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (bilder.size() != 1)
        return scheitern(QStringLiteral("weston-screenshooter hat kein Bild geschrieben"));
    return QImage(ordner.filePath(bilder.first()));
}

int Pixelzahl(const QImage& bild, QRgb farbe)
{
    // A fixed 32-bit format lets each row be read as QRgb values; the mask below drops the top
    // byte, so farbe must be given without alpha.
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    int zahl = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            zahl += (zeile[x] & 0xffffff) == farbe;
    }
    return zahl;
}

bool BildschirmZeigt(const QString& name, const std::function<bool(const QImage&)>& bedingung)
{
    const QDeadlineTimer frist(15000);
    QImage bild;
    QString fehler;
    bool erfuellt = false;
    // The deadline is checked only after an attempt, so the condition is tested at least once if a
    // picture can be had, and a slow last screenshot can run past the 15 s.
    do {
        QTest::qWait(50);  // the windows draw and the display server shows it
        bild = Bildschirmfoto(&fehler);
        erfuellt = !bild.isNull() && bedingung(bild);
    } while (!erfuellt && !frist.hasExpired());
    // An earlier failure followed by a good picture stays silent; the reason is printed only if
    // the last attempt failed.
    if (bild.isNull())
        std::cerr << "kein Bildschirmfoto: " << fehler.toStdString() << '\n';
    const QString ausgabe = qEnvironmentVariable("QUIVORA_FAHRT_AUSGABE");
    // Saved whether or not the condition was met, so a failed check leaves its picture to look at.
    if (!bild.isNull() && !ausgabe.isEmpty())
        bild.save(QDir(ausgabe).filePath(name + QStringLiteral(".png")));
    return erfuellt;
}

}  // namespace quivora::test
