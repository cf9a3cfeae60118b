/*
 * Turns the raw bytes of one message into a Nachricht, or into nothing if a check fails.
 * NachrichtLesen goes from general to specific: size, JSON syntax, the three keys both shapes
 * share, then the keys of the shape named by typ. Only the form of room code and token is checked
 * here; whether the room matches and the question is open is left to Abstimmung.
 */
#include "abstimmung/Nachricht.h"

#include "abstimmung/Raumcode.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace quivora {

namespace {

bool GeraetForm(const QString& text)
{
    if (text.size() < kGeraetMin || text.size() > kGeraetMax)
        return false;
    // ASCII ranges are spelled out, so letters such as ä and digits of other scripts are refused.
    for (QChar z : text) {
        const char16_t c = z.unicode();
        const bool erlaubt = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                             c == u'-' || c == u'_';
        if (!erlaubt)
            return false;
    }
    return true;
}

}  // namespace

bool RaumcodeForm(const QString& text)
{
    if (text.size() != kRaumcodeLaenge)
        return false;
    // The comparison is case-sensitive, so a code in lower case does not pass.
    const QLatin1StringView zeichen(kRaumcodeZeichen);
    for (QChar z : text)
        if (!zeichen.contains(z))
            return false;
    return true;
}

std::optional<Nachricht> NachrichtLesen(QByteArrayView bytes)
{
    if (bytes.size() > kNachrichtMax)
        return std::nullopt;
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(bytes.toByteArray(), &fehler);
    if (fehler.error != QJsonParseError::NoError || !dokument.isObject())
        return std::nullopt;
    const QJsonObject objekt = dokument.object();

    const QJsonValue typ = objekt.value(QLatin1String("typ"));
    const QJsonValue raum = objekt.value(QLatin1String("raum"));
    const QJsonValue geraet = objekt.value(QLatin1String("geraet"));
    if (!typ.isString() || !raum.isString() || !geraet.isString())
        return std::nullopt;
    Nachricht nachricht;
    nachricht.raum = raum.toString();
    nachricht.geraet = geraet.toString();
    if (!RaumcodeForm(nachricht.raum) || !GeraetForm(nachricht.geraet))
        return std::nullopt;

    if (typ.toString() == QLatin1String("hallo")) {
        // The three shared keys were found above, so a size of 3 means there is no further key.
        if (objekt.size() != 3)
            return std::nullopt;
        nachricht.art = Nachrichtart::Hallo;
        return nachricht;
    }
    if (typ.toString() != QLatin1String("stimme") || objekt.size() != 5)
        return std::nullopt;
    const QJsonValue frage = objekt.value(QLatin1String("frage"));
    const QJsonValue antwort = objekt.value(QLatin1String("antwort"));
    if (!frage.isDouble() || !antwort.isString())
        return std::nullopt;
    // JSON numbers are doubles: only whole numbers from 1 to 2^31 - 1 are question numbers.
    const double zahl = frage.toDouble();
    // 3.5 fails because its floor is 3; what passes converts to qint64 below without loss.
    if (!(zahl >= 1 && zahl <= 2147483647.0) || std::floor(zahl) != zahl)
        return std::nullopt;
    const QString buchstabe = antwort.toString();
    if (buchstabe.size() != 1 || buchstabe[0] < QLatin1Char('A') || buchstabe[0] > QLatin1Char('D'))
        return std::nullopt;
    nachricht.art = Nachrichtart::Stimme;
    nachricht.frage = static_cast<qint64>(zahl);
    // The distance from A is the index: C gives 2.
    nachricht.antwort = buchstabe[0].unicode() - u'A';
    return nachricht;
}

}  // namespace quivora
