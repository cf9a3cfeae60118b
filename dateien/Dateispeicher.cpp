/*
 * Turns the errno of a failed save into what the user reads: an error number, a first line with
 * its standard text, and a second line naming the file and the cause. Scheitern ties this
 * together, taking the number from EinAusgabeNummer and the clause from Grund and throwing both as
 * a SpeicherFehler, whose constructors compose the text. The two errno tables are independent, so
 * a newly handled errno may need an entry in each.
 */
#include "dateien/Dateispeicher.h"

#include "dateien/Schreibhilfen.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace quivora {
namespace {

// Numbers of the faults that have no standard text of their own.
constexpr int kSchreibfehler = 29;
constexpr int kGesperrt = 32;
constexpr int kAllgemeinerFehler = 31;

QString ZweiteZeile(const QString& datei, const QString& grund)
{
    if (datei.isEmpty())
        return QStringLiteral("Es ist kein Dateiname angegeben.");
    if (grund.isEmpty())
        return QStringLiteral("Die Datei „%1“ wurde nicht gespeichert.").arg(datei);
    // Both values go in with one arg call, so a "%2" inside a file name is not taken for the place
    // of the reason.
    return QStringLiteral("Die Datei „%1“ wurde nicht gespeichert, weil %2.").arg(datei, grund);
}

// True for the numbers that have a standard text of their own (not "I/O-Fehler n.").
bool HatEigenenText(int nummer) { return !EinAusgabeFehlerText(nummer).startsWith(QStringLiteral("I/O-Fehler")); }

}  // namespace

namespace schreiben {

QString Grund(int systemfehler, bool imOrdner)
{
    switch (systemfehler) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        // Each clause ends with its verb and has no full stop, because ZweiteZeile sets it after
        // "weil" and closes the sentence.
        return QStringLiteral("auf dem Datenträger kein Platz mehr frei ist");
    case EFBIG:
        return QStringLiteral("die Datei für den Datenträger zu groß ist");
    case EACCES:
    case EPERM:
        return imOrdner ? QStringLiteral("der Ordner schreibgeschützt ist")
                        : QStringLiteral("die Datei schreibgeschützt ist");
#ifdef EROFS
    case EROFS:
        return QStringLiteral("der Datenträger schreibgeschützt ist");
#endif
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("es den Ordner nicht gibt");
    case EISDIR:
        return QStringLiteral("unter diesem Namen ein Ordner steht");
    case ENAMETOOLONG:
        return QStringLiteral("der Name zu lang ist");
    case EIO:
        return QStringLiteral("der Datenträger einen Schreibfehler gemeldet hat");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("zu viele Dateien geöffnet sind");
    default:
        // Empty makes ZweiteZeile drop the "weil" part: EBUSY, for example, gets number 32 but no
        // reason.
        return {};
    }
}

[[noreturn]] void Scheitern(const QString& pfad, int systemfehler, bool imOrdner, bool nichtAngelegt)
{
    // WriteError counts only when systemfehler is 0, which then gives number 29 and no reason.
    throw SpeicherFehler(EinAusgabeNummer(systemfehler, QFileDevice::WriteError), pfad, Grund(systemfehler, imOrdner), nichtAngelegt);
}

}  // namespace schreiben

using namespace schreiben;

SpeicherFehler::SpeicherFehler(int nummer, const QString& datei, const QString& grund, bool nichtAngelegt)
    : SpeicherFehler(nummer, EinAusgabeFehlerText(nummer), datei, grund, nichtAngelegt)
{
}

SpeicherFehler::SpeicherFehler(int nummer, const QString& ersteZeile, const QString& datei, const QString& grund,
                               bool nichtAngelegt)
    : EinAusgabeFehler(nummer, ersteZeile + u'\n' + ZweiteZeile(datei, grund)),
      datei_(datei),
      grund_(grund),
      nichtAngelegt_(nichtAngelegt)
{
}

SpeicherFehler SpeicherFehler::MitNummer(int nummer) const
{
    QString ersteZeile = EinAusgabeFehlerText(nummer);
    // chopped(1) removes the full stop so that the cause can follow the colon. A fault without its
    // own text adds nothing: 29 renumbered to 105 reads just "I/O-Fehler 105.", and renumbering
    // that result again cannot bring back an earlier cause.
    if (HatEigenenText(Nummer()) && !HatEigenenText(nummer))
        ersteZeile = ersteZeile.chopped(1) + QStringLiteral(": ") + EinAusgabeFehlerText(Nummer());
    return {nummer, ersteZeile, datei_, grund_, nichtAngelegt_};
}

int EinAusgabeNummer(int systemfehler, QFileDevice::FileError art)
{
    switch (systemfehler) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
#ifdef ELOOP
    case ELOOP:
#endif
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
#ifdef EROFS
    case EROFS:
#endif
        return 5;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return 101;
    case EIO:
        return kSchreibfehler;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return kGesperrt;
    case 0:
        // Only an unknown errno gets past this switch, so art never overrides a known one.
        break;
    default:
        return kAllgemeinerFehler;
    }
    switch (art) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
    case QFileDevice::RenameError:
        return 5;
    case QFileDevice::ResourceError:
        return 101;
    case QFileDevice::WriteError:
        return kSchreibfehler;
    default:
        return kAllgemeinerFehler;
    }
}

}  // namespace quivora
