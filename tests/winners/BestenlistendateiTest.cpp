#include "hilfen/Kindprozess.h"
#include "questions/Win1252.h"
#include "winners/Bestenlistendatei.h"
#include "winners/Rangliste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quivora {
namespace {

// 17 distinct entries, place 0 the best.
QStringList BeispielListe()
{
    QStringList plaetze;
    for (int platz = 0; platz < 17; ++platz)
        plaetze << EintragBilden(1000 * (17 - platz), NamenAuffuellen(QStringLiteral("Spieler%1").arg(platz)),
                                 QStringLiteral("Erdkunde"));
    return plaetze;
}

QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(bytes), bytes.size());
}

TEST(Bestenlistendatei, SchreibtSechzehnZeilenInWindows1252)
{
    QStringList plaetze = BeispielListe();
    plaetze[1] = EintragBilden(500, NamenAuffuellen(QStringLiteral("Jürgen Жук")), QStringLiteral("Ökologie"));
    const QByteArray bytes = BestenlisteSchreiben(plaetze);

    EXPECT_EQ(bytes.count("\r\n"), 16);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.startsWith("  17000 \x80        Spieler0: Erdkunde\r\n"));
    // The character Windows-1252 cannot hold is written as "?", the others as their byte.
    EXPECT_TRUE(bytes.contains("    500 \x80      J\xfcrgen ???: \xd6kologie\r\n"));
    // Place 16 is never written.
    EXPECT_FALSE(bytes.contains("Spieler16"));
}

TEST(Bestenlistendatei, LiestDieErstenSechzehnZeilenUndLaesstPlatz16)
{
    const QStringList vorher = BeispielListe();
    struct Fall {
        const char* name;
        QByteArray bytes;
        QStringList erwartet;  // places 0 to 15
    };
    QStringList sechzehn;
    QByteArray sechzehnBytes;
    for (int i = 0; i < 16; ++i) {
        sechzehn << QStringLiteral("Zeile %1 €").arg(i);
        sechzehnBytes += "Zeile " + QByteArray::number(i) + " \x80\r\n";
    }
    QStringList kurz = BestenlistePlatzhalter().mid(0, 16);
    kurz[0] = QStringLiteral("  32000 € Anna: X");
    kurz[1] = QString();
    kurz[2] = QStringLiteral("frei");
    kurz[3] = QStringLiteral("text");
    QByteArray nurLf = sechzehnBytes;
    nurLf.replace("\r\n", "\n");
    QByteArray gemischt;
    for (int i = 0; i < 16; ++i)
        gemischt += "Zeile " + QByteArray::number(i) + (i % 2 ? " \x80\r\n" : " \x80\n");

    const Fall faelle[] = {
        {"genau 16 Zeilen", sechzehnBytes, sechzehn},
        {"weitere Zeilen werden nicht gelesen", sechzehnBytes + "Zeile 16\r\nZeile 17\r\n", sechzehn},
        {"16 Zeilen, die letzte ohne Zeilenende", sechzehnBytes.chopped(2), sechzehn},
        {"kurze Datei: fehlende Plaetze bekommen ihren Platzhalter",
         "  32000 \x80 Anna: X\r\n\r\nfrei\ntext\r\n", kurz},
        {"Strg-Z beendet die Datei", "  32000 \x80 Anna: X\r\n\r\nfrei\ntext\r\n\x1a" "Zeile\r\n", kurz},
        // Lists edited on other systems: an LF alone ends a line as CR LF does.
        {"nur LF", nurLf, sechzehn},
        {"LF und CR LF gemischt", gemischt, sechzehn},
        {"nur CR", QByteArray(sechzehnBytes).replace("\r\n", "\r"), sechzehn},
        {"leere Datei", QByteArray(), BestenlistePlatzhalter().mid(0, 16)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QStringList plaetze = BestenlisteLesen(f.bytes, vorher);
        ASSERT_EQ(plaetze.size(), 17);
        EXPECT_EQ(plaetze.mid(0, 16), f.erwartet);
        EXPECT_EQ(plaetze[16], vorher[16]);
        // The file on disk is read the same way.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(kBestenlistenDatei);
        Schreiben(pfad, f.bytes);
        QStringList geladen = vorher;
        ASSERT_TRUE(BestenlisteLaden(pfad, geladen));
        EXPECT_EQ(geladen, plaetze);
    }
    // A list that is not whole yet is filled up to 17 places.
    EXPECT_EQ(BestenlisteLesen(sechzehnBytes, {}).size(), 17);
}

TEST(Bestenlistendatei, GeschriebeneListeLiestSichGleichZurueck)
{
    QStringList plaetze = BeispielListe();
    plaetze[4] = EintragBilden(123456789, NamenAuffuellen(QStringLiteral("  Zoë  ")), QStringLiteral("Mathe\n7b"));
    plaetze[5] = QString();
    const QStringList gelesen = BestenlisteLesen(BestenlisteSchreiben(plaetze), BestenlistePlatzhalter());
    EXPECT_EQ(gelesen.mid(0, 16), plaetze.mid(0, 16));
}

class Dateiordner : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QString Pfad(const QString& name = kBestenlistenDatei) const { return ordner.filePath(name); }
};

TEST_F(Dateiordner, SpeichernUndLaden)
{
    const QStringList liste = BeispielListe();
    BestenlisteSpeichern(Pfad(), liste);
    EXPECT_EQ(Lesen(Pfad()), BestenlisteSchreiben(liste));

    QStringList plaetze = BestenlistePlatzhalter();
    plaetze[16] = QStringLiteral("bleibt");
    ASSERT_TRUE(BestenlisteLaden(Pfad(), plaetze));
    EXPECT_EQ(plaetze.mid(0, 16), liste.mid(0, 16));
    EXPECT_EQ(plaetze[16], QStringLiteral("bleibt"));
    // Only the list file is left in the folder: the temporary file has become it.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kBestenlistenDatei});
}

TEST_F(Dateiordner, LadenOhneLesbareDateiAendertNichts)
{
    QDir(ordner.path()).mkdir(QStringLiteral("ordner"));
    const QStringList vorher = BeispielListe();
    for (const QString& pfad : {Pfad(), Pfad(QStringLiteral("ordner")), QString()}) {
        QStringList plaetze = vorher;
        EXPECT_FALSE(BestenlisteLaden(pfad, plaetze)) << pfad.toStdString();
        EXPECT_EQ(plaetze, vorher);
    }
}

TEST_F(Dateiordner, SpeichernErreichtAuchDenZweitenNamenDerDatei)
{
    // A list file with a second name (a hard link): both names show the new list, the
    // link is not broken by a new file under one of them.
    Schreiben(Pfad(), "alte Liste\r\n");
    const QString zweiterName = Pfad(QStringLiteral("zweiter-name"));
    ASSERT_EQ(::link(QFile::encodeName(Pfad()).constData(), QFile::encodeName(zweiterName).constData()), 0);
    BestenlisteSpeichern(Pfad(), BeispielListe());
    EXPECT_EQ(Lesen(Pfad()), BestenlisteSchreiben(BeispielListe()));
    EXPECT_EQ(Lesen(zweiterName), BestenlisteSchreiben(BeispielListe()));
}

// How a failed save of the list is reported and what it leaves: tests/designer/SpeicherfehlerTest.cpp.

TEST_F(Dateiordner, ZeileVonFuenfzigMBWirdGekuerztUndDieUebrigenGelesen)
{
    // A first line of 50 MB without a line end, then the 15 lines of places 1 to 15.
    const QStringList liste = BeispielListe();
    {
        QFile datei(Pfad());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_TRUE(datei.resize(50 * 1024 * 1024));
        ASSERT_TRUE(datei.seek(datei.size()));
        datei.write("\r\n" + BestenlisteSchreiben(liste.mid(1)));
    }
    const auto laden = [this, &liste] {
        QStringList plaetze = BestenlistePlatzhalter();
        if (!BestenlisteLaden(Pfad(), plaetze))
            return QStringLiteral("nicht geladen");
        if (plaetze[0] != QString(kBestenlistenZeileMax, QChar(0)))
            return QStringLiteral("Platz 0 hat %1 Zeichen").arg(plaetze[0].size());
        if (plaetze.mid(1, 15) != liste.mid(1, 15))
            return QStringLiteral("Plätze 1 bis 15 anders");
        return QStringLiteral("ok");
    };
    EXPECT_EQ(laden(), QStringLiteral("ok"));
    // The 50 MB never come into memory: 16 MB more address space are enough.
    if (!test::UnterAsan()) {
        EXPECT_EQ(test::ImKindprozess(laden, {.MehrAdressraumMB = 16}), QStringLiteral("ok"));
    }
}

// Pipes and devices are no list file: nothing is read and nothing waits.
TEST_F(Dateiordner, PipeOderGeraetIstKeineListe)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pfad()).constData(), 0644), 0);
    ::alarm(20);
    for (const QString& pfad : {Pfad(), QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom")}) {
        QStringList plaetze = BeispielListe();
        EXPECT_FALSE(BestenlisteLaden(pfad, plaetze)) << pfad.toStdString();
        EXPECT_EQ(plaetze, BeispielListe());
    }
    ::alarm(0);
}

}  // namespace
}  // namespace quivora
