#pragma once

// Runs one step of a test in a child process: as the user nobody, because root reads and
// writes in spite of every permission, or with its address space limited as by
// "ulimit -v", so that a reader that floods memory fails instead of the machine.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quivora::test {

struct Kindrechte {
    bool AlsNiemand = false;     // only takes effect when the test runs as root
    gid_t AuchInGruppe = 0;      // > 0: nobody is also a member of this group
    qint64 MehrAdressraumMB = 0;  // > 0: the address space may grow by at most this much
};

// True when the tests run under AddressSanitizer, which reserves terabytes of address
// space up front: a limit of it cannot be set there.
constexpr bool UnterAsan()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

inline qint64 AdressraumKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmSize:"))
            return zeile.mid(7).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The text the step returned, or "<Kindprozess …>" when the child did not end normally
// (killed, out of memory, or a limit that could not be set).
inline QString ImKindprozess(const std::function<QString()>& schritt, Kindrechte rechte)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return QStringLiteral("<pipe>");
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        if (rechte.AlsNiemand && ::geteuid() == 0) {
            const passwd* niemand = ::getpwnam("nobody");
            const gid_t gruppen[] = {rechte.AuchInGruppe};
            if (!niemand || ::setgroups(rechte.AuchInGruppe > 0 ? 1 : 0, gruppen) != 0 ||
                ::setgid(niemand->pw_gid) != 0 || ::setuid(niemand->pw_uid) != 0)
                ::_exit(3);
        }
        if (rechte.MehrAdressraumMB > 0) {
            const rlim_t grenze = static_cast<rlim_t>((AdressraumKB() + rechte.MehrAdressraumMB * 1024) * 1024);
            const rlimit limit{grenze, grenze};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(5);
        }
        const QByteArray text = schritt().toUtf8();
        const bool ok = ::write(rohr[1], text.constData(), static_cast<size_t>(text.size())) == text.size();
        ::_exit(ok ? 0 : 4);
    }
    ::close(rohr[1]);
    QByteArray text;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        text.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<Kindprozess %1>").arg(status);
    return QString::fromUtf8(text);
}

// Gives a file or folder to the user nobody (when the test runs as root) with the rights.
inline bool FuerNiemand(const QString& pfad, mode_t rechte)
{
    const QByteArray name = QFile::encodeName(pfad);
    if (::geteuid() == 0) {
        const passwd* niemand = ::getpwnam("nobody");
        if (!niemand || ::chown(name.constData(), niemand->pw_uid, niemand->pw_gid) != 0)
            return false;
    }
    return ::chmod(name.constData(), rechte) == 0;
}

}  // namespace quivora::test
