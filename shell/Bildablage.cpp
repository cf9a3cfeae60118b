#include "shell/Bildablage.h"

#include "questions/Dateileser.h"
#include "questions/Dateispeicher.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cstring>
#include <memory>

namespace quivora {

namespace {

constexpr char kMagie[8] = {'Q', 'V', 'B', 'I', 'L', 'D', '0', '2'};
constexpr int kGroessteKante = 16384;
// The largest picture kept: 16 million pixels (4096 x 4096, 64 MB), a full-screen frame
// at twice the pixels of a 4K screen. Larger ones are painted every time.
constexpr qint64 kGroesstePixelzahl = 4096 * 4096;
constexpr qint64 kKopfraum = 4096;  // room for the header before the pixels
constexpr const char* kEndung = ".bild";

// FNV-1a over 64-bit words in four interleaved lanes, folded at the end: the lanes'
// multiplications run side by side, so that checking a full-screen picture costs a
// fraction of reading it, and the sum still tells a damaged file from a whole one.
quint64 Pruefsumme(const uchar* daten, qsizetype laenge)
{
    constexpr quint64 kAnfang = 14695981039346656037ull;
    constexpr quint64 kFaktor = 1099511628211ull;
    quint64 bahn[4] = {kAnfang, kAnfang ^ 1, kAnfang ^ 2, kAnfang ^ 3};
    qsizetype i = 0;
    for (; i + 32 <= laenge; i += 32) {
        for (int b = 0; b < 4; ++b) {
            quint64 wort;
            std::memcpy(&wort, daten + i + 8 * b, 8);
            bahn[b] = (bahn[b] ^ wort) * kFaktor;
        }
    }
    quint64 summe = kAnfang;
    for (const quint64 b : bahn)
        summe = (summe ^ b) * kFaktor;
    for (; i < laenge; ++i)
        summe = (summe ^ daten[i]) * kFaktor;
    return summe ^ quint64(laenge);
}

const Bildablage*& Programmablage()
{
    static const Bildablage* ablage = nullptr;
    return ablage;
}

}  // namespace

Bildablage::Bildablage(QString ordner, QByteArray kennung) : ordner_(std::move(ordner)), kennung_(std::move(kennung)) {}

QString Bildablage::Pfad(const QString& name) const { return ordner_ + u'/' + name + QLatin1String(kEndung); }

namespace {

// The pixels start at a multiple of 16 bytes into the file, so that the picture can be
// shown straight from the bytes read.
constexpr qsizetype kAusrichtung = 16;

qsizetype Ausgerichtet(qsizetype n) { return (n + kAusrichtung - 1) / kAusrichtung * kAusrichtung; }

}  // namespace

QImage Bildablage::Laden(const QString& name) const
{
    // A regular file of at most the largest picture: anything else is never opened.
    auto inhalt = std::make_shared<Dateiinhalt>(DateiLesen(Pfad(name), kKopfraum + kGroesstePixelzahl * 4));
    if (!inhalt->Ok())
        return {};
    QByteArray& bytes = inhalt->Bytes;
    // The header is read from a view of the bytes, which leaves them unshared.
    QDataStream kopf(QByteArray::fromRawData(bytes.constData(), bytes.size()));
    char magie[sizeof kMagie];
    QByteArray kennung;
    qint32 breite = 0, hoehe = 0;
    quint64 summe = 0;
    if (kopf.readRawData(magie, sizeof magie) != int(sizeof magie) || std::memcmp(magie, kMagie, sizeof magie) != 0)
        return {};
    kopf >> kennung >> breite >> hoehe >> summe;
    if (kopf.status() != QDataStream::Ok || kennung != kennung_ || breite <= 0 || hoehe <= 0
        || breite > kGroessteKante || hoehe > kGroessteKante || qint64(breite) * hoehe > kGroesstePixelzahl)
        return {};
    const qsizetype anfang = Ausgerichtet(kopf.device()->pos());
    const qsizetype laenge = qsizetype(breite) * hoehe * 4;
    if (bytes.size() != anfang + laenge)
        return {};
    uchar* pixel = reinterpret_cast<uchar*>(bytes.data()) + anfang;
    if (Pruefsumme(pixel, laenge) != summe)
        return {};
    // The picture keeps the bytes read alive: no second copy of a few megabytes.
    auto* halter = new std::shared_ptr<Dateiinhalt>(std::move(inhalt));
    return QImage(
        pixel, breite, hoehe, breite * 4, QImage::Format_RGB32,
        [](void* h) { delete static_cast<std::shared_ptr<Dateiinhalt>*>(h); }, halter);
}

bool Bildablage::Ablegen(const QString& name, const QImage& bild) const
{
    if (bild.format() != QImage::Format_RGB32 || bild.isNull() || bild.bytesPerLine() != bild.width() * 4
        || qint64(bild.width()) * bild.height() > kGroesstePixelzahl || !QDir().mkpath(ordner_))
        return false;
    QByteArray inhalt;
    {
        QDataStream kopf(&inhalt, QIODevice::WriteOnly);
        kopf.writeRawData(kMagie, sizeof kMagie);
        kopf << kennung_ << qint32(bild.width()) << qint32(bild.height())
             << Pruefsumme(bild.constBits(), bild.sizeInBytes());
    }
    inhalt.append(Ausgerichtet(inhalt.size()) - inhalt.size(), '\0');
    inhalt.append(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes());
    try {
        DateiSpeichern(Pfad(name), inhalt);
    } catch (const SpeicherFehler&) {
        return false;  // the picture is simply painted again next time
    }
    Aufraeumen();
    return true;
}

void Bildablage::Aufraeumen() const
{
    const QFileInfoList dateien = QDir(ordner_).entryInfoList({QStringLiteral("*") + QLatin1String(kEndung)},
                                                            QDir::Files, QDir::Time);
    for (qsizetype i = kBehalten; i < dateien.size(); ++i)
        QFile::remove(dateien[i].filePath());
}

const Bildablage* Bildablage::Programmweit() { return Programmablage(); }

void Bildablage::ProgrammweitSetzen(std::unique_ptr<Bildablage> ablage)
{
    static std::unique_ptr<Bildablage> gehalten;
    gehalten = std::move(ablage);
    Programmablage() = gehalten.get();
}

}  // namespace quivora
