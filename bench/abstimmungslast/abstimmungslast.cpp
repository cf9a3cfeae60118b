// Load on the class vote, over loopback only:
//   abstimmungslast [--fragen N] [--streuung MS] [GRÖSSE ...]     (default: 40 300)
// For each class size a game process of its own plays N questions (default 10, at most
// 14) by keys in the real game window (offscreen) while that many pupils, in a further
// process, vote on every question. Reported per size: vote to count and to screen
// (median, p99), how late the reveal animation's ticks come, CPU and peak memory of both
// processes. Bounded: at most 1000 pupils, 30 s per question.
#include "Schueler.h"
#include "Spielseite.h"

#include "shell/start/Anwendung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kHoechstensSchueler = 1000;
constexpr int kHoechstensFragen = 14;  // the fifteenth right answer ends the game
constexpr int kFrageFristSekunden = 30;

int Zahl(const char* text, int von, int bis)
{
    return std::clamp(QByteArray(text).toInt(), von, bis);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace quivora::bench;
    // abstimmungslast --schueler <ws-address> <count> <spread ms> <time limit s>
    if (argc == 6 && std::strcmp(argv[1], "--schueler") == 0) {
        QCoreApplication anwendung(argc, argv);
        return SchuelerAusfuehren(QUrl(QString::fromLocal8Bit(argv[2])), Zahl(argv[3], 1, kHoechstensSchueler),
                                  Zahl(argv[4], 0, 60000), Zahl(argv[5], 1, 3600));
    }
    // abstimmungslast --klasse <count> <questions> <spread ms>
    if (argc == 5 && std::strcmp(argv[1], "--klasse") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // No real configuration folder or winners list is touched.
        QStandardPaths::setTestModeEnabled(true);
        if (qEnvironmentVariableIsEmpty("QUIVORA_ASSETS"))
            qputenv("QUIVORA_ASSETS", QUIVORA_BENCH_ASSETS);
        QApplication anwendung(argc, argv);
        quivora::AnwendungEinrichten();
        return KlasseMessen(Zahl(argv[2], 1, kHoechstensSchueler), Zahl(argv[3], 1, kHoechstensFragen),
                            Zahl(argv[4], 0, 60000), kFrageFristSekunden);
    }

    QCoreApplication anwendung(argc, argv);
    int fragen = 10;
    int streuung = 0;
    QList<int> groessen;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--fragen" && i + 1 < argc)
            fragen = Zahl(argv[++i], 1, kHoechstensFragen);
        else if (a == "--streuung" && i + 1 < argc)
            streuung = Zahl(argv[++i], 0, 60000);
        else
            groessen << Zahl(argv[i], 1, kHoechstensSchueler);
    }
    if (groessen.isEmpty())
        groessen = {40, 300};
    int ergebnis = 0;
    for (int groesse : groessen) {
        QProcess klasse;
        klasse.setProcessChannelMode(QProcess::ForwardedChannels);
        klasse.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--klasse"), QString::number(groesse), QString::number(fragen),
                      QString::number(streuung)});
        // Bounded: every question has its time limit, joining and ending theirs.
        if (!klasse.waitForFinished((fragen * kFrageFristSekunden + 120) * 1000)) {
            std::printf("%d Schüler: keine Antwort in der Frist, abgebrochen\n", groesse);
            klasse.kill();
            klasse.waitForFinished(5000);
            ergebnis = 1;
            continue;
        }
        if (klasse.exitStatus() != QProcess::NormalExit || klasse.exitCode() != 0)
            ergebnis = 1;
    }
    return ergebnis;
}
