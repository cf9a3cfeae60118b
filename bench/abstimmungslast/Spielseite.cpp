#include "Spielseite.h"

#include "Messung.h"

#include "game/Spielzustand.h"
#include "questions/Dialoge.h"
#include "shell/klassenabstimmung/Abstimmungsanzeige.h"
#include "shell/klassenabstimmung/Abstimmungsdienst.h"
#include "shell/klassenabstimmung/Klassenabstimmung.h"
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/spielfenster/Spielflaeche.h"
#include "shell/start/Programm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace quivora::bench {

namespace {

// A box would wait for a click that never comes: every one is told and counted instead.
class Kastenzaehler : public Dialoge {
public:
    int kaesten = 0;
    void Information(const QString& text) override { Melden(text); }
    bool Bestaetigen(const QString& text) override
    {
        Melden(text);
        return false;
    }
    void Fehler(const QString& text) override { Melden(text); }
    std::optional<QString> Oeffnen(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> Speichern(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<Schrift> SchriftWaehlen(const Schrift&) override { return std::nullopt; }

private:
    void Melden(const QString& text)
    {
        ++kaesten;
        std::fprintf(stderr, "Kasten im Spiel: %s\n", qPrintable(text));
    }
};

// Twenty questions that fit every level: a game of up to fourteen never runs out.
QByteArray Fragedatei()
{
    QByteArray text = "[Thema]\r\nThema=Lastprobe\r\nFragen=20\r\nAutor=Bench\r\n\r\n";
    for (int i = 1; i <= 20; ++i)
        text += "[" + QByteArray::number(i) + "]\r\nFZ1=Frage " + QByteArray::number(i) +
                "\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=1000000\r\n"
                "Antwort_1=1eins\r\nAntwort_2=0zwei\r\nAntwort_3=0drei\r\nAntwort_4=0vier\r\n\r\n";
    return text;
}

// Runs the event loop until the condition holds or the time is up, sleeping in the
// loop's own wait in between (a busy loop would eat the CPU being measured, a sleep
// outside the loop would delay the game's ticks).
bool Warten(const std::function<bool()>& bedingung, int ms)
{
    if (bedingung())
        return true;
    QEventLoop schleife;
    QTimer pruefen;
    QObject::connect(&pruefen, &QTimer::timeout, &schleife, [&] {
        if (bedingung())
            schleife.quit();
    });
    pruefen.start(5);
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
    return bedingung();
}

// Calls a function for every event of one kind that an object receives, before the
// object handles it.
class Beobachter : public QObject {
public:
    Beobachter(QObject* ziel, QEvent::Type art, std::function<void()> aufruf)
        : QObject(ziel), art_(art), aufruf_(std::move(aufruf))
    {
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == art_)
            aufruf_();
        return false;
    }

private:
    QEvent::Type art_;
    std::function<void()> aufruf_;
};

struct Zeitpunkt {
    qint64 frage = 0;
    int stimmen = 0;
    std::int64_t ns = 0;
};

// Per question: the latency of the n-th vote is the time the count (or the screen)
// first showed n minus the time the n-th vote was sent.
std::vector<double> Latenzen(const std::map<qint64, std::vector<std::int64_t>>& gesendet,
                             const std::vector<Zeitpunkt>& gesehen)
{
    std::vector<double> latenz;
    for (const auto& [frage, zeiten] : gesendet) {
        std::vector<std::int64_t> sortiert = zeiten;
        std::sort(sortiert.begin(), sortiert.end());
        size_t n = 0;  // votes whose arrival is found
        for (const Zeitpunkt& z : gesehen) {
            if (z.frage != frage)
                continue;
            while (n < sortiert.size() && static_cast<int>(n) < z.stimmen) {
                latenz.push_back(static_cast<double>(z.ns - sortiert[n]) / 1e6);
                ++n;
            }
        }
    }
    return latenz;
}

}  // namespace

int KlasseMessen(int anzahl, int fragen, int streuungMs, int frageFristSekunden)
{
    DateienFreigeben(static_cast<rlim_t>(anzahl) + 256);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Lastprobe.txt"));
    {
        QFile f(datei);
        if (!ordner.isValid() || !f.open(QIODevice::WriteOnly) || f.write(Fragedatei()) < 0) {
            std::printf("Die Fragedatei lässt sich nicht anlegen.\n");
            return 1;
        }
    }
    int fehler = 0;
    const auto melden = [&fehler](const QString& text) {
        ++fehler;
        std::printf("Fehler: %s\n", qPrintable(text));
    };

    Kastenzaehler dialoge;
    Programm programm({QStringLiteral("/D") + datei}, &dialoge);
    Form1Fenster& fenster = programm.Spielfenster();
    fenster.Adressoeffner = [](const QString&, const std::function<void()>&) { return true; };
    programm.Starten();
    if (!Warten([&] { return programm.Form1().Titelzeile.Caption.startsWith(u"Lastprobe"); }, 10000) ||
        !QTest::qWaitForWindowActive(&fenster)) {
        std::printf("Das Spiel hat die Fragedatei nicht geladen.\n");
        return 1;
    }

    // Every pupil comes from 127.0.0.1 here, so what the server allows one address is
    // raised to the class; everything else is as in the game, up to its limit in all.
    Servergrenzen grenzen;
    grenzen.verbindungenJeAdresse = std::max(grenzen.verbindungenJeAdresse, anzahl);
    grenzen.geraeteJeAdresse = std::max(grenzen.geraeteJeAdresse, anzahl);
    if (anzahl > grenzen.verbindungenGesamt) {
        std::printf("(%d Schüler sind mehr, als das Spiel verbinden lässt (%d): für die Messung angehoben)\n", anzahl,
                    grenzen.verbindungenGesamt);
        grenzen.verbindungenGesamt = anzahl;
    }
    Klassenabstimmung& klasse = programm.Klasse();
    if (!klasse.Starten(0, QHostAddress(QHostAddress::LocalHost), grenzen)) {
        std::printf("Die Abstimmung startet nicht.\n");
        return 1;
    }
    Abstimmungsdienst& dienst = *klasse.Dienst();

    // What the game's thread sees: each change of the count, each painting of the
    // overlay with the count, each tick of the climb and the next frame after it.
    std::vector<Zeitpunkt> zaehlungen;
    std::vector<Zeitpunkt> bilder;
    QObject::connect(&dienst, &Abstimmungsdienst::zaehlungGeaendert, &dienst, [&] {
        zaehlungen.push_back({dienst.Stand().frage, dienst.Stand().stimmen, Jetzt()});
    });
    new Beobachter(klasse.Anzeige(), QEvent::Paint, [&] {
        bilder.push_back({dienst.Stand().frage, klasse.Anzeige()->Stand().stimmen.value_or(0), Jetzt()});
    });
    QTimer* aufstieg = fenster.Zeitgeber(QStringLiteral("Timer1"));
    std::vector<double> verspaetung;  // ms beyond the interval since the tick before
    std::vector<double> tickdauer;    // ms the tick's handler and drawing took
    std::vector<double> bildzeit;     // ms from the tick to the next frame painted
    std::int64_t letzterTick = 0;
    std::int64_t tickBeginn = 0;
    std::int64_t offenerTick = 0;
    new Beobachter(aufstieg, QEvent::Timer, [&] {
        tickBeginn = Jetzt();
        if (letzterTick > 0)
            verspaetung.push_back(static_cast<double>(tickBeginn - letzterTick) / 1e6 - aufstieg->interval());
        letzterTick = tickBeginn;
    });
    // Connected after the game window's own handler: runs when the tick is done.
    QObject::connect(aufstieg, &QTimer::timeout, aufstieg, [&] {
        tickdauer.push_back(static_cast<double>(Jetzt() - tickBeginn) / 1e6);
        offenerTick = tickBeginn;
        if (!aufstieg->isActive())
            letzterTick = 0;  // the climb has ended; the next one starts afresh
    });
    new Beobachter(&fenster.Flaeche(), QEvent::Paint, [&] {
        if (offenerTick > 0)
            bildzeit.push_back(static_cast<double>(Jetzt() - offenerTick) / 1e6);
        offenerTick = 0;
    });

    // The pupils, in a process of their own.
    QProcess schueler;
    QByteArray ausgabe;
    schueler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&schueler, &QProcess::readyReadStandardOutput, &schueler,
                     [&] { ausgabe += schueler.readAllStandardOutput(); });
    const QString adresse = QStringLiteral("ws://127.0.0.1:%1/ws/%2").arg(dienst.Port()).arg(dienst.Raumcode());
    schueler.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--schueler"), adresse, QString::number(anzahl), QString::number(streuungMs),
                    QString::number(fragen * frageFristSekunden + 60)});
    if (!schueler.waitForStarted(10000)) {
        std::printf("Der Prozess der Schüler startet nicht: %s\n", qPrintable(schueler.errorString()));
        return 1;
    }
    QElapsedTimer beitritt;
    beitritt.start();
    if (!Warten([&] { return dienst.Teilnehmer() >= anzahl; }, 30000))
        melden(QStringLiteral("nur %1 von %2 Schülern verbunden").arg(dienst.Teilnehmer()).arg(anzahl));
    const double beitrittSekunden = static_cast<double>(beitritt.elapsed()) / 1000;

    // A key as the player presses it: to the control with the focus.
    const auto taste = [&fenster](Qt::Key t) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &fenster;
        QTest::keyClick(ziel, t);
    };
    // The letters on the screen: slot 1 is A, 3 is B, 2 is C, 4 is D.
    constexpr std::array<Qt::Key, 4> kTasteJeSlot{Qt::Key_A, Qt::Key_C, Qt::Key_B, Qt::Key_D};
    Spielzustand& zustand = programm.Zustand();

    const Verbrauch vorher = VerbrauchBisher();
    const std::int64_t beginn = Jetzt();
    int gespielt = 0;
    for (int frage = 1; frage <= fragen && fehler == 0; ++frage) {
        QElapsedTimer frageUhr;
        frageUhr.start();
        taste(Qt::Key_Return);
        if (zustand.FrageErledigt) {
            melden(QStringLiteral("Enter hat Frage %1 nicht gestellt").arg(frage));
            break;
        }
        if (!Warten([&] { return dienst.Stand().frage == frage && dienst.Stand().stimmen >= anzahl; },
                    frageFristSekunden * 1000))
            melden(QStringLiteral("Frage %1: %2 von %3 Stimmen gezählt")
                       .arg(frage)
                       .arg(dienst.Stand().frage == frage ? dienst.Stand().stimmen : 0)
                       .arg(anzahl));
        // The teacher reveals once the screen shows the whole class's count, and no
        // question is over in less than a second and a half: no class answers faster,
        // and the server cuts a pupil who sends more than ten messages a second.
        (void)Warten([&] { return !bilder.empty() && bilder.back().frage == frage && bilder.back().stimmen >= anzahl; },
                     5000);
        (void)Warten([&] { return frageUhr.elapsed() >= 1500; }, 1500);
        const int slot = zustand.RichtigeAntwort;
        if (slot < 1 || slot > 4) {
            melden(QStringLiteral("Frage %1 hat keine richtige Antwort").arg(frage));
            break;
        }
        taste(kTasteJeSlot[static_cast<size_t>(slot - 1)]);
        taste(Qt::Key_Return);
        if (!zustand.FrageErledigt) {
            melden(QStringLiteral("Enter hat Frage %1 nicht aufgelöst").arg(frage));
            break;
        }
        ++gespielt;
        // The next question is asked at once, while the pointer climbs.
    }
    if (!Warten([&] { return !aufstieg->isActive(); }, 10000))
        melden(QStringLiteral("der Zeiger steigt nach 10 s noch"));
    const double spielSekunden = static_cast<double>(Jetzt() - beginn) / 1e9;
    const Verbrauch nachher = VerbrauchBisher();

    // Voting ends: the game closes every connection, and the pupils' process ends.
    klasse.Beenden();
    if (!Warten([&] { return schueler.state() == QProcess::NotRunning; }, 10000)) {
        melden(QStringLiteral("der Prozess der Schüler endet nicht"));
        schueler.kill();
        schueler.waitForFinished(5000);
    }
    ausgabe += schueler.readAllStandardOutput();
    if (schueler.exitStatus() != QProcess::NormalExit || schueler.exitCode() != 0)
        melden(QStringLiteral("der Prozess der Schüler endete mit %1").arg(schueler.exitCode()));

    std::map<qint64, std::vector<std::int64_t>> gesendet;
    double schuelerCpu = 0;
    long schuelerSpitze = 0;
    for (const QByteArray& zeile : ausgabe.split('\n')) {
        const QList<QByteArray> teile = zeile.split(' ');
        if (teile.size() == 3 && teile[0] == "s")
            gesendet[teile[1].toLongLong()].push_back(teile[2].toLongLong());
        else if (teile.size() == 3 && teile[0] == "r") {
            schuelerCpu = teile[1].toDouble();
            schuelerSpitze = teile[2].toLong();
        } else if (zeile.startsWith("f "))
            melden(QStringLiteral("Schüler: %1").arg(QString::fromUtf8(zeile.mid(2))));
    }
    if (dialoge.kaesten > 0)
        melden(QStringLiteral("%1 Kästen im Spiel").arg(dialoge.kaesten));

    const std::vector<double> bisZaehlung = Latenzen(gesendet, zaehlungen);
    const std::vector<double> bisBild = Latenzen(gesendet, bilder);
    const int intervall = aufstieg->interval();
    const auto spaete = std::count_if(verspaetung.begin(), verspaetung.end(), [intervall](double v) { return v > intervall; });
    const double spielCpu = nachher.cpuSekunden - vorher.cpuSekunden;
    std::printf("%d Schüler, %d Fragen gespielt (Beitritt aller %.1f s; %s)\n", anzahl, gespielt, beitrittSekunden,
                streuungMs > 0 ? qPrintable(QStringLiteral("jede Stimme bis %1 ms nach der Frage").arg(streuungMs))
                               : "alle stimmen sofort");
    if (gespielt == 0) {
        std::fflush(stdout);
        return 1;
    }
    std::printf("  Stimme bis Zählung im Spiel:   Median %6.1f ms  p99 %6.1f ms  max %6.1f ms  (%zu Stimmen)\n",
                Perzentil(bisZaehlung, 0.5), Perzentil(bisZaehlung, 0.99), Hoechstwert(bisZaehlung), bisZaehlung.size());
    std::printf("  Stimme bis Zahl im Bild:       Median %6.1f ms  p99 %6.1f ms  max %6.1f ms  (%zu Stimmen)\n",
                Perzentil(bisBild, 0.5), Perzentil(bisBild, 0.99), Hoechstwert(bisBild), bisBild.size());
    std::printf("  Aufstieg (%d-ms-Takt, %zu Takte): verspätet Median %.1f ms  p99 %.1f ms  max %.1f ms; "
                "um mehr als einen Takt: %td\n",
                intervall, tickdauer.size(), Perzentil(verspaetung, 0.5), Perzentil(verspaetung, 0.99),
                Hoechstwert(verspaetung), spaete);
    std::printf("  Takt bis Bild:                 Median %6.1f ms  p99 %6.1f ms  max %6.1f ms; "
                "Takt selbst p99 %.1f ms\n",
                Perzentil(bildzeit, 0.5), Perzentil(bildzeit, 0.99), Hoechstwert(bildzeit),
                Perzentil(tickdauer, 0.99));
    std::printf("  Spiel (mit Server-Thread): CPU %.2f s in %.1f s (%.0f %%), Speicher höchstens %.1f MB\n", spielCpu,
                spielSekunden, spielSekunden > 0 ? 100 * spielCpu / spielSekunden : 0.0,
                static_cast<double>(nachher.spitzeKilobyte) / 1024);
    std::printf("  Schüler-Prozess: CPU %.2f s, Speicher höchstens %.1f MB\n", schuelerCpu,
                static_cast<double>(schuelerSpitze) / 1024);
    std::fflush(stdout);
    return fehler == 0 ? 0 : 1;
}

}  // namespace quivora::bench
