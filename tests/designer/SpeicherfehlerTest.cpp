// Every writer of a file goes through DateiSpeichern; this table runs each of them into
// each way a save can fail. Whatever the caller, the old file stays byte for byte (and a
// folder, pipe or device under the name stays what it was), no temporary file is left in
// the folder, and exactly one German error box tells the user which file was not saved
// and why.

#include "DesignerUmgebung.h"

#include "game/Ereignisrand.h"
#include "hilfen/Dateigroessengrenze.h"
#include "hilfen/FakeDialoge.h"
#include "hilfen/Kindprozess.h"
#include "dateien/Dateispeicher.h"
#include "dateien/Fehler.h"
#include "winners/Bestenlistendatei.h"
#include "winners/Rangliste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quivora::test {
namespace {

const QString kGespeichert = QStringLiteral("gespeichert");

// How a save ended, with every box shown, as the event boundary shows a stopped command:
// kGespeichert, or the input/output error number and the boxes.
QString Ausgang(FakeDialoge& dialoge, const std::function<void()>& speichern)
{
    int nummer = 0;
    AmEreignisrand(dialoge, [&] {
        try {
            speichern();
        } catch (const EinAusgabeFehler& f) {
            nummer = f.Nummer();
            throw;
        }
    });
    if (dialoge.Protokoll.empty())
        return kGespeichert;
    QStringList boxen;
    for (const auto& box : dialoge.Protokoll)
        boxen << box.Art + QStringLiteral(": ") + box.Text;
    return QStringLiteral("Nummer %1, %2").arg(nummer).arg(boxen.join(QStringLiteral(" | ")));
}

struct Aufrufer {
    const char* name = "";
    // Saves the caller's own bytes to pfad: the Ausgang, followed by any fault of the
    // caller's state in memory.
    QString (*speichern)(const QString& pfad) = nullptr;
    // The number and first line under which the caller reports a file that could not
    // even be created; 0 when it passes on the save routine's own.
    int nummerNichtAngelegt = 0;
    const char* ersteZeileNichtAngelegt = "";
};

QString RoutineSpeichern(const QString& pfad)
{
    FakeDialoge dialoge;
    return Ausgang(dialoge, [&] { DateiSpeichern(pfad, QByteArray("Zeile der neuen Datei\r\n").repeated(100)); });
}

QString BestenlisteSpeichernAusgang(const QString& pfad)
{
    QStringList plaetze = BestenlistePlatzhalter();
    plaetze[0] = EintragBilden(32000, NamenAuffuellen(QStringLiteral("Anna")), QStringLiteral("Erdkunde"));
    FakeDialoge dialoge;
    return Ausgang(dialoge, [&] { BestenlisteSpeichern(pfad, plaetze); });
}

QString DesignerSpeichern(const QString& pfad)
{
    DesignerUmgebung u;
    u.Fuellen(2);
    u.bestand.Fragendatei = pfad;
    u.form.E_TitelZeile.Caption = QStringLiteral("Neu");
    const QString ausgang = Ausgang(u.dialoge, [&] { u.designer.Speichern1Click(); });
    // The title goes into the table before the file is written and stays there; only a
    // save that went through counts the changes as saved.
    QString fehler;
    if (u.bestand.Thema != QStringLiteral("Neu"))
        fehler += QStringLiteral(" (Titel nicht in die Tabelle übernommen)");
    if (u.designer.UngesicherteAenderungen() != (ausgang != kGespeichert))
        fehler += u.designer.UngesicherteAenderungen() ? QStringLiteral(" (trotz Erfolg ungesichert)")
                                                       : QStringLiteral(" (als gesichert gemerkt)");
    return ausgang + fehler;
}

const Aufrufer kAufrufer[] = {
    {.name = "Speicherroutine", .speichern = RoutineSpeichern},
    {.name = "Bestenliste", .speichern = BestenlisteSpeichernAusgang},
    // "Speichern" (and "Speichern unter", which ends in it) reports every file it
    // could not create as I/O error 105.
    {.name = "Designer",
     .speichern = DesignerSpeichern,
     .nummerNichtAngelegt = 105,
     .ersteZeileNichtAngelegt = "I/O-Fehler 105: "},
};

// What stands under the file's name before the save.
enum class Vorher {
    AlteDatei,
    KeineDatei,
    Ordner,
    Pipe,
    OrdnerFehlt,  // the name lies in a folder that does not exist
    KeinName,     // the name is empty
    Geraet,       // the name is /dev/full
};

struct Art {
    const char* name = "";
    Vorher vorher = Vorher::AlteDatei;
    mode_t dateirechte = 0644;  // of the old file
    mode_t ordnerrechte = 0755;
    // Folder and a read-only old file are also immutable (chattr +i), which binds even
    // root and fails with EPERM where the permission bits give EACCES.
    bool unveraenderlich = false;
    // > 0: no file may grow beyond this many bytes, the stand-in for a full disk.
    rlim_t grenze = 0;
    // A small file system of its own, filled up to its last byte; the same save is
    // tried again once the room is freed.
    bool echterDatentraeger = false;

    // 0: the file is saved.
    int nummer = 0;
    const char* ersteZeile = "";
    const char* grund = "";  // the reason in the second line
    // The fault came before any file was created.
    bool nichtAngelegt = false;
};

constexpr const char* kKapazitaet = "Kapazität der Diskette/Festplatte erschöpft.";
constexpr const char* kVerweigert = "Dateizugriff verweigert.";
constexpr const char* kUngueltig = "Ungültiger Dateiname.";
constexpr const char* kZuGross = "die Datei für den Datenträger zu groß ist";
constexpr const char* kDateiGeschuetzt = "die Datei schreibgeschützt ist";
constexpr const char* kKeineGewoehnliche = "unter diesem Namen keine gewöhnliche Datei steht";

const Art kArten[] = {
    {.name = "SchreibgeschuetzterOrdnerBeschreibbareDatei", .ordnerrechte = 0555},
    {.name = "SchreibgeschuetzterOrdnerUndDatei",
     .dateirechte = 0444,
     .ordnerrechte = 0555,
     .nummer = 5,
     .ersteZeile = kVerweigert,
     .grund = kDateiGeschuetzt,
     .nichtAngelegt = true},
    {.name = "SchreibgeschuetzterOrdnerOhneDatei",
     .vorher = Vorher::KeineDatei,
     .ordnerrechte = 0555,
     .nummer = 5,
     .ersteZeile = kVerweigert,
     .grund = "der Ordner schreibgeschützt ist",
     .nichtAngelegt = true},
    {.name = "UnveraenderlicherOrdnerBeschreibbareDatei", .ordnerrechte = 0555, .unveraenderlich = true},
    {.name = "UnveraenderlicherOrdnerUndDatei",
     .dateirechte = 0444,
     .ordnerrechte = 0555,
     .unveraenderlich = true,
     .nummer = 5,
     .ersteZeile = kVerweigert,
     .grund = kDateiGeschuetzt,
     .nichtAngelegt = true},
    {.name = "SchreibgeschuetzteDatei",
     .dateirechte = 0444,
     .nummer = 5,
     .ersteZeile = kVerweigert,
     .grund = kDateiGeschuetzt,
     .nichtAngelegt = true},
    {.name = "VollerDatentraeger", .grenze = 100, .nummer = 101, .ersteZeile = kKapazitaet, .grund = kZuGross},
    {.name = "VollerDatentraegerOhneAlteDatei",
     .vorher = Vorher::KeineDatei,
     .grenze = 100,
     .nummer = 101,
     .ersteZeile = kKapazitaet,
     .grund = kZuGross},
    // Written in place, the file runs full half way and gets its old bytes back.
    {.name = "VollerDatentraegerSchreibgeschuetzterOrdner",
     .ordnerrechte = 0555,
     .grenze = 100,
     .nummer = 101,
     .ersteZeile = kKapazitaet,
     .grund = kZuGross},
    {.name = "EchtVollerDatentraeger",
     .echterDatentraeger = true,
     .nummer = 101,
     .ersteZeile = kKapazitaet,
     .grund = "auf dem Datenträger kein Platz mehr frei ist"},
    {.name = "OrdnerFehlt",
     .vorher = Vorher::OrdnerFehlt,
     .nummer = 3,
     .ersteZeile = kUngueltig,
     .grund = "es den Ordner nicht gibt",
     .nichtAngelegt = true},
    {.name = "OrdnerUnterDemNamen",
     .vorher = Vorher::Ordner,
     .nummer = 5,
     .ersteZeile = kVerweigert,
     .grund = "unter diesem Namen ein Ordner steht",
     .nichtAngelegt = true},
    {.name = "PipeUnterDemNamen",
     .vorher = Vorher::Pipe,
     .nummer = 5,
     .ersteZeile = kVerweigert,
     .grund = kKeineGewoehnliche,
     .nichtAngelegt = true},
    {.name = "GeraetUnterDemNamen",
     .vorher = Vorher::Geraet,
     .nummer = 5,
     .ersteZeile = kVerweigert,
     .grund = kKeineGewoehnliche,
     .nichtAngelegt = true},
    {.name = "KeinDateiname", .vorher = Vorher::KeinName, .nummer = 3, .ersteZeile = kUngueltig, .nichtAngelegt = true},
};

void PrintTo(const Aufrufer& a, std::ostream* os) { *os << a.name; }
void PrintTo(const Art& a, std::ostream* os) { *os << a.name; }

const QByteArray kAlt = "alte Datei\r\n";  // shorter than every full-disk stand-in

QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<nicht lesbar>");
}

QStringList Eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// File type and permission bits, 0 when nothing is there.
mode_t Modus(const QString& pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode : 0;
}

// The bytes a caller writes when nothing goes wrong.
QByteArray GespeicherteBytes(const Aufrufer& aufrufer)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("datei.txt"));
    EXPECT_EQ(aufrufer.speichern(pfad).toStdString(), kGespeichert.toStdString());
    return Lesen(pfad);
}

class Speicherfehler : public ::testing::TestWithParam<std::tuple<Aufrufer, Art>> {
protected:
    void TearDown() override
    {
        Freigeben();
        if (eingehaengt)
            ::umount2(QFile::encodeName(ordner.path()).constData(), MNT_DETACH);
    }

    // Mounts a file system of 64 KB on the folder; only root may.
    bool Einhaengen()
    {
        eingehaengt = ::geteuid() == 0 &&
                      ::mount("quivora-test", QFile::encodeName(ordner.path()).constData(), "tmpfs", 0, "size=64k") == 0;
        return eingehaengt;
    }

    // Sets the immutable attribute; false where the user or the file system cannot.
    bool Unveraenderlich(const QString& pfad)
    {
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
        int vorher = 0;
        if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &vorher) != 0) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        gesperrt.emplace_back(fd, vorher);
        int neu = vorher | FS_IMMUTABLE_FL;
        return ::ioctl(fd, FS_IOC_SETFLAGS, &neu) == 0;
    }

    // Takes the immutable attributes off again.
    void Freigeben()
    {
        for (auto& [fd, vorher] : gesperrt) {
            ::ioctl(fd, FS_IOC_SETFLAGS, &vorher);
            ::close(fd);
        }
        gesperrt.clear();
    }

    QTemporaryDir ordner;
    bool eingehaengt = false;
    std::vector<std::pair<int, int>> gesperrt;  // descriptor and former attributes
};

TEST_P(Speicherfehler, AlteDateiBleibtKeinRestUndEineMeldungMitDemNamen)
{
    const Aufrufer& aufrufer = std::get<0>(GetParam());
    const Art& art = std::get<1>(GetParam());
    const QByteArray neu = GespeicherteBytes(aufrufer);
    ASSERT_GT(neu.size(), 100) << "the full-disk stand-in must cut the file short";
    if (art.echterDatentraeger && !Einhaengen())
        GTEST_SKIP() << "ein tmpfs lässt sich hier nicht einhängen (nur als root)";

    QString pfad = ordner.filePath(QStringLiteral("datei.txt"));
    switch (art.vorher) {
    case Vorher::AlteDatei: {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(kAlt), kAlt.size());
        datei.close();
        ASSERT_TRUE(FuerNiemand(pfad, art.dateirechte));
        break;
    }
    case Vorher::KeineDatei:
        break;
    case Vorher::Ordner:
        ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("datei.txt")));
        ASSERT_TRUE(FuerNiemand(pfad, 0755));
        break;
    case Vorher::Pipe:
        ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
        ASSERT_TRUE(FuerNiemand(pfad, 0644));
        break;
    case Vorher::OrdnerFehlt:
        pfad = ordner.filePath(QStringLiteral("fehlt/datei.txt"));
        break;
    case Vorher::KeinName:
        pfad.clear();
        break;
    case Vorher::Geraet:
        pfad = QStringLiteral("/dev/full");
        break;
    }
    if (art.echterDatentraeger) {
        QFile fueller(ordner.filePath(QStringLiteral("fueller")));
        ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (fueller.write(block) == block.size()) {
        }
    }
    ASSERT_TRUE(FuerNiemand(ordner.path(), art.ordnerrechte));
    if (art.unveraenderlich &&
        (!Unveraenderlich(ordner.path()) || ((art.dateirechte & 0200) == 0 && !Unveraenderlich(pfad))))
        GTEST_SKIP() << "das Attribut „unveränderlich“ lässt sich hier nicht setzen (nur als root)";
    const mode_t modusVorher = Modus(pfad);
    QStringList eintraegeNachher = Eintraege(ordner.path());
    eintraegeNachher.removeOne(QStringLiteral("fueller"));

    // As a user whom write protection binds (root it does not), and in the folder, so
    // that even a relative name would leave its traces there; a save that waits for a
    // reader of the pipe is ended by the alarm.
    const QString ausgang = ImKindprozess(
        [&] {
            ::alarm(60);
            if (::chdir(QFile::encodeName(ordner.path()).constData()) != 0)
                return QStringLiteral("<chdir>");
            if (art.grenze > 0) {
                const Dateigroessengrenze grenze(art.grenze);
                return grenze.Gesetzt() ? aufrufer.speichern(pfad) : QStringLiteral("<keine Dateigrößengrenze>");
            }
            QString text = aufrufer.speichern(pfad);
            if (art.echterDatentraeger) {
                QFile::remove(QStringLiteral("fueller"));
                text += QStringLiteral("; mit Platz ") + aufrufer.speichern(pfad);
            }
            return text;
        },
        {.AlsNiemand = true});
    Freigeben();
    ::chmod(QFile::encodeName(ordner.path()).constData(), 0755);

    QString erwartet = kGespeichert;
    if (art.nummer != 0) {
        const bool eigeneNummer = art.nichtAngelegt && aufrufer.nummerNichtAngelegt != 0;
        const QString zweiteZeile = pfad.isEmpty()
                                        ? QStringLiteral("Es ist kein Dateiname angegeben.")
                                        : QStringLiteral("Die Datei „%1“ wurde nicht gespeichert, weil %2.")
                                              .arg(pfad, QString::fromUtf8(art.grund));
        // Under its own number a caller still names the cause in the standard words.
        const QString ersteZeile = eigeneNummer ? QString::fromUtf8(aufrufer.ersteZeileNichtAngelegt) +
                                                      QString::fromUtf8(art.ersteZeile)
                                                : QString::fromUtf8(art.ersteZeile);
        erwartet = QStringLiteral("Nummer %1, Fehler: %2\n%3")
                       .arg(eigeneNummer ? aufrufer.nummerNichtAngelegt : art.nummer)
                       .arg(ersteZeile, zweiteZeile);
    }
    if (art.echterDatentraeger)
        erwartet += QStringLiteral("; mit Platz ") + kGespeichert;
    EXPECT_EQ(ausgang.toStdString(), erwartet.toStdString());

    if (art.nummer == 0 || art.echterDatentraeger) {
        EXPECT_EQ(Lesen(pfad), neu);
    } else if (art.vorher == Vorher::AlteDatei) {
        EXPECT_EQ(Lesen(pfad), kAlt);
    }
    // The old file keeps its permissions; a folder, pipe or device stays what it was.
    EXPECT_EQ(Modus(pfad), modusVorher);
    EXPECT_EQ(Eintraege(ordner.path()), eintraegeNachher);
}

INSTANTIATE_TEST_SUITE_P(JederAufrufer, Speicherfehler,
                         ::testing::Combine(::testing::ValuesIn(kAufrufer), ::testing::ValuesIn(kArten)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace quivora::test
