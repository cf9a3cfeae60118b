#include "dateien/Dateileser.h"

#include "dateien/Dateispeicher.h"
#include "dateien/Fehler.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quivora {
namespace {

constexpr qsizetype kStueck = 64 * 1024;

}  // namespace

Dateiinhalt DateiLesen(const QString& pfad, qint64 grenze)
{
    Dateiinhalt inhalt;
    OffeneDatei leser;
    inhalt.Status = leser.Oeffnen(pfad, inhalt.Systemfehler);
    if (!inhalt.Ok())
        return inhalt;
    if (leser.Groesse() > grenze) {
        inhalt.Status = Lesestatus::ZuGross;
        return inhalt;
    }
    // The size is only a hint (a file may grow while it is read): the bound holds for
    // what is actually read. One piece more than the size leaves room for the last read,
    // which finds the end, so that a file of the size it had is never copied.
    inhalt.Bytes.reserve(static_cast<qsizetype>(leser.Groesse()) + kStueck);
    for (;;) {
        const qint64 platz = std::min<qint64>(kStueck, grenze + 1 - inhalt.Bytes.size());
        const qsizetype alt = inhalt.Bytes.size();
        inhalt.Bytes.resize(alt + static_cast<qsizetype>(platz));
        const qint64 n = leser.Lesen(inhalt.Bytes.data() + alt, platz);
        inhalt.Bytes.resize(alt + static_cast<qsizetype>(std::max<qint64>(n, 0)));
        if (n < 0) {
            inhalt.Systemfehler = errno;
            inhalt.Status = Lesestatus::Unlesbar;
            inhalt.Bytes.clear();
            return inhalt;
        }
        if (inhalt.Bytes.size() > grenze) {
            inhalt.Status = Lesestatus::ZuGross;
            inhalt.Bytes = QByteArray();
            return inhalt;
        }
        if (n == 0)
            return inhalt;
    }
}

Dateiinhalt ZeilenLesen(const QString& pfad, int zeilen, qsizetype zeilenlaenge, qint64 grenze, Zeilenenden enden)
{
    Dateiinhalt inhalt;
    OffeneDatei leser;
    inhalt.Status = leser.Oeffnen(pfad, inhalt.Systemfehler);
    if (!inhalt.Ok() || zeilen <= 0)
        return inhalt;

    QByteArray puffer(kStueck, Qt::Uninitialized);
    int fertig = 0;            // complete lines so far
    qsizetype inZeile = 0;     // bytes of the current line kept so far
    bool zeileBegonnen = false;
    bool gekuerzt = false;     // the current line lost bytes
    bool nachCr = false;       // the last byte was the CR that ended a line
    const auto zeileBeenden = [&] {
        inhalt.Bytes += "\r\n";
        ++fertig;
        inhalt.GekuerzteZeilen += gekuerzt ? 1 : 0;
        inZeile = 0;
        zeileBegonnen = false;
        gekuerzt = false;
    };
    // After the lines taken, reading goes on only to see whether any text follows.
    for (qint64 gelesen = 0; !inhalt.WeitererText && gelesen < grenze;) {
        const qint64 n = leser.Lesen(puffer.data(), std::min<qint64>(kStueck, grenze - gelesen));
        if (n < 0) {
            inhalt.Systemfehler = errno;
            inhalt.Status = Lesestatus::Unlesbar;
            inhalt.Bytes.clear();
            return inhalt;
        }
        if (n == 0)
            break;
        gelesen += n;
        for (qint64 i = 0; i < n; ++i) {
            const char b = puffer[static_cast<qsizetype>(i)];
            if (b == '\n' && nachCr) {
                nachCr = false;
                continue;
            }
            nachCr = false;
            if (b == 26) {
                gelesen = grenze;  // the end of the file
                break;
            }
            if (fertig >= zeilen) {
                if (b != '\r' && b != '\n') {
                    inhalt.WeitererText = true;
                    break;
                }
                continue;
            }
            if (b == '\r' || (b == '\n' && enden.LfAuchAllein)) {
                zeileBeenden();
                nachCr = b == '\r';
                continue;
            }
            zeileBegonnen = true;
            if (inZeile < zeilenlaenge) {
                inhalt.Bytes += b;
                ++inZeile;
                continue;
            }
            // The line is full: skip to its end at memchr's speed.
            gekuerzt = true;
            const char* anfang = puffer.constData() + i;
            const char* ende = puffer.constData() + n;
            const char* bis = ende;
            for (const char zeichen : {'\r', char(26), enden.LfAuchAllein ? '\n' : '\r'}) {
                const void* fund = std::memchr(anfang, zeichen, static_cast<size_t>(bis - anfang));
                if (fund)
                    bis = static_cast<const char*>(fund);
            }
            i = (bis - puffer.constData()) - 1;
        }
    }
    // A last line without CR is a line too.
    if (zeileBegonnen && fertig < zeilen)
        zeileBeenden();
    return inhalt;
}

QString LesefehlerGrund(const Dateiinhalt& inhalt)
{
    switch (inhalt.Status) {
    case Lesestatus::KeineDatei:
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern ein Ordner, ein Gerät "
                              "oder eine Pipe.");
    case Lesestatus::Unlesbar:
        return inhalt.Systemfehler == EACCES || inhalt.Systemfehler == EPERM
                   ? QStringLiteral("Die Datei ist vorhanden, darf aber nicht gelesen werden (fehlende Leserechte).")
                   : QStringLiteral("Die Datei ist vorhanden, lässt sich aber nicht lesen.");
    case Lesestatus::ZuGross:
        return QStringLiteral("Die Datei ist zu groß.");
    case Lesestatus::Gelesen:
    case Lesestatus::Fehlt:
        break;
    }
    return {};
}

}  // namespace quivora

namespace quivora {

QString Lesefehlertext(const Dateiinhalt& inhalt)
{
    int nummer = 0;
    switch (inhalt.Status) {
    case Lesestatus::Gelesen:
        return {};
    case Lesestatus::Fehlt:
        nummer = inhalt.Systemfehler == ENOENT || inhalt.Systemfehler == 0 ? 2
                                                                           : EinAusgabeNummer(inhalt.Systemfehler, QFileDevice::OpenError);
        break;
    case Lesestatus::KeineDatei:
        nummer = 5;
        break;
    case Lesestatus::Unlesbar:
        nummer = EinAusgabeNummer(inhalt.Systemfehler, QFileDevice::ReadError);
        break;
    case Lesestatus::ZuGross:
        nummer = 101;
        break;
    }
    const QString grund = LesefehlerGrund(inhalt);
    return grund.isEmpty() ? EinAusgabeFehlerText(nummer) : EinAusgabeFehlerText(nummer) + u' ' + grund;
}

}  // namespace quivora
