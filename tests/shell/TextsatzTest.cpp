// Setting question and answer texts into their frames: every word readable, nothing
// cut through its letters, and texts that fit drawn as they stand.
#include "game/Form1Modell.h"
#include "shell/zeichnen/Schriften.h"
#include "shell/zeichnen/Textsatz.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <random>

namespace quivora::test {
namespace {

constexpr int kGrund = 13;  // pixels of the question and answer font before any choice

// The game screen's question and narrowest answer frames, and their font before any choice.
const Form1Modell kSpielschirm;
const QSize kFragerahmen = Rechteck(kSpielschirm.Anz_FZ1).size();
const QSize kAntwortrahmen = Rechteck(kSpielschirm.Antwort_A).size();
QFont TextsatzGrundschrift() { return QtSchrift(kSpielschirm.Antwort_A.Font); }

const QString kAntwort80 = QStringLiteral(
    "Die Hauptstadt liegt am Fluss, hat viele Brücken und eine sehr alte Universität.");  // 80 characters
const QString kFrage120 = QStringLiteral(  // 120 characters
    "Welche der folgenden Städte war im Jahr 1990 nach der Wiedervereinigung die erste Hauptstadt des neuen Landes Thüringen?");
// Two lines of about 90 characters, each too wide for one row in the question's own size.
const QString kFrageLang = QStringLiteral(
    "Welcher berühmte Naturforscher reiste um 1800 mit einem Freund fünf Jahre durch Südamerika\r\n"
    "und bestieg den Chimborazo, vermaß Flüsse und Gebirge und beschrieb viele Pflanzen und Tiere?\r\n"
    "Wer war es?");
const QString kLangesWort = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichenhalter");

// The words of a text, in order: what the class must be able to read.
QStringList Woerter(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}
std::string Text(const QStringList& woerter) { return woerter.join(u' ').toStdString(); }

// The rows drawn as the game screen draws them, into a frame with a margin around it
// and no clipping: any ink outside the frame is a row cut on the screen.
QRect TintenRahmen(const Textsatz& satz, const QFont& schrift, QSize rahmen)
{
    constexpr int kRand = 30;
    QImage bild(rahmen + QSize(2 * kRand, 2 * kRand), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setFont(Satzschrift(schrift, satz));
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(kRand, kRand), rahmen), Qt::AlignTop | Qt::AlignHCenter | Qt::TextExpandTabs,
                   satz.Zeilen.join(u'\n'));
    }
    QRect tinte;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 200)
                tinte |= QRect(x, y, 1, 1);
    return tinte.translated(-kRand, -kRand);
}

struct Fall {
    const char* name;
    QString text;
    QSize rahmen;
    int zeilen;        // rows drawn
    bool kleiner;      // set in a smaller size than the font's own
    bool gekuerzt;     // rows left off below the floor
    int pixel = kGrund;  // the font's own size
};

TEST(Textsatz, JederTextStehtLesbarInSeinemRahmen)
{
    const Fall faelle[] = {
        {"short answer", QStringLiteral("Paris"), kAntwortrahmen, 1, false, false},
        {"answer with three lines", QStringLiteral("eins\r\nzwei\r\ndrei"), kAntwortrahmen, 3, false, false},
        {"question of three lines, one row each", QStringLiteral("Wer?\r\nWas?\r\nWo?"), kFragerahmen, 3, false, false},
        {"80-character answer wraps", kAntwort80, kAntwortrahmen, 2, false, false},
        {"two lines, the first wraps", QStringLiteral("Die Hauptstadt liegt am Fluss und hat Brücken\r\nBerlin"),
         kAntwortrahmen, 3, false, false},
        {"120-character question wraps", kFrage120, kFragerahmen, 2, false, false},
        {"two long question lines need a smaller size", kFrageLang, kFragerahmen, 3, true, false},
        {"overlong word is split between letters at the floor", kLangesWort, kAntwortrahmen, 2, true, false},
        {"chosen large font that fits stays", QStringLiteral("Paris"), kAntwortrahmen, 1, false, false, 24},
        {"four lines: below the floor", QStringLiteral("eins\r\nzwei\r\ndrei\r\nvier"), kAntwortrahmen, 3, true, true},
        {"far too long for the frame", (kAntwort80 + u' ').repeated(4), kAntwortrahmen, 3, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFont schrift = TextsatzGrundschrift();
        schrift.setPixelSize(f.pixel);
        const Textsatz satz = TextSetzen(f.text, schrift, f.rahmen);

        EXPECT_EQ(satz.Zeilen.size(), f.zeilen) << satz.Zeilen.join(u'|').toStdString();
        EXPECT_EQ(satz.Gekuerzt, f.gekuerzt);
        if (f.kleiner) {
            EXPECT_LT(satz.Pixelgroesse, f.pixel);
            EXPECT_GE(satz.Pixelgroesse, kTextsatzMindestPixel);
        } else {
            EXPECT_EQ(satz.Pixelgroesse, f.pixel);
        }

        const QRect tinte = TintenRahmen(satz, schrift, f.rahmen);
        EXPECT_TRUE(QRect(QPoint(0, 0), f.rahmen).contains(tinte)) << "ink at " << tinte.x() << "," << tinte.y() << " "
                                                                     << tinte.width() << "x" << tinte.height();
        if (f.gekuerzt) {
            EXPECT_TRUE(satz.Zeilen.last().endsWith(u"…"));
            // Whole rows are left off: what stands is the text's beginning.
            QString gezeigt = satz.Zeilen.join(u' ');
            gezeigt.chop(1);
            const QStringList w = Woerter(gezeigt);
            EXPECT_EQ(Text(w.mid(0, w.size() - 1)), Text(Woerter(f.text).mid(0, w.size() - 1)));
        } else if (f.text == kLangesWort) {
            EXPECT_EQ(satz.Zeilen.join(QString()), kLangesWort);
        } else {
            EXPECT_EQ(Text(Woerter(satz.Zeilen.join(u' '))), Text(Woerter(f.text))) << "every word, in order";
        }
    }
}

TEST(Textsatz, PassendeZeilenBleibenWieSieStehen)
{
    // Lines that fit are the rows, blanks and all, so the screen draws them as before.
    const QFont schrift = TextsatzGrundschrift();
    for (const QString& text : {QStringLiteral("A  B"), QStringLiteral("Zeile eins\r\n\r\nZeile drei"),
                                QStringLiteral("eins\nzwei\rdrei")}) {
        const Textsatz satz = TextSetzen(text, schrift, kAntwortrahmen);
        QString zeilen = text;
        zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        EXPECT_EQ(satz.Zeilen, zeilen.split(u'\n')) << text.toStdString();
        EXPECT_EQ(satz.Pixelgroesse, kGrund);
    }
    EXPECT_EQ(TextSetzen(QString(), schrift, kAntwortrahmen), (Textsatz{{}, kGrund, false}));
}

TEST(Textsatz, KleinereGewaehlteSchriftWirdNichtVergroessertUndNurGekuerzt)
{
    QFont schrift = TextsatzGrundschrift();
    schrift.setPixelSize(9);
    const Textsatz satz = TextSetzen(QStringLiteral("eins\r\nzwei\r\ndrei\r\nvier"), schrift, kAntwortrahmen);
    EXPECT_EQ(satz.Pixelgroesse, 9);
    EXPECT_EQ(satz.Zeilen, (QStringList{"eins", "zwei", "drei…"}));
    EXPECT_TRUE(satz.Gekuerzt);
}

// Widths added up per character and pair set every text as the row-by-row layout does:
// kerning pairs, ligature candidates, the soft hyphen, blanks of all kinds, characters
// outside Windows-1252 or the font, and random texts whose rows end near the frame's edge.
TEST(Textsatz, SummierteBreitenSetzenWieGenaueMessung)
{
    const QString knifflig[] = {
        QStringLiteral("AVATAR WAVE Tyrannosaurus „Ja“ – VÄTER LT Yo P. F, T. V. W.. Wa Ye fj"),
        QStringLiteral("Schifffahrt Auffliegen official fl ffi ffl Th st"),
        QStringLiteral("Donau\u00ADdampf\u00ADschiff\u00ADfahrts\u00ADgesellschafts\u00ADkapitäns\u00ADmütze"),
        QStringLiteral("100\u00A0€ und 2\u00A0000\u00A0€ oder 1\u2009000 € – das ist … „viel“"),
        QStringLiteral("Tabulator\tin\tder\tAntwort und noch einiges mehr an Text dahinter"),
        QStringLiteral("Wie groß ist π? Und 東京 oder 🙂 oder e\u0301 in einem langen Text über mehrere Zeilen"),
        QStringLiteral("Zeile eins\r\n\r\nZeile drei nach einer leeren Zeile mit viel mehr Text"),
        QStringLiteral("   \r\n  Blanks vorne und hinten  \r\n   "),
        QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
        QStringLiteral("‚einfach‘ ‹so› «oder» ‰ † ‡ • ˜ ™ Š š Œ œ Ž ž Ÿ ƒ ˆ ¡¿ ©®° ±²³ µ¶· ¹º¼½¾ ×÷ ÆÐÞßæðþ"),
        kAntwort80, kFrage120, kFrageLang, kLangesWort,
    };
    // Words for random texts: common German, kerning-heavy capitals, punctuation.
    const QStringList woerter = QStringLiteral(
        "der die das und ist Wer Was Wo Welche Frage Antwort Hauptstadt Fluss Brücke AVATAR Tyrann WAVE "
        "Ypsilon „Ja“ – … 1.000 € 100% (Jahr) Straße Öl Äpfel Übung fließt VÄTER LTE P.S. T-Shirt Schifffahrt "
        "Donaudampfschifffahrtsgesellschaft Mississippi Wolkenkratzer x y z")
                                   .split(u' ');
    std::mt19937 zufall(27);
    std::vector<QString> texte(std::begin(knifflig), std::end(knifflig));
    for (int i = 0; i < 300; ++i) {
        QString text;
        const int anzahl = std::uniform_int_distribution<int>(1, 40)(zufall);
        for (int w = 0; w < anzahl; ++w) {
            if (!text.isEmpty())
                text += std::uniform_int_distribution<int>(0, 14)(zufall) == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
            text += woerter[std::uniform_int_distribution<qsizetype>(0, woerter.size() - 1)(zufall)];
        }
        texte.push_back(text);
    }
    for (const int pixel : {kGrund, 16}) {
        for (const bool fett : {true, false}) {
            QFont schrift = TextsatzGrundschrift();
            schrift.setPixelSize(pixel);
            schrift.setBold(fett);
            Summenschrift summiert(schrift);  // learns in both frames and all sizes
            for (const QSize rahmen : {kFragerahmen, kAntwortrahmen}) {
                // Rows that end just before, at and just past the frame's edge.
                std::vector<QString> kante = texte;
                const QFontMetricsF masse(schrift);
                const QString zeichen = QStringLiteral("AVTWYLPFaeiouflrtyvw.,-–„“ äöüßÄÖÜ€…0123456789");
                for (int i = 0; i < 40; ++i) {
                    QString zeile;
                    while (masse.horizontalAdvance(zeile) <= rahmen.width())
                        zeile += zeichen[std::uniform_int_distribution<qsizetype>(0, zeichen.size() - 1)(zufall)];
                    kante.insert(kante.end(), {zeile.chopped(2), zeile.chopped(1), zeile, zeile + u'V'});
                }
                for (const QString& text : kante) {
                    SCOPED_TRACE(text.toStdString());
                    EXPECT_EQ(TextSetzen(text, summiert, rahmen), TextSetzen(text, schrift, rahmen))
                        << pixel << " px, fett " << fett << ", Rahmen " << rahmen.width();
                }
            }
        }
    }
}

}  // namespace
}  // namespace quivora::test
