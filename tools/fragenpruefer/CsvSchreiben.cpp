/*
 * Converts a table of questions into the game's question file and back into a CSV table. The file
 * has one topic and author for all questions, while a table row has its own, so writing puts
 * differing ones into remark lines before the sections and reading fetches them from the raw bytes
 * by question number. Question text passes through a pair of functions that split it into at most
 * three rows and join them again, and the join checks itself by splitting its own result.
 */
#include "tools/fragenpruefer/Tabelle.h"

#include "game/Spielzustand.h"
#include "questions/Fragenlader.h"
#include "questions/Textregeln.h"
#include "questions/Win1252.h"
#include "tools/fragenpruefer/Textsatz.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace quivora::pruefer {
namespace {

// Remark lines before a section that keep the row's own topic and author. The game
// reads lines between sections only for "Autor" in columns 1 to 5, so it skips these.
const QString kThemaVermerk = QStringLiteral(";Tabellenthema=");
// Both markers are written by CsvAlsFragendatei and matched by Vermerke at the very start of a
// line, so writer and reader must keep the same spelling.
const QString kAutorVermerk = QStringLiteral(";Tabellenautor=");

constexpr int kZiehstufen = 15;

// Splits at blanks into pieces of at most 120 characters; empty when a word is longer.
std::optional<QStringList> NachZeichenTeilen(QString rest)
{
    QStringList teile;
    while (rest.size() > kFragezeileMax) {
        // The search starts at index kFragezeileMax itself, because a blank there still leaves a
        // piece of exactly kFragezeileMax characters in front of it.
        const qsizetype blank = rest.lastIndexOf(u' ', kFragezeileMax);
        // -1 means that no blank was found. A blank at index 0 is refused too, as it would give an
        // empty piece.
        if (blank <= 0)
            return std::nullopt;
        teile << rest.left(blank);
        rest = rest.mid(blank + 1);
    }
    teile << rest;
    return teile;
}

// Gives the rung of an amount counted from 1, or 0 when the amount is not on the ladder. Callers
// use the 0 as their test for "no rung".
int StufeVon(qint32 betrag)
{
    for (int s = 0; s < kZiehstufen; ++s)
        if (kGewinnbetraege[static_cast<size_t>(s)] == betrag)
            return s + 1;
    return 0;
}

QString CsvZelle(const QString& text)
{
    // Quotes are needed for separators, quotes and line breaks, and also for blanks at either end,
    // which a reader that trims its cells would lose. A cell a"b becomes "a""b".
    if (!text.contains(QRegularExpression(QStringLiteral("[;\"\\r\\n]"))) && Getrimmt(text) == text)
        return text;
    QString z = text;
    return u'"' + z.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The topic and author kept in remark lines, by question number.
std::map<qint32, std::pair<std::optional<QString>, std::optional<QString>>> Vermerke(QByteArrayView bytes)
{
    // Remarks are collected until the next heading line, which takes them over. A question without
    // remarks gets no entry, and either half of an entry may be empty.
    std::map<qint32, std::pair<std::optional<QString>, std::optional<QString>>> vermerke;
    std::optional<QString> thema;
    std::optional<QString> autor;
    for (const QByteArrayView roh : ZeilenTeilen(bytes)) {
        const QString zeile = VonWin1252(roh);
        if (zeile.startsWith(kThemaVermerk)) {
            thema = zeile.mid(kThemaVermerk.size());
        } else if (zeile.startsWith(kAutorVermerk)) {
            autor = zeile.mid(kAutorVermerk.size());
        } else if (Getrimmt(zeile).startsWith(u'[')) {
            QString nummer = Getrimmt(zeile);
            nummer.remove(u'[').remove(u']');
            bool ok = false;
            const qint32 n = Getrimmt(nummer).toInt(&ok);
            if (ok && (thema || autor))
                vermerke[n] = {thema, autor};
            // Cleared at each heading, even one without a number, so that a remark never reaches a
            // later section.
            thema.reset();
            autor.reset();
        }
    }
    return vermerke;
}

}  // namespace

// Gives one to three rows for the question text, or nothing when it does not fit. Line breaks set
// by the user are kept as they are; a single line is broken here.
std::optional<QStringList> FragetextTeilen(const QString& text)
{
    // The pair CR LF comes first in the pattern, otherwise it would count as two breaks with an
    // empty row between them.
    static const QRegularExpression kUmbruch(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList zeilen = text.split(kUmbruch);
    for (QString& z : zeilen)
        z = Getrimmt(z);
    if (zeilen.size() > 3)
        return std::nullopt;
    if (zeilen.size() > 1) {
        for (const QString& z : zeilen)
            if (z.size() > kFragezeileMax)
                return std::nullopt;
        return zeilen;
    }
    // One line: split where the question label wraps it, so that the game shows the
    // same rows; a text that needs more rows than three is split by characters.
    const QString& eine = zeilen.front();
    const Satz satz = TextSetzen(eine, Textfeld::Frage);
    // The label's rows are taken only if joining them with blanks gives back the exact text.
    // Otherwise a double blank or a word broken by the label would change the question.
    const bool passt = satz.Zeilen.size() <= 3 && !satz.Verkleinert && satz.Zeilen.join(u' ') == eine &&
                       std::all_of(satz.Zeilen.begin(), satz.Zeilen.end(),
                                   [](const QString& z) { return z.size() <= kFragezeileMax; });
    if (passt)
        return satz.Zeilen.isEmpty() ? QStringList{eine} : satz.Zeilen;
    auto teile = NachZeichenTeilen(eine);
    if (!teile || teile->size() > 3)
        return std::nullopt;
    return teile;
}

QString FragetextVerbinden(const QStringList& zeilen)
{
    QStringList z = zeilen;
    // Unused rows at the end are dropped, so a question that fills only FZ1 comes out as one plain
    // line. Empty rows in the middle stay.
    while (!z.isEmpty() && z.back().isEmpty())
        z.removeLast();
    if (z.size() <= 1)
        return z.value(0);
    const QString mitBlank = z.join(u' ');
    // A blank may replace the row break only if FragetextTeilen finds the same rows again. If "A"
    // and "B" joined to "A B" came back as one row, the lists would differ and the break is
    // written into the cell instead.
    if (FragetextTeilen(mitBlank) == std::optional<QStringList>(z))
        return mitBlank;
    return z.join(u'\n');
}

QByteArray CsvAlsFragendatei(const CsvEinlesung& e)
{
    Fragenbestand bestand;
    bestand.Thema = e.Thema.left(200);
    bestand.Autor = e.Autor.left(200);
    bestand.Fragenzahl = static_cast<qint32>(e.Fragen.size());
    bool vermerken = false;
    for (size_t i = 0; i < e.Fragen.size(); ++i) {
        bestand.Slot(static_cast<int>(i) + 1) = e.Fragen[i].Inhalt;
        // The comparison uses the shortened header. With a topic of 250 characters the header
        // holds 200, so the questions differ from it and the remarks keep the full text.
        vermerken |= e.Fragen[i].Thema != bestand.Thema || e.Fragen[i].Autor != bestand.Autor;
    }
    QByteArray datei = FragenSchreiben(bestand);
    if (!vermerken)
        return datei;
    qsizetype ab = 0;
    for (size_t i = 0; i < e.Fragen.size(); ++i) {
        // The line ends on both sides make the search match a whole heading line and not a
        // bracketed number inside a text.
        const QByteArray kopf = "\r\n[" + QByteArray::number(static_cast<int>(i) + 1) + "]\r\n";
        const qsizetype stelle = datei.indexOf(kopf, ab);
        if (stelle < 0)
            break;
        const QByteArray vermerk =
            NachWin1252(kThemaVermerk + e.Fragen[i].Thema + QStringLiteral("\r\n") + kAutorVermerk + e.Fragen[i].Autor +
                        QStringLiteral("\r\n"));
        // The insertion point lies behind the first CR LF of the match, so the remarks stand on
        // lines of their own directly above the heading.
        datei.insert(stelle + 2, vermerk);
        // Continues behind the heading just handled, counting the inserted bytes. With a match at
        // 100, 40 bytes of remarks and the 7 bytes of "[1]" with its line ends, the next search
        // starts at 147.
        ab = stelle + 2 + vermerk.size() + kopf.size() - 2;
    }
    return datei;
}

QByteArray FragendateiAlsCsv(QByteArrayView dateibytes, const Fragenbestand& bestand)
{
    // A negative count becomes 0, which leaves a table with just its heading row.
    const int bis = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    // Right answer and range in the plainest columns that keep the file as it is:
    // "Richtig" and "Falsch 1-3" when every right answer comes first, "Stufe" when
    // every range lies on the ladder.
    bool richtigZuerst = true;
    bool stufen = true;
    for (int n = 1; n <= bis; ++n) {
        const Frage& f = bestand.Slot(n);
        // The first character of an answer is its mark, 1 for right and 0 for wrong. One question
        // that breaks the pattern switches the whole table to the columns A to D with "Lösung".
        for (int i = 1; i <= 4; ++i)
            richtigZuerst &= f.Antwort[static_cast<size_t>(i)].startsWith(i == 1 ? u'1' : u'0');
        stufen &= StufeVon(f.Min) > 0 && StufeVon(f.Max) >= StufeVon(f.Min);
    }
    QStringList kopf{QStringLiteral("Frage")};
    kopf << (richtigZuerst ? QStringList{QStringLiteral("Richtig"), QStringLiteral("Falsch 1"), QStringLiteral("Falsch 2"),
                                         QStringLiteral("Falsch 3")}
                           : QStringList{QStringLiteral("Antwort A"), QStringLiteral("Antwort B"),
                                         QStringLiteral("Antwort C"), QStringLiteral("Antwort D"),
                                         QStringLiteral("Lösung")});
    kopf << (stufen ? QStringList{QStringLiteral("Stufe")} : QStringList{QStringLiteral("Min"), QStringLiteral("Max")});
    kopf << QStringLiteral("Thema") << QStringLiteral("Autor");

    const auto vermerke = Vermerke(dateibytes);
    QStringList zeilen{kopf.join(u';')};
    for (int n = 1; n <= bis; ++n) {
        const Frage& f = bestand.Slot(n);
        QStringList zellen{FragetextVerbinden({f.FZ1, f.FZ2, f.FZ3})};
        QStringList richtige;
        for (int i = 1; i <= 4; ++i) {
            const QString& a = f.Antwort[static_cast<size_t>(i)];
            // The mark is cut off, since the columns already tell which answer is right.
            zellen << QString(a.mid(1)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (a.startsWith(u'1'))
                richtige << QString(QChar(u'A' + i - 1));
        }
        if (!richtigZuerst)
            zellen << richtige.join(QStringLiteral(", "));
        if (stufen) {
            const int von = StufeVon(f.Min);
            const int bisStufe = StufeVon(f.Max);
            // A range from rung 3 to rung 5 is written as "3-5", a single rung as "3".
            zellen << (von == bisStufe ? QString::number(von) : QStringLiteral("%1-%2").arg(von).arg(bisStufe));
        } else {
            zellen << QString::number(f.Min) << QString::number(f.Max);
        }
        const auto it = vermerke.find(n);
        const bool vermerkt = it != vermerke.end();
        // Topic and author fall back on the file's header separately, so one remark line alone is
        // enough to be used.
        zellen << (vermerkt && it->second.first ? *it->second.first : bestand.Thema);
        zellen << (vermerkt && it->second.second ? *it->second.second : bestand.Autor);
        for (QString& z : zellen)
            z = CsvZelle(z);
        zeilen << zellen.join(u';');
    }
    // The UTF-8 byte-order mark lets spreadsheet programs recognise the encoding and show umlauts
    // correctly.
    return "\xef\xbb\xbf" + (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

}  // namespace quivora::pruefer
