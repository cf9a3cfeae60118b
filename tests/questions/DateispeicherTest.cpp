/*
 * Checks that saving a file either replaces it completely or leaves the old bytes as they were,
 * with a message that names the reason. Faults are injected through a Schreibweg, whose write and
 * sync functions the tests swap for ones that fail or kill the process at a chosen byte. Real
 * conditions are set up as well: a full tmpfs, write-protected folders and a child process without
 * root rights. After most saves the tests compare the content and also the folder listing, so that
 * a leftover temporary file shows up.
 */
#include "questions/Dateispeicher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quivora {
namespace {

QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    // The marker tells a missing file from an empty one.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

void Anlegen(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(datei.write(bytes), bytes.size());
}

QStringList Eintraege(const QString& ordner)
{
    // Hidden and system entries are listed too, so a temporary file with a leading dot would be
    // seen. The list comes sorted by name, which the expected lists rely on.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

mode_t Rechte(const QString& pfad)
{
    struct stat st {};
    // Follows links and keeps the permission bits with setuid, setgid and sticky; 0 stands for a
    // file that cannot be examined.
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Bytes of a question file of the given size, lines of CR LF.
QByteArray Inhalt(qsizetype groesse, char zeichen)
{
    QByteArray bytes(groesse, zeichen);
    // Puts CR at 40 and LF at 41, then at 81 and 82, and so on. The bound i + 1 < groesse keeps a
    // pair from being cut at the end.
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
    // The count lives behind a shared_ptr because the lambda captures by value and may be copied;
    // the copies have to go on with the same total.
    auto geschrieben = std::make_shared<qint64>(0);
    Schreibweg weg = SystemSchreibweg();
    const auto schreiben = weg.Schreiben;
    weg.Schreiben = [=](int fd, const char* daten, qint64 laenge) -> qint64 {
        // Set in errno and answered with -1, as the system call would do it, so the code being
        // tested takes its normal error path.
        if (grenze >= 0 && *geschrieben >= grenze) {
            errno = fehler;
            return -1;
        }
        // Cuts the request so that exactly grenze bytes are written. With grenze 8192 and a
        // request of 16244 bytes the first call reports 8192, a short write, and the next call for
        // the rest fails.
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
    // Only EinAusgabeFehler becomes text; another exception goes on and fails the test.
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
    // The old file is the longer one, 16244 against 2471 bytes, so a tail left over from it would
    // show.
    Anlegen(pfad, Inhalt(16244, 'a'));
    // 0640 differs from the 0644 a new file gets here, so rights that were reset rather than kept
    // would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);
    const QByteArray neu = Inhalt(2471, 'b');
    EXPECT_EQ(Speichern(pfad, neu), QString());
    EXPECT_EQ(Lesen(pfad), neu);
    EXPECT_EQ(Rechte(pfad), 0640u);

    // A new file gets the usual rights; a link stays a link and its file is replaced.
    const mode_t maske = ::umask(022);
    // The usual rights depend on the umask of the whole process, so it is fixed for this save and
    // put back afterwards: 0666 without 022 gives 0644.
    const QString zweite = ordner.filePath(QStringLiteral("neu.txt"));
    EXPECT_EQ(Speichern(zweite, "x"), QString());
    ::umask(maske);
    EXPECT_EQ(Rechte(zweite), 0644u);
    const QString link = ordner.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(pfad, link));
    EXPECT_EQ(Speichern(link, "durch den Link"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Lesen(pfad), QByteArray("durch den Link"));
    // Just the three names: no save left a temporary file behind.
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"fragen.txt", "link.txt", "neu.txt"}));
}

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
    // The limits lie before the first byte, after one byte, in the middle and one byte short of
    // the 16244 in neu. The two with -1 write everything and fail only at the sync, which has to
    // count as a failed save too.
    const Fall faelle[] = {
        {0, ENOSPC, "Kapazität der Diskette/Festplatte erschöpft.", "kein Platz mehr frei"},
        {1, ENOSPC, "Kapazität der Diskette/Festplatte erschöpft.", "kein Platz mehr frei"},
        {8192, EFBIG, "Kapazität der Diskette/Festplatte erschöpft.", "zu groß"},
        {16243, EIO, "I/O-Fehler 29.", "Schreibfehler"},
        {-1, ENOSPC, "Kapazität der Diskette/Festplatte erschöpft.", "kein Platz mehr frei"},
        {-1, EIO, "I/O-Fehler 29.", "Schreibfehler"},
    };
    // Without an old file a failed save must not leave a partial new one either, so the folder is
    // then expected to be empty.
    for (const bool altVorhanden : {true, false}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.grenze << " " << f.fehler << " alt " << altVorhanden);
            QTemporaryDir ordner;
            const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
            if (altVorhanden)
                Anlegen(pfad, alt);
            // The message has two lines: the general fault first, then the path with the reason.
            const QStringList zeilen = Speichern(pfad, neu, ScheiterndAb(f.grenze, f.fehler)).split(u'\n');
            ASSERT_EQ(zeilen.size(), 2);
            EXPECT_EQ(zeilen[0], QString::fromUtf8(f.ersteZeile));
            EXPECT_TRUE(zeilen[1].contains(pfad)) << zeilen[1].toStdString();
            EXPECT_TRUE(zeilen[1].contains(QString::fromUtf8(f.grund))) << zeilen[1].toStdString();
            EXPECT_EQ(Eintraege(ordner.path()), altVorhanden ? QStringList{"fragen.txt"} : QStringList{});
            if (altVorhanden) {
                EXPECT_EQ(Lesen(pfad), alt);
            }
        }
    }
}

TEST(Dateispeicher, NichtAnlegbareZieleMeldenDenGrund)
{
    QTemporaryDir ordner;
    QDir(ordner.path()).mkdir(QStringLiteral("ordner"));
    // An empty name, a missing parent folder, a folder at the target, and a device that exists but
    // is no regular file.
    const std::tuple<QString, QString, const char*> faelle[] = {
        {QString(), QStringLiteral("Ungültiger Dateiname."), "kein Dateiname"},
        {ordner.filePath(QStringLiteral("fehlt/datei.txt")), QStringLiteral("Ungültiger Dateiname."), "Ordner nicht gibt"},
        {ordner.filePath(QStringLiteral("ordner")), QStringLiteral("Dateizugriff verweigert."), "ein Ordner steht"},
        {QStringLiteral("/dev/full"), QStringLiteral("Dateizugriff verweigert."), "keine gewöhnliche Datei"},
    };
    for (const auto& [pfad, ersteZeile, grund] : faelle) {
        const QString text = Speichern(pfad, "x");
        EXPECT_TRUE(text.startsWith(ersteZeile + u'\n')) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(grund))) << text.toStdString();
    }
    EXPECT_EQ(Eintraege(ordner.path()), QStringList{"ordner"});
    // The device is still a device: a save that renamed a new file over it, which root could do,
    // would have put a regular file there.
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
}

// A small file system of its own, mounted while the test runs; only root may mount.
class KleinerDatentraeger : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, but TearDown still runs; eingehaengt
        // tells it whether there is something to unmount.
        if (::geteuid() != 0)
            GTEST_SKIP() << "nur root darf ein tmpfs einhängen";
        // Mounted over the temporary folder itself, so paths built from ordner lead into the small
        // file system.
        if (::mount("quivora-test", QFile::encodeName(ordner.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << std::strerror(errno);
        eingehaengt = true;
    }
    void TearDown() override
    {
        // Runs before the fixture is destroyed, so ordner can then remove its empty folder.
        // MNT_DETACH lets the unmount succeed even if a file there is still open.
        if (eingehaengt)
            ::umount2(QFile::encodeName(ordner.path()).constData(), MNT_DETACH);
    }
    // Fills the file system up to its last byte with a file of its own.
    void Fuellen()
    {
        QFile fueller(ordner.filePath(QStringLiteral("fueller")));
        // Unbuffered, so that write() itself reports the full disk; a buffer would accept the
        // block and hide it. The loop ends at the first short or failed write.
        ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (fueller.write(block) == block.size()) {
        }
    }
    QTemporaryDir ordner;
    bool eingehaengt = false;
};

TEST_F(KleinerDatentraeger, VollerDatentraegerLaesstDieAlteDateiGanzUndMeldetEs)
{
    const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
    const QByteArray alt = Inhalt(2471, 'a');
    // The old file has to exist before the space is used up.
    Anlegen(pfad, alt);
    Fuellen();
    const QString text = Speichern(pfad, Inhalt(16244, 'b'));
    EXPECT_EQ(text.section(u'\n', 0, 0), QStringLiteral("Kapazität der Diskette/Festplatte erschöpft."));
    EXPECT_TRUE(text.section(u'\n', 1).contains(pfad));
    EXPECT_EQ(Lesen(pfad), alt);
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"fragen.txt", "fueller"}));

    // With room again the same save goes through.
    QFile::remove(ordner.filePath(QStringLiteral("fueller")));
    // Old and new content together need under 19 KB of the 64, so both fit side by side while the
    // save runs.
    EXPECT_EQ(Speichern(pfad, Inhalt(16244, 'b')), QString());
    EXPECT_EQ(Lesen(pfad), Inhalt(16244, 'b'));
}

// Runs schritt in a child process, as the user nobody when the test runs as root (root
// writes in spite of every write protection), and returns the text schritt returned.
QString AlsGewoehnlicherBenutzer(const std::function<QString()>& schritt)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return QStringLiteral("<pipe>");
    // The child leaves through _exit, never by returning: otherwise it would run on through the
    // remaining tests and destroy the parent's QTemporaryDir, deleting the folder under test.
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        if (::geteuid() == 0) {
            const passwd* niemand = ::getpwnam("nobody");
            // The group goes first, because after setuid the process no longer has the right to
            // change it. If a step fails the child ends with 3 rather than running schritt as
            // root.
            if (!niemand || ::setgid(niemand->pw_gid) != 0 || ::setuid(niemand->pw_uid) != 0)
                ::_exit(3);
        }
        const QByteArray text = schritt().toUtf8();
        const bool ok = ::write(rohr[1], text.constData(), static_cast<size_t>(text.size())) == text.size();
        ::_exit(ok ? 0 : 4);
    }
    ::close(rohr[1]);
    // Reads until end of file, which comes only because the parent has closed its own writing end.
    // Reading before waitpid keeps a child with a long text from blocking on a full pipe.
    QByteArray text;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        text.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    // A crash or a failed step in the child becomes a text of its own, which cannot be mistaken
    // for the empty string of a successful save.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<Kindprozess %1>").arg(status);
    return QString::fromUtf8(text);
}

// Gives the folder and file to the user the child runs as.
void Uebergeben(const QString& pfad, mode_t rechte)
{
    const QByteArray name = QFile::encodeName(pfad);
    // Without root the files already belong to the user running the test, and setting the rights
    // is enough.
    if (::geteuid() == 0) {
        const passwd* niemand = ::getpwnam("nobody");
        ASSERT_NE(niemand, nullptr);
        ASSERT_EQ(::chown(name.constData(), niemand->pw_uid, niemand->pw_gid), 0);
    }
    ASSERT_EQ(::chmod(name.constData(), rechte), 0);
}

TEST(Dateispeicher, SchreibgeschuetzterOrdnerMitBeschreibbarerDateiSpeichertAnOrt)
{
    const QByteArray alt = Inhalt(2471, 'a');
    const QByteArray neu = Inhalt(16244, 'b');
    struct Fall {
        const char* name;
        bool dateiDa;
        mode_t dateirechte;
        qint64 scheitertAb;  // -2: the writer does not fail
        const char* ergebnis;  // "" saved, else the first line of the fault
        const char* grund;
    };
    // The folder is always 0555, so the user cannot create or rename a file there; the only way to
    // save is to write into the existing file. The two failing cases therefore ask for more than
    // an aborted write: the old content has to be back afterwards.
    const Fall faelle[] = {
        {"beschreibbare Datei", true, 0640, -2, "", ""},
        {"Fehler mitten im Schreiben", true, 0640, 8192, "Kapazität der Diskette/Festplatte erschöpft.", "kein Platz"},
        {"Fehler beim Sync", true, 0640, -1, "Kapazität der Diskette/Festplatte erschöpft.", "kein Platz"},
        {"schreibgeschützte Datei", true, 0440, -2, "Dateizugriff verweigert.", "der Ordner schreibgeschützt ist"},
        {"keine Datei", false, 0, -2, "Dateizugriff verweigert.", "der Ordner schreibgeschützt ist"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
        if (f.dateiDa) {
            Anlegen(pfad, alt);
            Uebergeben(pfad, f.dateirechte);
        }
        // Only after the file has been created, since without root nothing could be added to the
        // folder any more.
        Uebergeben(ordner.path(), 0555);
        const QString text = AlsGewoehnlicherBenutzer([&] {
            return Speichern(pfad, neu, f.scheitertAb == -2 ? SystemSchreibweg() : ScheiterndAb(f.scheitertAb, ENOSPC));
        });
        ::chmod(QFile::encodeName(ordner.path()).constData(), 0755);
        EXPECT_EQ(text.section(u'\n', 0, 0), QString::fromUtf8(f.ergebnis));
        // For a successful save grund is empty, and contains() is true for an empty string.
        EXPECT_TRUE(text.section(u'\n', 1).contains(QString::fromUtf8(f.grund))) << text.toStdString();
        // No file stays no file; a reported fault means the old bytes, and an empty ergebnis the
        // new ones.
        EXPECT_EQ(Lesen(pfad), !f.dateiDa ? QByteArray("<fehlt>") : *f.ergebnis ? alt : neu);
        if (f.dateiDa) {
            EXPECT_EQ(Rechte(pfad), f.dateirechte);
        }
        EXPECT_EQ(Eintraege(ordner.path()), f.dateiDa ? QStringList{"fragen.txt"} : QStringList{});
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
            // Writes just the bytes still missing up to stelle and then kills the process. For
            // 8192 and a first request of 16244 bytes, 8192 are written; for 0 none are; for 16244
            // all are, but the sync has not run. SIGKILL cannot be caught, so no cleanup code gets
            // a chance.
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
        // Shows that the chosen point was reached; a save that ran through would end with _exit(0)
        // instead.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Only the content is compared, not the folder listing: a killed process cannot remove a
        // temporary file it had begun.
        EXPECT_EQ(Lesen(pfad), alt);
    }
}

}  // namespace
}  // namespace quivora
