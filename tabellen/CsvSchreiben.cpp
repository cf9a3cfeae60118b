/*
 * Writes a question stock as a CSV table and turns a table already read into a question file.
 * TabellenformFuer picks the columns, FragendateiAlsCsv builds header and rows from them, and
 * CsvZelle escapes the row's cells last. FragetextTeilen and FragetextVerbinden are a pair:
 * joining tests its result by splitting it again, so both directions need the same umbruch. What
 * ties the functions together is the answer format, a leading '1' for right or '0' for wrong
 * before the text.
 */
#include "tabellen/Tabelle.h"

#include "questions/Fragenlader.h"
#include "questions/Gewinnleiter.h"
#include "questions/Textregeln.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace quivora {
namespace {

constexpr int kZiehstufen = 15;

// Splits at blanks into pieces of at most 120 characters; empty when a word is longer.
std::optional<QStringList> NachZeichenTeilen(QString rest)
{
    QStringList teile;
    while (rest.size() > kFragezeileMax) {
        // The search starts at index kFragezeileMax itself, since a blank there still leaves a
        // piece of exactly that length. A blank at 0 would give an empty piece, so it counts as no
        // break, like -1.
        const qsizetype blank = rest.lastIndexOf(u' ', kFragezeileMax);
        if (blank <= 0)
            return std::nullopt;
        teile << Getrimmt(rest.left(blank));
        rest = Getrimmt(rest.mid(blank + 1));
    }
    teile << rest;
    return teile;
}

int StufeVon(qint32 betrag)
{
    for (int s = 0; s < kZiehstufen; ++s)
        if (kGewinnbetraege[static_cast<size_t>(s)] == betrag)
            return s + 1;
    return 0;
}

// Max needs no test of its own against 0: a step at least as high as a positive one is positive
// too.
bool AufDerLeiter(const Frage& f) { return StufeVon(f.Min) > 0 && StufeVon(f.Max) >= StufeVon(f.Min); }

// A cell as the table holds it: quoted where it has a separator, a quote, a line break
// or blanks at an end; with a leading apostrophe where a spreadsheet would run it as a
// formula, or where it already begins with apostrophes before such a sign (reading
// takes exactly one off, so the text comes back as it was).
QString CsvZelle(const QString& text)
{
    static const QRegularExpression kFormel(QStringLiteral("^'*[=+\\-@]"));
    // The apostrophe goes on before the quoting is decided, so it ends up inside the quotes: =A;B
    // becomes '=A;B and then "'=A;B".
    QString z = kFormel.match(text).hasMatch() ? u'\'' + text : text;
    static const QRegularExpression kZitieren(QStringLiteral("[;\"\\r\\n]"));
    if (!z.contains(kZitieren) && Getrimmt(z) == z)
        return z;
    return u'"' + z.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QChar Antwortbuchstabe(int antwort)
{
    // Answers 2 and 3 swap letters: 2 is C and 3 is B. Numbers outside 1 to 4 are clamped, so 0
    // gives A and 5 gives D.
    static constexpr char16_t kBuchstaben[] = u"ACBD";
    return QChar(kBuchstaben[std::clamp(antwort, 1, 4) - 1]);
}

std::optional<QStringList> FragetextTeilen(const QString& text, const Fragenumbruch& umbruch)
{
    // CR LF stands first so that it counts as one break and not as two with an empty line between
    // them.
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
    // same rows; a text that needs more rows than three is split by characters. Only a
    // text that can fit at all is measured.
    const QString& eine = zeilen.front();
    // Three full lines plus the two blanks between them: at 120 characters a line, 362 is the
    // longest text that can fit.
    if (eine.size() > 3 * kFragezeileMax + 2)
        return std::nullopt;
    if (umbruch) {
        const std::optional<QStringList> gesetzt = umbruch(eine);
        // The measured wrap is taken only if its rows, joined by blanks, give back the very same
        // text; otherwise, or with a row over the limit, the split by characters decides.
        const bool passt = gesetzt && gesetzt->size() <= 3 && gesetzt->join(u' ') == eine &&
                           std::all_of(gesetzt->begin(), gesetzt->end(),
                                       [](const QString& z) { return z.size() <= kFragezeileMax; });
        if (passt)
            return gesetzt->isEmpty() ? QStringList{eine} : *gesetzt;
    }
    auto teile = NachZeichenTeilen(eine);
    if (!teile || teile->size() > 3)
        return std::nullopt;
    return teile;
}

QString FragetextVerbinden(const QStringList& zeilen, const Fragenumbruch& umbruch)
{
    QStringList z = zeilen;
    while (!z.isEmpty() && z.back().isEmpty())
        z.removeLast();
    if (z.size() <= 1)
        return z.value(0);
    const QString mitBlank = z.join(u' ');
    // The blank is used only if splitting reproduces these lines. Without umbruch, "Wer war" and
    // "das?" would come back as the single line "Wer war das?", so they are joined by a line break
    // instead.
    if (FragetextTeilen(mitBlank, umbruch) == std::optional<QStringList>(z))
        return mitBlank;
    return z.join(u'\n');
}

QByteArray CsvAlsFragendatei(const CsvEinlesung& e)
{
    Fragenbestand bestand;
    bestand.Thema = e.Thema.left(200);
    bestand.Autor = e.Autor.left(200);
    bestand.Fragenzahl = static_cast<qint32>(std::min<size_t>(e.Fragen.size(), kFragenKapazitaet));
    for (int n = 1; n <= bestand.Fragenzahl; ++n)
        bestand.Slot(n) = e.Fragen[static_cast<size_t>(n) - 1].Inhalt;
    return FragenSchreiben(bestand);
}

bool RichtigeAntwortZuerst(const Fragenbestand& bestand)
{
    const int bis = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    for (int n = 1; n <= bis; ++n)
        for (size_t i = 1; i <= 4; ++i)
            if (!bestand.Slot(n).Antwort[i].startsWith(i == 1 ? u'1' : u'0'))
                return false;
    return true;
}

Tabellenform TabellenformFuer(const Fragenbestand& bestand, std::optional<Tabellenform> wunsch)
{
    const int bis = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    bool leiter = true;
    for (int n = 1; n <= bis; ++n)
        leiter &= AufDerLeiter(bestand.Slot(n));
    Tabellenform form = wunsch.value_or(RichtigeAntwortZuerst(bestand) && leiter ? kFragenblatt : kLoesungsblatt);
    // Applied after value_or, so it overrides a wished Stufe as well; a single range off the
    // ladder switches the whole table.
    if (!leiter)
        form.Bereich = Bereichsspalten::MinMax;
    return form;
}

QByteArray FragendateiAlsCsv(const Fragenbestand& bestand, Tabellenform form, const Fragenumbruch& umbruch)
{
    const int bis = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    bool leiter = true;
    for (int n = 1; n <= bis; ++n)
        leiter &= AufDerLeiter(bestand.Slot(n));
    // Checked again here because a caller may pass a form that did not come from TabellenformFuer,
    // and StufeVon gives 0 for an amount off the ladder.
    const bool stufen = form.Bereich == Bereichsspalten::Stufe && leiter;
    const bool richtigFalsch = form.Antworten == Antwortspalten::RichtigFalsch;
    const bool mitThema = !bestand.Thema.isEmpty();
    const bool mitAutor = !bestand.Autor.isEmpty();

    // The header must follow the same order and the same conditions as the row cells below, or
    // values land under the wrong heading.
    QStringList kopf{QStringLiteral("Frage")};
    kopf << (richtigFalsch ? QStringList{QStringLiteral("Richtig"), QStringLiteral("Falsch 1"), QStringLiteral("Falsch 2"),
                                         QStringLiteral("Falsch 3")}
                           : QStringList{QStringLiteral("Antwort A"), QStringLiteral("Antwort B"),
                                         QStringLiteral("Antwort C"), QStringLiteral("Antwort D"),
                                         QStringLiteral("Lösung")});
    kopf << (stufen ? QStringList{QStringLiteral("Stufe")} : QStringList{QStringLiteral("Min"), QStringLiteral("Max")});
    if (mitThema)
        kopf << QStringLiteral("Thema");
    if (mitAutor)
        kopf << QStringLiteral("Autor");

    QStringList zeilen{kopf.join(u';')};
    for (int n = 1; n <= bis; ++n) {
        const Frage& f = bestand.Slot(n);
        QStringList zellen{FragetextVerbinden({f.FZ1, f.FZ2, f.FZ3}, umbruch)};
        const auto antwort = [&](size_t i) { return QString(f.Antwort[i].mid(1)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
        if (richtigFalsch) {
            // The right answer first, then the wrong ones in the file's order.
            std::array<size_t, 4> folge{1, 2, 3, 4};
            // With answer 3 right the order becomes 3, 1, 2, 4.
            std::stable_partition(folge.begin(), folge.end(), [&](size_t i) { return f.Antwort[i].startsWith(u'1'); });
            for (const size_t i : folge)
                zellen << antwort(i);
        } else {
            QStringList richtige;
            // This order makes the columns match Antwortbuchstabe: 1 is A, 3 is B, 2 is C, 4 is D.
            // If answers 1 and 2 are both right, the last cell reads "A, C".
            for (const int i : {1, 3, 2, 4}) {
                zellen << antwort(static_cast<size_t>(i));
                if (f.Antwort[static_cast<size_t>(i)].startsWith(u'1'))
                    richtige << QString(Antwortbuchstabe(i));
            }
            zellen << richtige.join(QStringLiteral(", "));
        }
        if (stufen) {
            const int von = StufeVon(f.Min);
            const int bisStufe = StufeVon(f.Max);
            zellen << (von == bisStufe ? QString::number(von) : QStringLiteral("%1-%2").arg(von).arg(bisStufe));
        } else {
            zellen << QString::number(f.Min) << QString::number(f.Max);
        }
        if (mitThema)
            zellen << bestand.Thema;
        if (mitAutor)
            zellen << bestand.Autor;
        // Escaping has to come before the join: afterwards a separator inside a cell could not be
        // told from one between cells.
        for (QString& z : zellen)
            z = CsvZelle(z);
        zeilen << zellen.join(u';');
    }
    return "\xef\xbb\xbf" + (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

}  // namespace quivora
