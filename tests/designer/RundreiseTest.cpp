// Paging through a file without typing and saving it gives back the very bytes that
// were opened.
#include "DesignerUmgebung.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

// A file in the designer's own layout whose lines the fields cannot show one to one:
// a question line wider than the field, a lone LF inside a question line and inside
// an answer, TABs in answers, and every character that Windows-1252 defines from
// 0x80 to 0xFF, spread over question lines and answers.
QByteArray Hartnaeckig()
{
    QByteArray oben;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            oben += static_cast<char>(b);
    const QByteArray lang(113, 'w');  // wraps in a field 40 characters wide
    QByteArray d = "[Thema]\r\nThema=Zeichen \x80 und Umbr\xFC" "che\r\nFragen=3\r\nAutor=K\xF6nig\r\n\r\n";
    d += "[1]\r\nFZ1=" + lang + "\r\nFZ2=zweite Zeile\r\nFZ3=dritte Zeile\r\nMin=0\r\nMax=1000\r\n"
         "Antwort_1=1eins\tzwei\tdrei\r\nAntwort_2=0a\tb\r\nAntwort_3=0c\r\nAntwort_4=0d\r\n\r\n";
    d += "[2]\r\nFZ1=vor\ndem LF\r\nFZ2=" + oben.left(60) + "\r\nFZ3=" + oben.mid(60) +
         "\r\nMin=100\r\nMax=2000000\r\nAntwort_1=0x\ny\r\nAntwort_2=1" + oben.left(40) + "\r\nAntwort_3=0" +
         oben.mid(40, 40) + "\r\nAntwort_4=0" + oben.mid(80) + "\r\n\r\n";
    d += "[3]\r\nFZ1=\r\nFZ2=nur die Mitte\r\nFZ3=\r\nMin=150\r\nMax=64000\r\n"
         "Antwort_1=0\t\tleer davor\r\nAntwort_2=0b\r\nAntwort_3=1c\r\nAntwort_4=1d\r\n\r\n";
    return d;
}

struct Rundreiseumgebung : DesignerUmgebung {
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("fragen.txt"));
    QByteArray original = Hartnaeckig();

    Rundreiseumgebung()
    {
        QFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(original);
        datei.close();
        dialoge.Dateien.push_back(pfad);
        designer.Anzeigen();
        designer.ffnen1Click();
    }
};

TEST(Rundreise, DurchblaetternOhneTippenSpeichertDieselbenBytes)
{
    Rundreiseumgebung u;
    const QString& pfad = u.pfad;
    const QByteArray& original = u.original;
    ASSERT_EQ(u.bestand.Fragenzahl, 3);
    ASSERT_TRUE(u.dialoge.Texte().isEmpty()) << u.dialoge.Texte().join(u'|').toStdString();

    // Forward to the last question and back again, then save.
    for (int schritt = 0; schritt < 2; ++schritt)
        u.designer.UpDownFragenPfeil(true);
    ASSERT_EQ(u.designer.Zustand.FragenNummer, 3);
    for (int schritt = 0; schritt < 2; ++schritt)
        u.designer.UpDownFragenPfeil(false);
    u.designer.UpDown_Fragen_10Pfeil(true);
    u.designer.Speichern1Click();

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray gespeichert = datei.readAll();
    EXPECT_EQ(gespeichert, original) << gespeichert.toStdString();
}

TEST(Rundreise, BearbeiteteFrageBehaeltLangeZeilenUndEinzelnesLf)
{
    Rundreiseumgebung u;
    // The lone LF is a visible mark in the field, not a line break.
    u.designer.UpDownFragenPfeil(true);
    EXPECT_EQ(HarteZeilen(u.form.Fragentext.Caption).size(), 3);
    EXPECT_EQ(HarteZeilen(u.form.E_Antwort_A.Caption).size(), 1);
    u.form.E_Antwort_D.Caption += QStringLiteral("!");
    u.designer.UpDownFragenPfeil(false);
    u.form.E_Antwort_D.Caption = QStringLiteral("d!");
    u.designer.UpDownFragenPfeil(true);

    const Frage& eins = u.bestand.Slot(1);
    EXPECT_EQ(eins.FZ1, QString(113, u'w'));
    EXPECT_EQ(eins.FZ2, "zweite Zeile");
    EXPECT_EQ(eins.FZ3, "dritte Zeile");
    EXPECT_EQ(eins.Antwort[1], "1eins\r\nzwei\r\ndrei");
    const Frage& zwei = u.bestand.Slot(2);
    EXPECT_EQ(zwei.FZ1, "vor\ndem LF");
    EXPECT_EQ(zwei.Antwort[1], "0x\ny");
}

}  // namespace
}  // namespace quivora::test
