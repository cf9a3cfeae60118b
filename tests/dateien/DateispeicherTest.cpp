#include "hilfen/Dateiinhalt.h"
#include "hilfen/Kindprozess.h"
#include "dateien/Dateileser.h"
#include "dateien/Dateispeicher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quivora {
namespace {

using test::Anlegen;
using test::Eintraege;
using test::Lesen;

mode_t Rechte(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Bytes of a question file of the given size, lines of CR LF.
QByteArray Inhalt(qsizetype groesse, char zeichen)
{
    QByteArray bytes(groesse, zeichen);
    for (qsizetype i = 40; i + 1 < groesse; i += 41) {
        bytes[i] = '\r';
        bytes[i + 1] = '\n';
    }
    return bytes;
}

// A writer that writes normally up to grenze bytes in all and then fails with fehler;
// with grenze -1 only the sync fails.
Schreibweg ScheiterndAb(qint64 grenze, int fehler)
{
    auto geschrieben = std::make_shared<qint64>(0);
    Schreibweg weg = SystemSchreibweg();
    const auto schreiben = weg.Schreiben;
    weg.Schreiben = [=](int fd, const char* daten, qint64 laenge) -> qint64 {
        if (grenze >= 0 && *geschrieben >= grenze) {
            errno = fehler;
            return -1;
        }
        const qint64 n = schreiben(fd, daten, grenze >= 0 ? std::min(laenge, grenze - *geschrieben) : laenge);
        *geschrieben += std::max<qint64>(n, 0);
        return n;
    };
    if (grenze < 0)
        weg.Synchronisieren = [=](int) {
            errno = fehler;
            return -1;
        };
    return weg;
}

// The text of the fault a save throws, or "" when it succeeds.
QString Speichern(const QString& pfad, QByteArrayView inhalt, const Schreibweg& weg = SystemSchreibweg())
{
    try {
        DateiSpeichern(pfad, inhalt, weg);
    } catch (const EinAusgabeFehler& f) {
        return f.Text();
    }
    return {};
}

TEST(Dateispeicher, ErsetztDieDateiGanzUndBehaeltIhreRechte)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
    Anlegen(pfad, Inhalt(16244, 'a'));
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);
    const QByteArray neu = Inhalt(2471, 'b');
    EXPECT_EQ(Speichern(pfad, neu), QString());
    EXPECT_EQ(Lesen(pfad), neu);
    EXPECT_EQ(Rechte(pfad), 0640u);

    // A new file gets the usual rights; a link stays a link and its file is replaced.
    const mode_t maske = ::umask(022);
    const QString zweite = ordner.filePath(QStringLiteral("neu.txt"));
    EXPECT_EQ(Speichern(zweite, "x"), QString());
    ::umask(maske);
    EXPECT_EQ(Rechte(zweite), 0644u);
    const QString link = ordner.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(pfad, link));
    EXPECT_EQ(Speichern(link, "durch den Link"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Lesen(pfad), QByteArray("durch den Link"));
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"fragen.txt", "link.txt", "neu.txt"}));
}

// Writes failing at a chosen byte or at the sync, which only a replaced Schreibweg can
// bring about; the failures that every caller meets through the file system (write
// protection, full disk, names that cannot be written) are in SpeicherfehlerTest.cpp
// of the designer's tests, for each caller.
TEST(Dateispeicher, JederFehlerBeimSchreibenLaesstDieAlteDateiByteFuerByte)
{
    const QByteArray alt = Inhalt(2471, 'a');
    const QByteArray neu = Inhalt(16244, 'b');
    struct Fall {
        qint64 grenze;  // -1: the sync fails
        int fehler;
        const char* ersteZeile;
        const char* grund;
    };
    const Fall faelle[] = {
        {0, ENOSPC, "Kapazität der Diskette/Festplatte erschöpft.", "kein Platz mehr frei"},
        {1, ENOSPC, "Kapazität der Diskette/Festplatte erschöpft.", "kein Platz mehr frei"},
        {16243, EIO, "I/O-Fehler 29.", "Schreibfehler"},
        {-1, ENOSPC, "Kapazität der Diskette/Festplatte erschöpft.", "kein Platz mehr frei"},
        {-1, EIO, "I/O-Fehler 29.", "Schreibfehler"},
    };
    // Through a new file beside the old one or where there is none, and in place of the
    // old file in a write-protected folder (run as a user whom the protection binds).
    struct Lage {
        const char* name;
        bool altVorhanden;
        mode_t ordnerrechte;
    };
    const Lage lagen[] = {{"neben der alten Datei", true, 0755},
                          {"ohne alte Datei", false, 0755},
                          {"an Ort im schreibgeschützten Ordner", true, 0555}};
    for (const auto& [lage, altVorhanden, ordnerrechte] : lagen) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << lage << ", " << f.grenze << " " << f.fehler);
            QTemporaryDir ordner;
            const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
            if (altVorhanden) {
                Anlegen(pfad, alt);
                ASSERT_TRUE(test::FuerNiemand(pfad, 0640));
            }
            ASSERT_TRUE(test::FuerNiemand(ordner.path(), ordnerrechte));
            const QString text = test::ImKindprozess(
                [&] { return Speichern(pfad, neu, ScheiterndAb(f.grenze, f.fehler)); }, {.AlsNiemand = true});
            ::chmod(QFile::encodeName(ordner.path()).constData(), 0755);
            const QStringList zeilen = text.split(u'\n');
            ASSERT_EQ(zeilen.size(), 2) << text.toStdString();
            EXPECT_EQ(zeilen[0], QString::fromUtf8(f.ersteZeile));
            EXPECT_TRUE(zeilen[1].contains(pfad)) << zeilen[1].toStdString();
            EXPECT_TRUE(zeilen[1].contains(QString::fromUtf8(f.grund))) << zeilen[1].toStdString();
            EXPECT_EQ(Eintraege(ordner.path()), altVorhanden ? QStringList{"fragen.txt"} : QStringList{});
            if (altVorhanden) {
                EXPECT_EQ(Lesen(pfad), alt);
                EXPECT_EQ(Rechte(pfad), 0640u);
            }
        }
    }
}

TEST(Dateispeicher, AbgebrochenAnGewaehltenStellenBleibtDieAlteDatei)
{
    const QByteArray alt = Inhalt(2471, 'a');
    const QByteArray neu = Inhalt(16244, 'b');
    // Killed before the first byte, in the middle, after the last byte and while syncing.
    for (const qint64 stelle : {qint64(0), qint64(8192), qint64(16244), qint64(-1)}) {
        SCOPED_TRACE(stelle);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
        Anlegen(pfad, alt);
        Schreibweg weg = SystemSchreibweg();
        auto geschrieben = std::make_shared<qint64>(0);
        const auto schreiben = weg.Schreiben;
        weg.Schreiben = [=](int fd, const char* daten, qint64 laenge) -> qint64 {
            if (stelle >= 0 && *geschrieben + laenge >= stelle) {
                schreiben(fd, daten, stelle - *geschrieben);
                ::raise(SIGKILL);
            }
            const qint64 n = schreiben(fd, daten, laenge);
            *geschrieben += n;
            return n;
        };
        if (stelle < 0)
            weg.Synchronisieren = [](int) { return ::raise(SIGKILL); };
        const pid_t kind = ::fork();
        if (kind == 0) {
            DateiSpeichern(pfad, neu, weg);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(Lesen(pfad), alt);
    }
}

// A writer that is killed at a chosen point: after `bytes` bytes written in all, at its
// `syncs`-th sync (counting from 1), or right after a write of `nachLaenge` bytes has
// gone through. -1 leaves that kind alone.
Schreibweg AbgebrochenBei(qint64 bytes, int syncs, qint64 nachLaenge = -1)
{
    Schreibweg weg = SystemSchreibweg();
    auto geschrieben = std::make_shared<qint64>(0);
    auto synchronisiert = std::make_shared<int>(0);
    const auto schreiben = weg.Schreiben;
    const auto synchronisieren = weg.Synchronisieren;
    weg.Schreiben = [=](int fd, const char* daten, qint64 laenge) -> qint64 {
        if (bytes >= 0 && *geschrieben + laenge >= bytes) {
            schreiben(fd, daten, bytes - *geschrieben);
            ::raise(SIGKILL);
        }
        const qint64 n = schreiben(fd, daten, laenge);
        *geschrieben += n;
        if (n == nachLaenge)
            ::raise(SIGKILL);
        return n;
    };
    weg.Synchronisieren = [=](int fd) {
        if (++*synchronisiert == syncs)
            ::raise(SIGKILL);
        return synchronisieren(fd);
    };
    return weg;
}

// The hidden files ".fragen.txt.XXXXXX" in the folder and in the folder for temporary files.
// A temporary folder of the test's own for the copies that a save into a write-protected
// folder keeps there: tests running at the same time share the system's, so a copy
// another test holds for a moment would look like a left-over of this one.
class EigenerTempOrdner {
public:
    EigenerTempOrdner() : alt_(qgetenv("TMPDIR"))
    {
        ::chmod(QFile::encodeName(ordner_.path()).constData(), 01777);  // the saver runs as another user
        qputenv("TMPDIR", QFile::encodeName(ordner_.path()));
    }
    ~EigenerTempOrdner()
    {
        if (alt_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", alt_);
    }

private:
    QByteArray alt_;
    QTemporaryDir ordner_;
};

QStringList Reste(const QString& ordner)
{
    QStringList reste;
    for (const QString& ort : {ordner, QDir::tempPath()})
        for (const QString& name : Eintraege(ort))
            if (name.startsWith(QStringLiteral(".fragen.txt.")))
                reste << name;
    return reste;
}

// Written in place (the folder allows no new file), a save killed at any point leaves a
// file that reads as the old one or the new one, never a mixture, and no copy behind
// once it has been read.
TEST(Dateispeicher, AnOrtAbgebrochenLiestSichAlsAlteOderNeueDatei)
{
    const EigenerTempOrdner temp;
    const QByteArray alt = Inhalt(30000, 'a');
    const QByteArray neu = Inhalt(16244, 'b');
    struct Fall {
        const char* name;
        qint64 bytes;
        int syncs;
        qint64 nachLaenge;
    };
    const Fall faelle[] = {
        {"beim Kopieren der alten Datei", 1000, -1, -1},
        {"beim Sichern der Kopie", -1, 1, -1},
        {"beim Überschreiben", 40000, -1, -1},
        {"nach dem letzten Byte, vor dem Kürzen", -1, -1, 16244},
        {"beim Sichern der neuen Datei", -1, 3, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
        Anlegen(pfad, alt);
        ASSERT_TRUE(test::FuerNiemand(pfad, 0640));
        ASSERT_TRUE(test::FuerNiemand(ordner.path(), 0555));
        const QString ausgang = test::ImKindprozess(
            [&] { return QStringLiteral("nicht abgebrochen: ") + Speichern(pfad, neu, AbgebrochenBei(f.bytes, f.syncs, f.nachLaenge)); },
            {.AlsNiemand = true});
        EXPECT_TRUE(ausgang.startsWith(QStringLiteral("<Kindprozess"))) << ausgang.toStdString();
        // The next reader, as the same user, finds the old file or the new one.
        const QString gelesen = test::ImKindprozess(
            [&] {
                const QByteArray bytes = DateiLesen(pfad, 1 << 20).Bytes;
                return bytes == alt ? QStringLiteral("alt") : bytes == neu ? QStringLiteral("neu") : QStringLiteral("gemischt");
            },
            {.AlsNiemand = true});
        EXPECT_TRUE(gelesen == QStringLiteral("alt") || gelesen == QStringLiteral("neu")) << gelesen.toStdString();
        EXPECT_EQ(Reste(ordner.path()), QStringList());
        ::chmod(QFile::encodeName(ordner.path()).constData(), 0755);
    }
}

// However large the old file, an in-place save does not take it into memory.
TEST(Dateispeicher, AnOrtHaeltDieAlteDateiNichtImSpeicher)
{
    const EigenerTempOrdner temp;
    if (test::UnterAsan())
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_TRUE(datei.resize(96 * 1024 * 1024));
    }
    ASSERT_TRUE(test::FuerNiemand(pfad, 0640));
    ASSERT_TRUE(test::FuerNiemand(ordner.path(), 0555));
    const QString text = test::ImKindprozess([&] { return Speichern(pfad, "kurz\r\n"); },
                                             {.AlsNiemand = true, .MehrAdressraumMB = 32});
    ::chmod(QFile::encodeName(ordner.path()).constData(), 0755);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(Lesen(pfad), QByteArray("kurz\r\n"));
    EXPECT_EQ(Reste(ordner.path()), QStringList());
}

// Files shared between colleagues keep owner, group, rights and every name they have.
TEST(Dateispeicher, GeteilteDateiBehaeltBesitzerGruppeUndLinks)
{
    const EigenerTempOrdner temp;
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand files to other users";
    constexpr uid_t kKollege = 54321;
    constexpr gid_t kGruppe = 54322;
    struct Fall {
        const char* name;
        mode_t ordnerrechte;
        uid_t ordnerbesitzer;
        gid_t ordnergruppe;
        mode_t dateirechte;
        bool inGruppe;  // the saver belongs to the file's group
        bool zweiterName;
    };
    const Fall faelle[] = {
        {"Gruppenordner, Datei des Kollegen", 02775, kKollege, kGruppe, 0664, true, false},
        {"Gruppenordner, eigene Datei der Gruppe", 02775, kKollege, kGruppe, 0664, true, false},
        {"Ordner mit Sticky-Bit, Datei des Kollegen", 01777, 0, 0, 0666, false, false},
        {"Datei mit zweitem Namen", 0777, 0, 0, 0666, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
        const QString zweiter = ordner.filePath(QStringLiteral("auch-fragen.txt"));
        Anlegen(pfad, "alt\r\n");
        const bool eigene = std::string(f.name).find("eigene") != std::string::npos;
        const passwd* niemand = ::getpwnam("nobody");
        ASSERT_NE(niemand, nullptr);
        const uid_t besitzer = eigene ? niemand->pw_uid : kKollege;
        const gid_t gruppe = f.inGruppe ? kGruppe : kKollege;
        ASSERT_EQ(::chown(QFile::encodeName(pfad).constData(), besitzer, gruppe), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), f.dateirechte), 0);
        if (f.zweiterName) {
            ASSERT_EQ(::link(QFile::encodeName(pfad).constData(), QFile::encodeName(zweiter).constData()), 0);
        }
        ASSERT_EQ(::chown(QFile::encodeName(ordner.path()).constData(), f.ordnerbesitzer, f.ordnergruppe), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), f.ordnerrechte), 0);

        const QString text = test::ImKindprozess([&] { return Speichern(pfad, "neu\r\n"); },
                                                 {.AlsNiemand = true, .AuchInGruppe = f.inGruppe ? kGruppe : 0});
        EXPECT_EQ(text, QString());
        EXPECT_EQ(Lesen(pfad), QByteArray("neu\r\n"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, besitzer);
        EXPECT_EQ(st.st_gid, gruppe);
        EXPECT_EQ(st.st_mode & 07777, f.dateirechte);
        if (f.zweiterName) {
            EXPECT_EQ(Lesen(zweiter), QByteArray("neu\r\n"));
        }
        EXPECT_EQ(Reste(ordner.path()), QStringList());
    }
}

// A save removes the temporary files of its name that an earlier, killed save left, but
// not those another save still holds, nor another user's.
TEST(Dateispeicher, EntferntVerwaisteTemporaereDateienDesNamens)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
    Anlegen(pfad, "alt\r\n");
    const QString verwaist = ordner.filePath(QStringLiteral(".fragen.txt.a1B2c3"));
    const QString gehalten = ordner.filePath(QStringLiteral(".fragen.txt.d4E5f6"));
    const QString fremd = ordner.filePath(QStringLiteral(".fragen.txt.g7H8i9"));
    const QString andererName = ordner.filePath(QStringLiteral(".andere.txt.j0K1l2"));
    for (const QString& name : {verwaist, gehalten, fremd, andererName})
        Anlegen(name, "halb geschrieben");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(fremd).constData(), 54321, 54321), 0);
    }
    const int halter = ::open(QFile::encodeName(gehalten).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(halter, 0);
    ASSERT_EQ(::flock(halter, LOCK_EX), 0);

    EXPECT_EQ(Speichern(pfad, "neu\r\n"), QString());
    ::close(halter);
    QStringList erwartet{QStringLiteral(".andere.txt.j0K1l2"), QStringLiteral(".fragen.txt.d4E5f6"),
                         QStringLiteral("fragen.txt")};
    if (::geteuid() == 0)
        erwartet.insert(2, QStringLiteral(".fragen.txt.g7H8i9"));
    EXPECT_EQ(Eintraege(ordner.path()), erwartet);
    EXPECT_EQ(Lesen(pfad), QByteArray("neu\r\n"));
}

TEST(Dateispeicher, FehlernummerAusSystemfehlerOderGeraetefehler)
{
    struct Fall {
        int systemfehler;
        QFileDevice::FileError art;
        int nummer;
    };
    const Fall faelle[] = {
        {ENOENT, QFileDevice::OpenError, 3},       {ENOTDIR, QFileDevice::OpenError, 3},
        {ENAMETOOLONG, QFileDevice::OpenError, 3}, {EMFILE, QFileDevice::OpenError, 4},
        {ENFILE, QFileDevice::OpenError, 4},       {EACCES, QFileDevice::OpenError, 5},
        {EROFS, QFileDevice::OpenError, 5},        {EISDIR, QFileDevice::RenameError, 5},
        {ENOSPC, QFileDevice::WriteError, 101},    {EFBIG, QFileDevice::WriteError, 101},
        {EDQUOT, QFileDevice::ResourceError, 101}, {EIO, QFileDevice::WriteError, 29},
        {0, QFileDevice::OpenError, 5},            {0, QFileDevice::ResourceError, 101},
        {0, QFileDevice::WriteError, 29},          {0, QFileDevice::UnspecifiedError, 31},
        {EXDEV, QFileDevice::RenameError, 31},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(EinAusgabeNummer(f.systemfehler, f.art), f.nummer) << f.systemfehler << " " << f.art;
}

}  // namespace
}  // namespace quivora
