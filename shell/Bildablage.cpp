#include "shell/Bildablage.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace quivora {

namespace {

constexpr char kMagie[8] = {'Q', 'V', 'B', 'I', 'L', 'D', '0', '1'};
constexpr int kGroessteKante = 16384;
constexpr const char* kEndung = ".bild";

// FNV-1a over 64-bit words: cheap next to reading the pixels, and enough to tell a
// damaged file from a whole one.
quint64 Pruefsumme(const uchar* daten, qsizetype laenge)
{
    quint64 summe = 14695981039346656037ull;
    qsizetype i = 0;
    for (; i + 8 <= laenge; i += 8) {
        quint64 wort;
        std::memcpy(&wort, daten + i, 8);
        summe = (summe ^ wort) * 1099511628211ull;
    }
    for (; i < laenge; ++i)
        summe = (summe ^ daten[i]) * 1099511628211ull;
    return summe;
}

const Bildablage*& Programmablage()
{
    static const Bildablage* ablage = nullptr;
    return ablage;
}

}  // namespace

Bildablage::Bildablage(QString ordner, QByteArray kennung) : ordner_(std::move(ordner)), kennung_(std::move(kennung)) {}

QString Bildablage::Pfad(const QString& name) const { return ordner_ + u'/' + name + QLatin1String(kEndung); }

QImage Bildablage::Laden(const QString& name) const
{
    QFile datei(Pfad(name));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QDataStream kopf(&datei);
    char magie[sizeof kMagie];
    QByteArray kennung;
    qint32 breite = 0, hoehe = 0;
    quint64 summe = 0;
    if (kopf.readRawData(magie, sizeof magie) != int(sizeof magie) || std::memcmp(magie, kMagie, sizeof magie) != 0)
        return {};
    kopf >> kennung >> breite >> hoehe >> summe;
    if (kopf.status() != QDataStream::Ok || kennung != kennung_ || breite <= 0 || hoehe <= 0
        || breite > kGroessteKante || hoehe > kGroessteKante)
        return {};
    const qsizetype laenge = qsizetype(breite) * hoehe * 4;
    if (datei.size() - datei.pos() != laenge)
        return {};
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    if (bild.isNull() || bild.sizeInBytes() != laenge || datei.read(reinterpret_cast<char*>(bild.bits()), laenge) != laenge
        || Pruefsumme(bild.constBits(), laenge) != summe)
        return {};
    return bild;
}

bool Bildablage::Ablegen(const QString& name, const QImage& bild) const
{
    if (bild.format() != QImage::Format_RGB32 || bild.isNull() || bild.bytesPerLine() != bild.width() * 4
        || !QDir().mkpath(ordner_))
        return false;
    QSaveFile datei(Pfad(name));
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    QDataStream kopf(&datei);
    kopf.writeRawData(kMagie, sizeof kMagie);
    kopf << kennung_ << qint32(bild.width()) << qint32(bild.height()) << Pruefsumme(bild.constBits(), bild.sizeInBytes());
    kopf.writeRawData(reinterpret_cast<const char*>(bild.constBits()), int(bild.sizeInBytes()));
    if (kopf.status() != QDataStream::Ok || !datei.commit())
        return false;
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
