#include "shell/Bildablage.h"

#include "questions/Dateileser.h"
#include "questions/Dateispeicher.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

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

// What a file's header says of its picture; `anfang` is where the pixels start.
struct Bildkopf {
    QSize groesse;
    quint64 summe = 0;
    qsizetype anfang = 0;
    qsizetype Laenge() const { return qsizetype(groesse.width()) * groesse.height() * 4; }
};

// The header at the start of a file's bytes, when it is this program's and names a picture
// within the bounds; a file of another length than header and pixels is refused too.
std::optional<Bildkopf> KopfLesen(QByteArrayView bytes, const QByteArray& kennung, qint64 dateigroesse)
{
    QDataStream kopf(QByteArray::fromRawData(bytes.data(), bytes.size()));
    char magie[sizeof kMagie];
    QByteArray gelesen;
    qint32 breite = 0, hoehe = 0;
    Bildkopf ergebnis;
    if (kopf.readRawData(magie, sizeof magie) != int(sizeof magie) || std::memcmp(magie, kMagie, sizeof magie) != 0)
        return std::nullopt;
    kopf >> gelesen >> breite >> hoehe >> ergebnis.summe;
    if (kopf.status() != QDataStream::Ok || gelesen != kennung || breite <= 0 || hoehe <= 0
        || breite > kGroessteKante || hoehe > kGroessteKante || qint64(breite) * hoehe > kGroesstePixelzahl)
        return std::nullopt;
    ergebnis.groesse = QSize(breite, hoehe);
    ergebnis.anfang = Ausgerichtet(kopf.device()->pos());
    if (dateigroesse != ergebnis.anfang + ergebnis.Laenge())
        return std::nullopt;
    return ergebnis;
}

}  // namespace

bool Bildablage::LadenIn(const QString& name, QSize groesse, uchar* ziel) const
{
    OffeneDatei datei;
    int systemfehler = 0;
    if (datei.Oeffnen(Pfad(name), systemfehler) != Lesestatus::Gelesen
        || datei.Groesse() > kKopfraum + kGroesstePixelzahl * 4)
        return false;
    QByteArray kopfbytes(qsizetype(std::min<qint64>(datei.Groesse(), kKopfraum)), Qt::Uninitialized);
    if (!datei.LesenAb(0, kopfbytes.data(), kopfbytes.size()))
        return false;
    const std::optional<Bildkopf> kopf = KopfLesen(kopfbytes, kennung_, datei.Groesse());
    if (!kopf || kopf->groesse != groesse)
        return false;
    return datei.LesenAb(kopf->anfang, reinterpret_cast<char*>(ziel), kopf->Laenge())
           && Pruefsumme(ziel, kopf->Laenge()) == kopf->summe;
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
