// Long questions and answers on the game screen: every word stands in its frame, the
// labels placed by the rows they take, nothing cut through its letters.
#include "Spielfenster.h"

#include "shell/zeichnen/Schriften.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace quivora::test {
namespace {

std::string Woerter(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(u' ').toStdString();
}

// Rows of a label's band in which the grabbed screen has black or dark grey text pixels
// (the frames' blue borders are not text).
QList<int> TintenZeilen(const QImage& bild, const QRect& band)
{
    QList<int> zeilen;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (const QRgb p = bild.pixel(x, y); qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110) {
                zeilen << y;
                break;
            }
    return zeilen;
}

// One question whose two long lines need a smaller size, and answers of 80 characters,
// one of them in two lines of which the first is too wide for a row.
class LangeTexte : public SpielfensterTest {
protected:
    QByteArray Fragedatei() const override
    {
        return NachWin1252(QStringLiteral(
            "[Thema]\r\nThema=Testshow mit langen Texten\r\nFragen=1\r\nAutor=Testreihe\r\n\r\n"
            "[1]\r\n"
            "FZ1=Welcher berühmte Naturforscher reiste um 1800 mit einem Freund fünf Jahre durch Südamerika\r\n"
            "FZ2=und bestieg den Chimborazo, vermaß Flüsse und Gebirge und beschrieb viele Pflanzen und Tiere?\r\n"
            "FZ3=Wer war es?\r\n"
            "Min=0\r\nMax=0\r\n"
            "Antwort_1=1Alexander von Humboldt, der mit Aimé Bonpland fünf Jahre durch Amerika reiste\r\n"
            "Antwort_2=0Charles Darwin, der auf der Beagle um die Welt fuhr und die Galapagosinseln sah\r\n"
            "Antwort_3=0Georg Forster, der mit James Cook auf dessen zweiter Reise die Südsee erkundete\r\n"
            "Antwort_4=0Carl von Linné, der Pflanzen und Tiere mit zwei lateinischen\tNamen ordnete und benannte\r\n\r\n"));
    }
};

TEST_F(LangeTexte, JedesWortStehtInSeinemRahmen)
{
    qobject_cast<QPushButton*>(Fenster().Fenstersteuerelement(QStringLiteral("Button_Frage")))->click();
    ASSERT_FALSE(Modell().Anz_FZ1.Caption.isEmpty());
    const QImage bild = Bild();

    struct Label {
        const char* name;
        const Steuerelement& s;
        int obenBeiEinerZeile;  // the top for one row; each further row 8 pixels higher
        int rahmenUnten;        // the last pixel row of the painted frame's white interior
    };
    const Label labels[] = {
        {"Anz_FZ1", Modell().Anz_FZ1, 268, 304},   {"Antwort_A", Modell().Antwort_A, 345, 380},
        {"Antwort_C", Modell().Antwort_C, 345, 380}, {"Antwort_B", Modell().Antwort_B, 417, 452},
        {"Antwort_D", Modell().Antwort_D, 417, 452},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.name);
        const Textsatz satz = Satz(l.s);
        EXPECT_FALSE(satz.Gekuerzt);
        EXPECT_EQ(Woerter(satz.Zeilen.join(u' ')), Woerter(l.s.Caption)) << "every word, in order";
        ASSERT_GE(satz.Zeilen.size(), 2) << "too long for one row";
        EXPECT_EQ(l.s.Top, l.obenBeiEinerZeile - 8 * (satz.Zeilen.size() - 1)) << "placed by its rows";

        // On the screen: text in the band of every row, and all of it inside the frame's
        // white interior.
        const QList<int> tinte = TintenZeilen(bild, QRect(l.s.Left, l.s.Top, l.s.Width, l.s.Height));
        ASSERT_FALSE(tinte.isEmpty());
        EXPECT_LE(tinte.last(), l.rahmenUnten);
        const int zeilenabstand = QFontMetrics(Satzschrift(QtSchrift(l.s.Font), satz)).lineSpacing();
        for (int i = 0; i < satz.Zeilen.size(); ++i) {
            const int oben = l.s.Top + i * zeilenabstand;
            EXPECT_TRUE(std::any_of(tinte.begin(), tinte.end(),
                                    [&](int y) { return y >= oben && y < oben + zeilenabstand; }))
                << "row " << i + 1;
        }
    }
}

}  // namespace
}  // namespace quivora::test
