/*
 * Turns a CSV table of quiz questions into questions for a question file and collects errors,
 * replacements and hints as German messages. CsvEinlesen decodes the bytes, finds the separator
 * and takes the first row that is not blank as the header, which SpaltenLesen maps to cell
 * indexes; a faulty header ends the reading there. The rows below pass through one
 * Zeilenumwandler, which yields a question or the reason for refusing the row, so one bad row does
 * not stop the next. Row messages go through Meldungen, closed after the last message of its kind.
 * IstTabelle and CsvZellen share the decoding and splitting but convert nothing.
 */
#include "tabellen/Tabelle.h"
#include "tabellen/Zerlegen.h"

#include "questions/Ersatzzeichen.h"
#include "questions/Gewinnleiter.h"
#include "questions/Textregeln.h"
#include "questions/Win1252.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace quivora {

using namespace tabellen;

namespace {

// Characters of an answer as the file stores it: the flag, then the text with each
// line break as one TAB.
constexpr qsizetype kAntwortMax = 254;
// No value of a question file is longer than this: a longer cell is refused by the
// length checks, so only this much of it is looked at.
constexpr qsizetype kZelleMax = 1000;
// The longest question text that may fit into three lines: three lines and two breaks.
constexpr qsizetype kFragetextMax = 3 * kFragezeileMax + 2 * 2;

// Messages of one kind: the first kMeldungenMax, then only a count.
class Meldungen {
public:
    // Keeps a reference to the list, so the list must outlive this object.
    explicit Meldungen(QStringList& ziel) : ziel_(ziel) {}
    void operator<<(const QString& text)
    {
        // Messages beyond the limit are dropped but still counted; Abschliessen needs the full
        // count.
        if (++zahl_ <= kMeldungenMax)
            ziel_ << text;
    }
    // Call once, after the last message of this kind: it appends the line with the number of
    // dropped messages, and a second call would append it again. With kMeldungenMax + 7 messages
    // the line says 7; at or below the limit nothing is added.
    void Abschliessen(const QString& art)
    {
        if (zahl_ > kMeldungenMax)
            ziel_ << QStringLiteral("… und %1 weitere %2.").arg(QLocale(QLocale::German).toString(zahl_ - kMeldungenMax), art);
    }

private:
    QStringList& ziel_;
    qsizetype zahl_ = 0;
};

// Header names: lower case, without blanks, hyphens, underscores and dots.
QString Spaltenschluessel(QStringView kopf)
{
    // "Falsch 1", "falsch_1" and "FALSCH-1" all become "falsch1", the form in which SpalteErkennen
    // keeps its names.
    QString s;
    for (const QChar c : Getrimmt(kopf))
        if (!c.isSpace() && c != u'_' && c != u'.' && c != u'-')
            s += c.toLower();
    return s;
}

// Richtig has two meanings: next to Falsch1 to Falsch3 it holds the text of the right answer, next
// to the columns A to D it names the right one, as Loesung does.
enum class Spalte { Frage, A, B, C, D, Richtig, Falsch1, Falsch2, Falsch3, Loesung, Min, Max, Stufe, Thema, Autor };

// The designer's letters in the order of the file's answers 1 to 4.
constexpr std::array<Spalte, 4> kBuchstabenspalten = {Spalte::A, Spalte::C, Spalte::B, Spalte::D};

// Several spellings lead to one column, so "Antwort A" and "Antwort 1" in the same header count as
// a duplicate in SpaltenLesen. An unknown name gives nullopt, which is not an error by itself.
std::optional<Spalte> SpalteErkennen(QStringView kopf)
{
    // Refuses long cells before a key is built from them; the known names are all far shorter.
    if (kopf.size() > 40)
        return std::nullopt;
    // Numbered answer columns are the file's answers 1 to 4.
    static const std::map<QString, Spalte> kNamen = {
        {QStringLiteral("frage"), Spalte::Frage},       {QStringLiteral("fragetext"), Spalte::Frage},
        {QStringLiteral("antworta"), Spalte::A},        {QStringLiteral("antwort1"), Spalte::A},
        {QStringLiteral("antwortb"), Spalte::B},        {QStringLiteral("antwort3"), Spalte::B},
        {QStringLiteral("antwortc"), Spalte::C},        {QStringLiteral("antwort2"), Spalte::C},
        {QStringLiteral("antwortd"), Spalte::D},        {QStringLiteral("antwort4"), Spalte::D},
        {QStringLiteral("richtig"), Spalte::Richtig},   {QStringLiteral("richtigeantwort"), Spalte::Richtig},
        {QStringLiteral("falsch1"), Spalte::Falsch1},   {QStringLiteral("falsch2"), Spalte::Falsch2},
        {QStringLiteral("falsch3"), Spalte::Falsch3},   {QStringLiteral("lösung"), Spalte::Loesung},
        {QStringLiteral("loesung"), Spalte::Loesung},   {QStringLiteral("min"), Spalte::Min},
        {QStringLiteral("max"), Spalte::Max},           {QStringLiteral("stufe"), Spalte::Stufe},
        {QStringLiteral("stufen"), Spalte::Stufe},      {QStringLiteral("thema"), Spalte::Thema},
        {QStringLiteral("autor"), Spalte::Autor},       {QStringLiteral("autorin"), Spalte::Autor},
    };
    const auto it = kNamen.find(Spaltenschluessel(kopf));
    if (it == kNamen.end())
        return std::nullopt;
    return it->second;
}

// "1.000", "1 000 €", "1.000,00 €", "500000": an amount of the prize ladder in euros.
// Spreadsheets' currency cells carry cents, which must be zero.
std::optional<qint32> Betrag(QString text, bool mitGesperrt)
{
    // Blanks are removed wherever they stand, not only at the ends, so "1 000 €" becomes "1000"
    // before the number is matched.
    static const QRegularExpression kWaehrung(QStringLiteral("€|EUR|Euro|\\s|\\x{00A0}|\\x{202F}"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Dots count only as separators of full groups of three digits: "1.000" and "1000,00" match,
    // "1.00" and "1.000,50" do not. Capture 1 leaves out the cents or the ",-".
    static const QRegularExpression kZahl(QStringLiteral("^(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,0+|,-)?$"));
    text.remove(kWaehrung);
    const auto m = kZahl.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    // A run of digits too large for 32 bits clears ok and is refused like any other wrong amount.
    const qint32 wert = m.captured(1).remove(u'.').toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Only the exact amounts of the 15 steps pass; a number between two steps is not rounded.
    for (int s = 0; s < 15; ++s)
        if (kGewinnbetraege[static_cast<size_t>(s)] == wert)
            return wert;
    // The value that locks a question is accepted only where the caller allows it, which Umwandeln
    // does for Min but not for Max.
    if (mitGesperrt && wert == kMinGesperrt)
        return wert;
    return std::nullopt;
}

// "7" or "1-5" (also with an en dash or "bis"): the question's place in a game, 1 to 15.
std::optional<std::pair<int, int>> Stufen(const QString& text)
{
    static const QRegularExpression kMuster(
        QStringLiteral("^\\s*(\\d{1,2})\\s*(?:(?:-|–|bis)\\s*(\\d{1,2})\\s*)?$"));
    const auto m = kMuster.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int von = m.captured(1).toInt();
    // A single number is a range of one step: "7" gives 7 to 7.
    const int bis = m.captured(2).isEmpty() ? von : m.captured(2).toInt();
    // Both ends lie in 1 to 15 after this check, because von may not exceed bis. The caller uses
    // them, less one, as indexes into kGewinnbetraege. "0", "5-16" and "7-3" are refused.
    if (von < 1 || bis > 15 || von > bis)
        return std::nullopt;
    return std::pair{von, bis};
}

// A formula neutralised by the writer ("'=…", "'-5") without its apostrophe.
QString Entschaerft(QString text)
{
    // All leading apostrophes are skipped to find the character behind them, but just one is
    // removed: "'=x" becomes "=x" and "''=x" becomes "'=x". An apostrophe before an ordinary word,
    // or a text of nothing but apostrophes, stays as it is.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'')
        ++i;
    if (i > 0 && i < text.size() && QStringLiteral("=+-@").contains(text[i]))
        text.remove(0, 1);
    return text;
}

// The first character a question file must not hold: a control character other than
// TAB and line breaks (the loader would drop some at the ends and keep others).
std::optional<QChar> Steuerzeichen(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 32 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u < 0xA0))
            return c;
    }
    return std::nullopt;
}

// One row into a question. Returns the reason when it cannot be converted.
class Zeilenumwandler {
public:
    // Holds references only, so the columns, header cells, line breaker and message lists must
    // outlive the converter. It expects columns from a header without faults: Kopf looks them up
    // with at().
    Zeilenumwandler(const std::map<Spalte, int>& spalten, const QStringList& koepfe, const Fragenumbruch& umbruch,
                    Meldungen& ersetzungen, Meldungen& hinweise)
        : spalten_(spalten), koepfe_(koepfe), umbruch_(umbruch), ersetzungen_(ersetzungen), hinweise_(hinweise)
    {
    }

    // Fills ergebnis step by step, so after a returned reason it is only partly set and must be
    // dropped. nullopt means success.
    std::optional<QString> Umwandeln(const Datensatz& satz, Tabellenfrage& ergebnis)
    {
        // Zelle reads the row through this pointer, which is meant for the current call; the
        // caller reuses the record for the next row.
        satz_ = &satz;
        // Without the reset, a control character in one row would refuse every row after it.
        steuerzeichen_.reset();
        ergebnis.Zeile = satz.Zeile;
        Frage& f = ergebnis.Inhalt;

        // All cells are fetched before anything is judged, because Zelle notes control characters
        // and reports replacements on the way. Replacements are therefore reported even for a row
        // that is refused afterwards.
        const QString frage = Zelle(Spalte::Frage);
        // Indexes 1 to 4 are used, matching the numbering of the answers in f.Antwort; index 0
        // stays empty.
        std::array<QString, 5> antworten;
        std::array<Spalte, 5> antwortspalte{};
        // One column is enough to tell the two forms apart, since SpaltenLesen refuses a header
        // that mixes them or lacks one of the four.
        const bool richtigFalsch = spalten_.count(Spalte::Falsch1) > 0;
        const std::array<Spalte, 4> folge = richtigFalsch
                                                ? std::array{Spalte::Richtig, Spalte::Falsch1, Spalte::Falsch2, Spalte::Falsch3}
                                                : kBuchstabenspalten;
        for (size_t i = 1; i <= 4; ++i) {
            antwortspalte[i] = folge[i - 1];
            antworten[i] = Zelle(folge[i - 1]);
        }
        // In the lettered form "Lösung" wins over "Richtig" when the table has both, and the cell
        // of "Richtig" is then not read.
        const std::optional<Spalte> loesung = richtigFalsch ? std::nullopt
                                              : spalten_.count(Spalte::Loesung) ? std::optional(Spalte::Loesung)
                                              : spalten_.count(Spalte::Richtig) ? std::optional(Spalte::Richtig)
                                                                                : std::nullopt;
        const QString loesungstext = loesung ? Zelle(*loesung) : QString();
        const QString stufe = Zelle(Spalte::Stufe);
        const QString min = Zelle(Spalte::Min);
        const QString max = Zelle(Spalte::Max);
        ergebnis.Thema = Zelle(Spalte::Thema);
        ergebnis.Autor = Zelle(Spalte::Autor);
        // A control character in any column read above refuses the row, even in the topic or the
        // author.
        if (steuerzeichen_)
            return *steuerzeichen_;

        if (frage.isEmpty())
            return QStringLiteral("der Fragetext fehlt.");
        if (const auto grund = FragetextSetzen(frage, f))
            return grund;

        // In the form with wrong answers the right text was placed first in folge, so 1 is correct
        // there too.
        size_t richtig = 1;  // the column "Richtig", or answer A when no column names the right one
        if (loesung) {
            richtig = 0;
            const QString& l = loesungstext;
            // The position modulo 4, plus 1, is the answer's number in the file. "B" stands at 2
            // and gives 3; "b" at 6 also gives 3. Digits count in file order, so "2" at 9 gives 2,
            // which is column C.
            static const QString kBuchstaben = QStringLiteral("ACBDacbd1234");
            if (l.size() == 1 && kBuchstaben.contains(l))
                richtig = static_cast<size_t>(kBuchstaben.indexOf(l) % 4) + 1;
            // Runs only when no letter or digit matched, so a cell holding "1" means answer 1 even
            // if another answer's text is "1". Of several equal answers the first in file order is
            // taken.
            for (size_t i = 1; i <= 4 && richtig == 0; ++i)
                if (!l.isEmpty() && l == antworten[i])
                    richtig = i;
            // An empty solution cell ends here as well. Both texts come from the table and go in
            // through one arg call with two arguments, so a "%2" inside the cell is not taken for
            // a placeholder.
            if (richtig == 0)
                return QStringLiteral("„%1“ in der Spalte „%2“ nennt keine der vier Antworten: bitte A, B, C oder D "
                                      "eintragen.")
                    .arg(Auszug(l), Kopf(*loesung));
        }
        for (size_t i = 1; i <= 4; ++i) {
            const QString& a = antworten[i];
            if (a.isEmpty())
                return QStringLiteral("die Antwort in der Spalte „%1“ fehlt.").arg(Kopf(antwortspalte[i]));
            QString gespeichert = a;
            // Brings every kind of line break to one character, so that the length check counts it
            // as the file stores it; CR LF goes first, or it would become two breaks.
            gespeichert.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            // The 1 is the flag in front of the text: 253 characters still pass, 254 are refused.
            if (gespeichert.size() + 1 > kAntwortMax)
                return QStringLiteral("die Antwort in der Spalte „%1“ ist zu lang: eine Fragendatei fasst höchstens %2 "
                                      "Zeichen (ein Zeilenumbruch zählt als eines).")
                    .arg(Kopf(antwortspalte[i]))
                    .arg(kAntwortMax - 1);
            // Puts the flag in front, "1" for the right answer and "0" for the others, and writes
            // the breaks as CR LF again after counting.
            f.Antwort[i] = (i == richtig ? u'1' : u'0') + gespeichert.replace(u'\n', QStringLiteral("\r\n"));
        }
        // A wrong answer equal to the right one gives only a hint, and the row is still converted.
        // One hint per row is enough, hence the break below.
        for (size_t i = 1; i <= 4; ++i)
            if (i != richtig && antworten[i] == antworten[richtig]) {
                hinweise_ << QStringLiteral("Zeile %1: die richtige Antwort „%2“ steht auch in der Spalte „%3“ als "
                                            "falsche Antwort.")
                                 .arg(satz.Zeile)
                                 .arg(Auszug(antworten[richtig]), Kopf(antwortspalte[i]));
                break;
            }

        // The header has either "Stufe" or both "Min" and "Max", as SpaltenLesen has checked, so
        // the other branch can rely on both amounts being there.
        if (spalten_.count(Spalte::Stufe)) {
            const auto stufen = Stufen(stufe);
            if (!stufen)
                return QStringLiteral("„%1“ in der Spalte „%2“ ist keine Stufe: bitte eine Zahl von 1 bis 15 oder einen "
                                      "Bereich wie „1-5“ eintragen.")
                    .arg(Auszug(stufe), Kopf(Spalte::Stufe));
            // Steps count from 1 and the ladder from 0: "1-5" takes the amounts at indexes 0 and
            // 4.
            f.Min = kGewinnbetraege[static_cast<size_t>(stufen->first - 1)];
            f.Max = kGewinnbetraege[static_cast<size_t>(stufen->second - 1)];
        } else {
            // An empty cell is no amount and refuses the row; there is no default for Min or Max.
            for (const auto& [sp, s] : {std::pair{Spalte::Min, &min}, std::pair{Spalte::Max, &max}}) {
                const auto betrag = Betrag(*s, sp == Spalte::Min);
                if (!betrag)
                    return QStringLiteral("„%1“ in der Spalte „%2“ ist kein Betrag der Gewinnleiter (0, 100, 200, 300, "
                                          "500, 1.000 … 500.000 €).")
                        .arg(Auszug(*s), Kopf(sp));
                (sp == Spalte::Min ? f.Min : f.Max) = *betrag;
            }
            // The locking value is exempt because it is a marker in Min and not the lower end of a
            // range.
            if (f.Min > f.Max && f.Min != kMinGesperrt)
                return QStringLiteral("Min (%1) ist größer als Max (%2): die Frage würde nie gestellt.")
                    .arg(f.Min)
                    .arg(f.Max);
        }
        // Derived from Min alone: a question with the locking value counts as used. With "Stufe"
        // Min comes from the ladder instead.
        f.Benutzt = f.Min == kMinGesperrt;
        for (const QString* wert : {&ergebnis.Thema, &ergebnis.Autor})
            if (wert->contains(u'\n') || wert->contains(u'\r'))
                return QStringLiteral("Thema und Autor dürfen keinen Zeilenumbruch enthalten.");
        return std::nullopt;
    }

private:
    // The question's lines; the reason when it has more than three or they are too long.
    // The length is checked before the text is measured.
    std::optional<QString> FragetextSetzen(const QString& frage, Frage& f) const
    {
        // CR LF stands first in the pattern; otherwise one Windows line break would split twice
        // and leave an empty line between.
        static const QRegularExpression kUmbruch(QStringLiteral("\\r\\n|\\r|\\n"));
        const QStringList zeilen = frage.split(kUmbruch);
        // More than three lines means at least four, so zeilen[3], the first line too many, exists
        // for the message.
        if (zeilen.size() > 3)
            return QStringLiteral("der Fragetext hat %1 Zeilen, eine Frage höchstens drei: der Zeilenumbruch vor "
                                  "„%2“ ist einer zu viel. Bitte die Zeilenumbrüche in der Zelle entfernen oder "
                                  "zusammenfassen.")
                .arg(zeilen.size())
                .arg(Auszug(Getrimmt(QStringView(zeilen[3])), 40));
        // The length limit allows two characters for each of the two breaks, so three full lines
        // with CR LF still reach the measuring.
        const auto teile = frage.size() > kFragetextMax ? std::nullopt : FragetextTeilen(frage, umbruch_);
        if (!teile)
            return QStringLiteral("der Fragetext ist zu lang: er muss in drei Zeilen zu je %1 Zeichen passen.")
                .arg(kFragezeileMax);
        // value() gives an empty string for a line that is not there, so a short question leaves
        // FZ2 and FZ3 empty.
        f.FZ1 = teile->value(0);
        f.FZ2 = teile->value(1);
        f.FZ3 = teile->value(2);
        return std::nullopt;
    }

    // Throws when the column is not in the header, so callers ask only for columns they know to
    // exist.
    QString Kopf(Spalte s) const { return Auszug(Getrimmt(QStringView(koepfe_.value(spalten_.at(s)))), 40); }

    // The cell trimmed, without the writer's formula apostrophe, with characters the
    // question file cannot hold replaced by their stand-in and reported with row and
    // column. Of a cell longer than any value only the beginning is kept: it fails the
    // length checks all the same.
    QString Zelle(Spalte s)
    {
        // A missing column and a row that ends early both read as an empty cell; the caller
        // decides whether that is a fault.
        const auto it = spalten_.find(s);
        if (it == spalten_.end() || it->second >= satz_->Zellen.size())
            return QString();
        const QString& zelle = satz_->Zellen[it->second];
        // Looks at the untrimmed cell, so control characters at its ends are found too. Only the
        // first one in the row is kept for the message.
        if (const auto c = Steuerzeichen(zelle); c && !steuerzeichen_)
            steuerzeichen_ = QStringLiteral("in der Spalte „%1“ steht das Steuerzeichen mit dem Code %2, das eine "
                                            "Fragendatei nicht aufnimmt. Bitte die Zelle neu eintippen.")
                                 .arg(Kopf(s))
                                 .arg(c->unicode());
        // Cut before the apostrophe is removed, with one character more than the limit, so an
        // overlong cell keeps at least kZelleMax characters.
        QString text = Entschaerft(Getrimmt(QStringView(zelle)).left(kZelleMax + 1).toString());
        if (text.contains(u'\t')) {
            ersetzungen_ << QStringLiteral("Zeile %1, Spalte „%2“: ein Tabulator wird zum Leerzeichen.")
                                .arg(satz_->Zeile)
                                .arg(Kopf(s));
            text.replace(u'\t', u' ');
        }
        const QList<char32_t> fremd = NichtDarstellbareZeichen(text);
        if (fremd.isEmpty())
            return text;
        QStringList teile;
        // Names at most five characters and counts the rest: seven give five entries and "und 2
        // weitere".
        for (const char32_t z : fremd.mid(0, 5)) {
            const QString ersatz = Ersatzzeichen(z);
            teile << (ersatz.isEmpty() ? QStringLiteral("„%1“ hat keinen Ersatz und wird zu „?“").arg(QString::fromUcs4(&z, 1))
                                       : QStringLiteral("„%1“ wird zu „%2“").arg(QString::fromUcs4(&z, 1), ersatz));
        }
        if (fremd.size() > 5)
            teile << QStringLiteral("und %1 weitere").arg(fremd.size() - 5);
        ersetzungen_ << QStringLiteral("Zeile %1, Spalte „%2“: %3 (die Fragendatei kann %4 nicht speichern).")
                            .arg(satz_->Zeile)
                            .arg(Kopf(s), teile.join(QStringLiteral(", ")),
                                 fremd.size() == 1 ? QStringLiteral("das Zeichen") : QStringLiteral("diese Zeichen"));
        return Speicherbar(text);
    }

    const std::map<Spalte, int>& spalten_;
    const QStringList& koepfe_;
    const Fragenumbruch& umbruch_;
    Meldungen& ersetzungen_;
    Meldungen& hinweise_;
    const Datensatz* satz_ = nullptr;
    std::optional<QString> steuerzeichen_;
};

// The distinct values in order of first appearance, joined, at most 200 characters;
// verschieden tells whether the rows differ.
QString Zusammenfassen(const std::vector<Tabellenfrage>& fragen, QString Tabellenfrage::*feld, bool& verschieden)
{
    QStringList werte;
    verschieden = false;
    for (const auto& f : fragen) {
        // Empty values count as a difference: one row with an author and one without set
        // verschieden, although only one name is joined. With no questions the loop does not run
        // and front() is not called.
        verschieden |= f.*feld != fragen.front().*feld;
        if (!(f.*feld).isEmpty() && !werte.contains(f.*feld) && werte.size() < 20)
            werte << f.*feld;
    }
    return werte.join(QStringLiteral(", ")).left(200);
}

// The header's columns; the faults of the header in e.Fehler.
std::map<Spalte, int> SpaltenLesen(const Datensatz& kopf, CsvEinlesung& e, Meldungen& hinweise)
{
    // The returned map is complete only if e.Fehler stayed empty; the caller must check that
    // before it converts rows.
    std::map<Spalte, int> spalten;
    for (qsizetype i = 0; i < kopf.Zellen.size(); ++i) {
        const QStringView name = Getrimmt(QStringView(kopf.Zellen[i]));
        const auto spalte = SpalteErkennen(name);
        if (!spalte) {
            // An unknown column costs only a hint, and one without a name is passed over silently.
            if (!name.isEmpty())
                hinweise << QStringLiteral("Die Spalte „%1“ wird nicht gelesen.").arg(Auszug(name, 40));
        } else if (spalten.count(*spalte)) {
            // The first of two equal columns keeps its index; the error stops the conversion
            // anyway.
            e.Fehler << QStringLiteral("Zeile %1: die Spalte „%2“ steht zweimal in der Kopfzeile.")
                            .arg(kopf.Zeile)
                            .arg(name.toString());
        } else {
            spalten[*spalte] = static_cast<int>(i);
        }
    }
    const auto hat = [&](Spalte s) { return spalten.count(s) > 0; };
    const auto name = [&](Spalte s) { return Auszug(Getrimmt(QStringView(kopf.Zellen[spalten.at(s)])), 40); };
    const bool richtigFalsch = hat(Spalte::Falsch1) || hat(Spalte::Falsch2) || hat(Spalte::Falsch3);
    const bool abcd = hat(Spalte::A) || hat(Spalte::B) || hat(Spalte::C) || hat(Spalte::D);
    // A header with no answer columns at all is treated as the form with wrong answers, so the
    // message below lists the columns of that form as missing.
    e.Form.Antworten = richtigFalsch || !abcd ? Antwortspalten::RichtigFalsch : Antwortspalten::Buchstaben;
    e.Form.Bereich = hat(Spalte::Stufe) ? Bereichsspalten::Stufe : Bereichsspalten::MinMax;
    QStringList fehlend;
    if (!hat(Spalte::Frage))
        fehlend << QStringLiteral("„Frage“");
    if (richtigFalsch && abcd)
        e.Fehler << QStringLiteral("Zeile %1: die Kopfzeile hat „Antwort A“ bis „D“ und „Falsch 1“ bis „3“; bitte nur eine "
                                   "der beiden Formen verwenden.")
                        .arg(kopf.Zeile);
    else if (richtigFalsch || !abcd) {
        if (hat(Spalte::Loesung))
            hinweise << QStringLiteral("Die Spalte „%1“ wird nicht gelesen: richtig ist die Antwort in der Spalte "
                                       "„Richtig“.")
                            .arg(name(Spalte::Loesung));
        for (const auto& [s, text] : {std::pair{Spalte::Richtig, "„Richtig“"}, std::pair{Spalte::Falsch1, "„Falsch 1“"},
                                      std::pair{Spalte::Falsch2, "„Falsch 2“"}, std::pair{Spalte::Falsch3, "„Falsch 3“"}})
            if (!hat(s))
                fehlend << QString::fromUtf8(text);
    } else {
        for (const auto& [s, text] : {std::pair{Spalte::A, "„Antwort A“"}, std::pair{Spalte::B, "„Antwort B“"},
                                      std::pair{Spalte::C, "„Antwort C“"}, std::pair{Spalte::D, "„Antwort D“"}})
            if (!hat(s))
                fehlend << QString::fromUtf8(text);
        // Only a hint: Umwandeln then leaves the right answer at 1, which is column A.
        if (!hat(Spalte::Loesung) && !hat(Spalte::Richtig))
            hinweise << QStringLiteral("Die Tabelle hat keine Spalte „Lösung“: in jeder Zeile gilt die Antwort A als "
                                       "richtig.");
    }
    if (hat(Spalte::Stufe) && (hat(Spalte::Min) || hat(Spalte::Max)))
        e.Fehler << QStringLiteral("Zeile %1: die Kopfzeile hat „Stufe“ und „Min“/„Max“; bitte nur eine der beiden Formen "
                                   "verwenden.")
                        .arg(kopf.Zeile);
    else if (!hat(Spalte::Stufe)) {
        if (!hat(Spalte::Min))
            fehlend << QStringLiteral("„Min“ (oder „Stufe“)");
        if (!hat(Spalte::Max))
            fehlend << QStringLiteral("„Max“ (oder „Stufe“)");
    }
    // All missing columns go into one message, so that the header can be completed in one go.
    if (!fehlend.isEmpty())
        e.Fehler << QStringLiteral("Zeile %1: der Kopfzeile %2 %3.")
                        .arg(kopf.Zeile)
                        .arg(fehlend.size() == 1 ? QStringLiteral("fehlt die Spalte") : QStringLiteral("fehlen die Spalten"),
                             fehlend.join(QStringLiteral(", ")));
    return spalten;
}

}  // namespace

QString Speicherbar(const QString& text)
{
    QString ergebnis;
    for (const char32_t z : MitErsatzzeichen(text).toUcs4()) {
        const QString einzeln = QString::fromUcs4(&z, 1);
        ergebnis += Win1252Darstellbar(einzeln) ? einzeln : QStringLiteral("?");
    }
    return ergebnis;
}

// All or nothing: a fault in the splitting discards the rows already read and returns an empty
// list. Blank rows and the header stay in, and the cells are not trimmed here.
std::vector<QStringList> CsvZellen(QByteArrayView bytes)
{
    const Tabellentext text = Dekodieren(bytes);
    Zerleger zerleger(text.Inhalt, TrennerErkennen(text.Inhalt));
    std::vector<QStringList> zellen;
    Datensatz satz;
    while (zerleger.Naechster(satz))
        zellen.push_back(satz.Zellen);
    if (zerleger.Fehler())
        zellen.clear();
    return zellen;
}

bool IstTabelle(QByteArrayView bytes)
{
    // The header row lies at the beginning; a few kilobytes hold it.
    const Tabellentext text = Dekodieren(bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024)));
    // The separator is judged from the shortened text, as is the header.
    Zerleger zerleger(text.Inhalt, TrennerErkennen(text.Inhalt));
    Datensatz kopf;
    // If only blank rows are found, kopf holds no known column name and the answer is false.
    while (zerleger.Naechster(kopf))
        if (!Leer(kopf))
            break;
    bool frage = false;
    bool richtig = false;
    for (const QString& zelle : std::as_const(kopf.Zellen)) {
        const auto spalte = SpalteErkennen(Getrimmt(QStringView(zelle)));
        // An unrecognised header is nullopt, which compares unequal to every column.
        frage |= spalte == Spalte::Frage;
        richtig |= spalte == Spalte::Richtig || spalte == Spalte::A;
    }
    // Looser than SpaltenLesen: a question column with "Richtig" or answer A is enough. A table
    // with other columns missing is still accepted here, and CsvEinlesen then names what is
    // missing.
    return frage && richtig;
}

CsvEinlesung CsvEinlesen(QByteArrayView bytes, const QString& titel, const QString& ersatztitel,
                         const Fragenumbruch& umbruch)
{
    CsvEinlesung e;
    Meldungen fehler(e.Fehler);
    Meldungen ersetzungen(e.Ersetzungen);
    Meldungen hinweise(e.Hinweise);
    const Tabellentext text = Dekodieren(bytes);
    e.Kodierung = text.Kodierung;
    e.Trenner = TrennerErkennen(text.Inhalt);

    Zerleger zerleger(text.Inhalt, e.Trenner);
    Datensatz kopf;
    // Ends with either the header or, if there is none, a blank or empty record, which the next
    // check tells apart.
    while (zerleger.Naechster(kopf) && Leer(kopf)) {
    }
    if (kopf.Zellen.isEmpty() || Leer(kopf)) {
        // A fault in the splitting explains the missing header better than the general message
        // does, so it comes first.
        e.Fehler << zerleger.Fehler().value_or(QStringLiteral("Die Tabelle ist leer."));
        return e;
    }
    const std::map<Spalte, int> spalten = SpaltenLesen(kopf, e, hinweise);
    if (!e.Fehler.isEmpty()) {
        // Only the hints need closing here, since no row has been read and the other two lists
        // have had no messages yet.
        hinweise.Abschliessen(QStringLiteral("Hinweise"));
        return e;
    }

    Zeilenumwandler umwandler(spalten, kopf.Zellen, umbruch, ersetzungen, hinweise);
    Datensatz satz;
    while (zerleger.Naechster(satz)) {
        if (Leer(satz))
            continue;
        // Counts converted questions, not rows, so blank and refused rows take no room. The
        // message appears only if another row with content follows a full file.
        if (e.Fragen.size() >= static_cast<size_t>(kFragenKapazitaet)) {
            fehler << QStringLiteral("Zeile %1: eine Fragendatei fasst höchstens %2 Fragen; die Zeilen ab hier werden "
                                     "nicht umgewandelt.")
                          .arg(satz.Zeile)
                          .arg(kFragenKapazitaet);
            break;
        }
        // A new question for each row, since a refused row leaves its own partly filled.
        Tabellenfrage frage;
        // The reason is inserted last, so a "%1" quoted in it from a cell stays plain text.
        if (const auto grund = umwandler.Umwandeln(satz, frage))
            fehler << QStringLiteral("Zeile %1: %2").arg(satz.Zeile).arg(*grund);
        else
            e.Fragen.push_back(std::move(frage));
    }
    // A fault in the splitting ends the loop like the end of the table does and must be asked for
    // afterwards. Questions read before it stay in e.Fragen.
    if (zerleger.Fehler())
        fehler << *zerleger.Fehler();
    fehler.Abschliessen(QStringLiteral("Zeilen, die sich nicht umwandeln lassen"));
    ersetzungen.Abschliessen(QStringLiteral("Zellen mit ersetzten Zeichen"));

    bool themenVerschieden = false;
    bool autorenVerschieden = false;
    const QString themen = Zusammenfassen(e.Fragen, &Tabellenfrage::Thema, themenVerschieden);
    // The given title wins, then the topics of the rows joined together, then ersatztitel if
    // neither has any text.
    e.Thema = !titel.isEmpty() ? titel : themen;
    if (e.Thema.isEmpty())
        e.Thema = ersatztitel;
    e.Autor = Zusammenfassen(e.Fragen, &Tabellenfrage::Autor, autorenVerschieden);
    // A question file has one title and one author; the rows' own do not fit its layout.
    if (themenVerschieden && titel.isEmpty())
        hinweise << QStringLiteral("Die Zeilen nennen verschiedene Themen; eine Fragendatei hat nur einen Titel: „%1“. "
                                   "Einen anderen gibt die Option --titel.")
                        .arg(e.Thema);
    if (autorenVerschieden)
        hinweise << QStringLiteral("Die Zeilen nennen verschiedene Autoren; die Fragendatei nennt sie zusammen: „%1“.")
                        .arg(e.Autor);
    hinweise.Abschliessen(QStringLiteral("Hinweise"));
    // Only when nothing else went wrong: if every row was refused, their own messages already say
    // why there is no question.
    if (e.Fragen.empty() && e.Fehler.isEmpty())
        e.Fehler << QStringLiteral("Die Tabelle hat unter der Kopfzeile keine Frage.");
    return e;
}

}  // namespace quivora
