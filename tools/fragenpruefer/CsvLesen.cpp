/*
 * Reads a question table in CSV form and turns its rows into questions, collecting messages
 * instead of stopping at the first bad row. In CsvEinlesen the bytes are decoded, the separator is
 * found, the text is split into records and the header is matched to columns; then one
 * Zeilenumwandler converts row after row. The header must be checked completely before the first
 * row, because the converter looks up column titles on the assumption that the column exists.
 * Errors, replaced characters and remarks are gathered in the same CsvEinlesung as the questions.
 * CsvZellen ends after the splitting and returns the raw cells.
 */
#include "tools/fragenpruefer/Tabelle.h"

#include "game/Spielzustand.h"
#include "questions/Ersatzzeichen.h"
#include "questions/Textregeln.h"
#include "questions/Win1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <map>
#include <optional>

namespace quivora::pruefer {
namespace {

// Characters of an answer as the file stores it: the flag, then the text with each
// line break as one TAB.
constexpr qsizetype kAntwortMax = 254;

// The decoded content together with the name of the encoding, which CsvEinlesen passes on to its
// caller.
struct Text {
    QString Inhalt;
    QString Kodierung;
};

Text Dekodieren(QByteArrayView bytes)
{
    // The byte order marks are asked first because they settle the encoding; without one, UTF-8 is
    // tried and Windows-1252 is the fallback.
    if (bytes.startsWith("\xef\xbb\xbf"))
        return {QString::fromUtf8(bytes.sliced(3)), QStringLiteral("UTF-8 mit BOM")};
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        // The decoder takes the byte order from the mark. The flag lets the mark through as a
        // character, so it is removed here; left in, it would stick to the first column title and
        // the column would not be recognised.
        QStringDecoder dekoder(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInitialBom);
        QString text = dekoder(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return {text, QStringLiteral("UTF-16")};
    }
    // Stateless makes a sequence cut off at the end an error instead of a wait for more bytes. An
    // "ö" stored as the single byte 0xF6 is not valid UTF-8 and leads to the fallback, while plain
    // ASCII is reported as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return {text, QStringLiteral("UTF-8")};
    return {VonWin1252(bytes), QStringLiteral("Windows-1252")};
}

// The separator that occurs most often in the first line outside quotes; ";" wins a tie.
QChar TrennerErkennen(const QString& text)
{
    std::map<QChar, int> zahl;
    bool zitat = false;
    for (const QChar c : text) {
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (c == u'"')
            zitat = !zitat;
        else if (!zitat && (c == u'\n' || c == u'\r'))
            break;
        else if (!zitat && (c == u';' || c == u',' || c == u'\t'))
            ++zahl[c];
    }
    QChar trenner = u';';
    // A strictly larger count is needed to replace the current choice. With two tabs, two commas
    // and one semicolon the tab is taken, since it is tried before the comma.
    for (const QChar c : {QChar(u'\t'), QChar(u',')})
        if (zahl[c] > zahl[trenner])
            trenner = c;
    return trenner;
}

// One row of the table. Zeile keeps its number when blank rows are removed later, so messages
// still point to the right row.
struct Datensatz {
    int Zeile = 0;  // counted as the spreadsheet does: one per record
    QStringList Zellen;
};

// Splits the text into records and cells. Quoted cells may hold separators, line
// breaks and doubled quotes. False with a message when a quote is never closed.
bool Zerlegen(const QString& text, QChar trenner, std::vector<Datensatz>& saetze, QString& fehler)
{
    Datensatz satz{1, {}};
    QString zelle;
    bool zitat = false;
    // Set once the cell has had its quoted part. A later quote in the same cell is then an
    // ordinary character: "a"b" gives ab".
    bool warZitat = false;
    int zitatBeginn = 0;
    const auto zelleFertig = [&] {
        satz.Zellen << zelle;
        zelle.clear();
        warZitat = false;
    };
    // Closes the last cell too, so a record has at least one cell. An empty line therefore becomes
    // a record and still counts as a row.
    const auto satzFertig = [&] {
        zelleFertig();
        saetze.push_back(satz);
        satz = Datensatz{satz.Zeile + 1, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (zitat) {
            // Must be tested before the closing quote: two quotes in a row stand for one in the
            // text, and the second is skipped.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                zelle += u'"';
                ++i;
            } else if (c == u'"') {
                zitat = false;
            } else {
                zelle += c;
            }
        } else if (c == u'"' && Getrimmt(zelle).isEmpty() && !warZitat) {
            // Blanks between the separator and the opening quote are dropped.
            zelle.clear();
            zitat = warZitat = true;
            // Remembers where the quoted cell began; the missing end is noticed only at the end of
            // the text, far from the cause.
            zitatBeginn = satz.Zeile;
        } else if (c == trenner) {
            zelleFertig();
        } else if (c == u'\r' || c == u'\n') {
            // "\r\n" is one line end. Taken as two, it would put an empty record behind each row
            // and double the row numbers.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            satzFertig();
        } else {
            zelle += c;
        }
    }
    if (zitat) {
        fehler = QStringLiteral("Zeile %1: ein Anführungszeichen wird bis zum Ende der Tabelle nicht geschlossen.")
                     .arg(zitatBeginn);
        return false;
    }
    // A last row without a line end is still stored, and a line end at the close of the text adds
    // no further record.
    if (!zelle.isEmpty() || !satz.Zellen.isEmpty())
        satzFertig();
    return true;
}

// Header names: lower case, without blanks, hyphens, underscores and dots.
QString Spaltenschluessel(const QString& kopf)
{
    // "Antwort A", "antwort_a" and "Antwort-A" all become "antworta".
    QString s = Getrimmt(kopf).toLower();
    s.remove(QRegularExpression(QStringLiteral("[\\s_.\\-]")));
    return s;
}

// A to D and Falsch1 to Falsch3 must stay next to each other and in this order, because
// AntwortSpalte reaches them by adding to the first value.
enum class Spalte { Frage, A, B, C, D, Richtig, Falsch1, Falsch2, Falsch3, Loesung, Min, Max, Stufe, Thema, Autor };

std::optional<Spalte> SpalteErkennen(const QString& kopf)
{
    // The keys must be written as Spaltenschluessel returns them, in lower case and without blanks
    // or dots; another spelling would not be found.
    static const std::map<QString, Spalte> kNamen = {
        {QStringLiteral("frage"), Spalte::Frage},       {QStringLiteral("fragetext"), Spalte::Frage},
        {QStringLiteral("antworta"), Spalte::A},        {QStringLiteral("antwort1"), Spalte::A},
        {QStringLiteral("antwortb"), Spalte::B},        {QStringLiteral("antwort2"), Spalte::B},
        {QStringLiteral("antwortc"), Spalte::C},        {QStringLiteral("antwort3"), Spalte::C},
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

// "1.000", "1 000 €", "500000": an amount of the prize ladder in euros.
std::optional<qint32> Betrag(QString text, bool mitGesperrt)
{
    // "1.000 €" becomes "1000". An empty cell leaves nothing to convert, so toInt fails and the
    // result is empty.
    text.remove(QRegularExpression(QStringLiteral("[\\s.€]|EUR|Euro")));
    bool ok = false;
    const qint32 wert = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    // A number that is not one of the ladder's first 15 entries is refused, even if it lies
    // between two of them.
    for (int s = 0; s < 15; ++s)
        if (kGewinnbetraege[static_cast<size_t>(s)] == wert)
            return wert;
    // The blocking value is accepted just where the caller allows it, which is the Min column.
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
    // "7" gives 7 and 7, "1-5" gives 1 and 5. "0", "16" and "5-1" fit the pattern but fail the
    // range check below.
    const int von = m.captured(1).toInt();
    const int bis = m.captured(2).isEmpty() ? von : m.captured(2).toInt();
    if (von < 1 || bis > 15 || von > bis)
        return std::nullopt;
    return std::pair{von, bis};
}

// One row into a question. Returns the reason when it cannot be converted.
class Zeilenumwandler {
public:
    // Columns, titles and result are held by reference and must outlive the converter.
    Zeilenumwandler(const std::map<Spalte, int>& spalten, const QStringList& koepfe, CsvEinlesung& e)
        : spalten_(spalten), koepfe_(koepfe), e_(e)
    {
    }

    // An empty return value means success. On failure the first reason found is returned and
    // ergebnis may be partly filled, so the caller must drop it.
    std::optional<QString> Umwandeln(const Datensatz& satz, Tabellenfrage& ergebnis)
    {
        // Zelle reads from this record, so it must be set before the first cell is fetched.
        satz_ = &satz;
        ergebnis.Zeile = satz.Zeile;
        Frage& f = ergebnis.Inhalt;

        const QString frage = Zelle(Spalte::Frage);
        if (frage.isEmpty())
            return QStringLiteral("der Fragetext fehlt.");
        const auto zeilen = FragetextTeilen(frage);
        if (!zeilen)
            return QStringLiteral("der Fragetext ist zu lang: er muss in drei Zeilen zu je %1 Zeichen passen.")
                .arg(kFragezeileMax);
        // value returns an empty string for a line that does not exist, so a short question leaves
        // FZ2 or FZ3 empty.
        f.FZ1 = zeilen->value(0);
        f.FZ2 = zeilen->value(1);
        f.FZ3 = zeilen->value(2);

        std::array<QString, 4> antworten;
        // Index of the right answer. 0 is correct for the form with wrong-answer columns, which
        // reads Richtig first, and it makes answer A the right one when no column names the
        // solution.
        int richtig = 0;
        if (spalten_.count(Spalte::Falsch1)) {
            const Spalte folge[] = {Spalte::Richtig, Spalte::Falsch1, Spalte::Falsch2, Spalte::Falsch3};
            for (int i = 0; i < 4; ++i)
                antworten[static_cast<size_t>(i)] = Zelle(folge[i]);
        } else {
            const Spalte folge[] = {Spalte::A, Spalte::B, Spalte::C, Spalte::D};
            for (int i = 0; i < 4; ++i)
                antworten[static_cast<size_t>(i)] = Zelle(folge[i]);
            // In this form Richtig says which of the four answers is right, while in the other it
            // holds the answer itself. Loesung is preferred when both columns exist.
            const std::optional<Spalte> loesung = spalten_.count(Spalte::Loesung)   ? Spalte::Loesung
                                                  : spalten_.count(Spalte::Richtig) ? Spalte::Richtig
                                                                                    : std::optional<Spalte>();
            if (loesung) {
                const QString l = Zelle(*loesung);
                richtig = -1;
                // The position modulo 4 gives the index: "c" stands at 6 and "3" at 10, and both
                // mean index 2. This comes before the comparison with the answer texts, so a
                // solution "3" means the third answer even if another answer reads "3".
                if (l.size() == 1 && QStringLiteral("ABCDabcd1234").contains(l))
                    richtig = static_cast<int>(QStringLiteral("ABCDabcd1234").indexOf(l) % 4);
                // Otherwise the cell may repeat the answer word for word; of two equal answers the
                // first counts.
                for (int i = 0; i < 4 && richtig < 0; ++i)
                    if (!l.isEmpty() && l == antworten[static_cast<size_t>(i)])
                        richtig = i;
                if (richtig < 0)
                    return QStringLiteral("„%1“ in der Spalte „%2“ nennt keine der vier Antworten: bitte A, B, C oder D "
                                          "eintragen.")
                        .arg(l, Kopf(*loesung));
            }
        }
        for (int i = 0; i < 4; ++i) {
            const QString& a = antworten[static_cast<size_t>(i)];
            if (a.isEmpty())
                return QStringLiteral("die Antwort in der Spalte „%1“ fehlt.").arg(Kopf(AntwortSpalte(i)));
            QString gespeichert = a;
            // Each line break must be one character before the length is checked, because the file
            // stores it as one.
            gespeichert.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            // The flag takes one of the 254 characters, which leaves 253 for the text.
            if (gespeichert.size() + 1 > kAntwortMax)
                return QStringLiteral("die Antwort in der Spalte „%1“ hat %2 Zeichen, eine Fragendatei fasst höchstens %3.")
                    .arg(Kopf(AntwortSpalte(i)))
                    .arg(gespeichert.size())
                    .arg(kAntwortMax - 1);
            // Answers are numbered from 1 in a question, hence the shift. The flag goes in front
            // and line breaks return to "\r\n".
            f.Antwort[static_cast<size_t>(i) + 1] =
                (i == richtig ? u'1' : u'0') + gespeichert.replace(u'\n', QStringLiteral("\r\n"));
        }

        if (spalten_.count(Spalte::Stufe)) {
            const QString s = Zelle(Spalte::Stufe);
            const auto stufen = Stufen(s);
            if (!stufen)
                return QStringLiteral("„%1“ in der Spalte „%2“ ist keine Stufe: bitte eine Zahl von 1 bis 15 oder einen "
                                      "Bereich wie „1-5“ eintragen.")
                    .arg(s, Kopf(Spalte::Stufe));
            // Places count from 1 and the ladder from 0: "1-5" takes the ladder's entries 0 and 4
            // as Min and Max.
            f.Min = kGewinnbetraege[static_cast<size_t>(stufen->first - 1)];
            f.Max = kGewinnbetraege[static_cast<size_t>(stufen->second - 1)];
        } else {
            for (const Spalte sp : {Spalte::Min, Spalte::Max}) {
                const QString s = Zelle(sp);
                const auto betrag = Betrag(s, sp == Spalte::Min);
                if (!betrag)
                    return QStringLiteral("„%1“ in der Spalte „%2“ ist kein Betrag der Gewinnleiter (0, 100, 200, 300, "
                                          "500, 1.000 … 500.000 €).")
                        .arg(s, Kopf(sp));
                (sp == Spalte::Min ? f.Min : f.Max) = *betrag;
            }
            // A blocked question is exempt from the order of the two amounts; it is marked as used
            // below.
            if (f.Min > f.Max && f.Min != kMinGesperrt)
                return QStringLiteral("Min (%1) ist größer als Max (%2): die Frage würde nie gestellt.")
                    .arg(f.Min)
                    .arg(f.Max);
        }
        // A blocked question goes into the file as already used.
        f.Benutzt = f.Min == kMinGesperrt;
        ergebnis.Thema = Zelle(Spalte::Thema);
        ergebnis.Autor = Zelle(Spalte::Autor);
        for (const QString* wert : {&ergebnis.Thema, &ergebnis.Autor})
            if (wert->contains(u'\n') || wert->contains(u'\r'))
                return QStringLiteral("Thema und Autor dürfen keinen Zeilenumbruch enthalten.");
        return std::nullopt;
    }

private:
    // Column of answer i in the order in which Umwandeln filled the array, needed for the
    // messages: with wrong-answer columns 0 is Richtig and 1 to 3 are Falsch1 to Falsch3.
    Spalte AntwortSpalte(int i) const
    {
        if (spalten_.count(Spalte::Falsch1))
            return i == 0 ? Spalte::Richtig : static_cast<Spalte>(static_cast<int>(Spalte::Falsch1) + i - 1);
        return static_cast<Spalte>(static_cast<int>(Spalte::A) + i);
    }

    // The title as the table writes it. at throws for a column the table does not have, so call
    // this for existing columns only.
    QString Kopf(Spalte s) const { return Getrimmt(koepfe_.value(spalten_.at(s))); }

    // The cell trimmed, with characters the question file cannot hold replaced by their
    // stand-in and reported with row and column.
    QString Zelle(Spalte s)
    {
        // A missing column reads like an empty cell; that is how Thema and Autor can be left out.
        const auto it = spalten_.find(s);
        if (it == spalten_.end())
            return QString();
        // value also covers a row that has fewer cells than the header.
        QString text = Getrimmt(satz_->Zellen.value(it->second));
        // The question file uses the TAB for line breaks, so one inside a cell would come back as
        // a break.
        if (text.contains(u'\t')) {
            e_.Ersetzungen << QStringLiteral("Zeile %1, Spalte „%2“: ein Tabulator wird zum Leerzeichen.")
                                  .arg(satz_->Zeile)
                                  .arg(Kopf(s));
            text.replace(u'\t', u' ');
        }
        const QList<char32_t> fremd = NichtDarstellbareZeichen(text);
        if (fremd.isEmpty())
            return text;
        QStringList teile;
        for (const char32_t z : fremd) {
            const QString ersatz = Ersatzzeichen(z);
            teile << (ersatz.isEmpty() ? QStringLiteral("„%1“ hat keinen Ersatz und wird zu „?“").arg(QString::fromUcs4(&z, 1))
                                       : QStringLiteral("„%1“ wird zu „%2“").arg(QString::fromUcs4(&z, 1), ersatz));
        }
        // The report is made as the cell is read, so it remains even if the row is refused
        // afterwards.
        e_.Ersetzungen << QStringLiteral("Zeile %1, Spalte „%2“: %3 (die Fragendatei kann %4 nicht speichern).")
                              .arg(satz_->Zeile)
                              .arg(Kopf(s), teile.join(QStringLiteral(", ")),
                                   fremd.size() == 1 ? QStringLiteral("das Zeichen") : QStringLiteral("diese Zeichen"));
        return Speicherbar(text);
    }

    const std::map<Spalte, int>& spalten_;
    const QStringList& koepfe_;
    CsvEinlesung& e_;
    // Points to the record being converted; valid during Umwandeln.
    const Datensatz* satz_ = nullptr;
};

// The distinct values in order of first appearance, joined, at most 200 characters.
QString Zusammenfassen(const std::vector<Tabellenfrage>& fragen, QString Tabellenfrage::*feld)
{
    // feld chooses the member, Thema or Autor. "Erdkunde", "Bio", "Erdkunde" gives "Erdkunde,
    // Bio"; empty values are skipped.
    QStringList werte;
    for (const auto& f : fragen)
        if (!(f.*feld).isEmpty() && !werte.contains(f.*feld))
            werte << f.*feld;
    return werte.join(QStringLiteral(", ")).left(200);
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

std::vector<QStringList> CsvZellen(QByteArrayView bytes)
{
    const Text text = Dekodieren(bytes);
    std::vector<Datensatz> saetze;
    QString fehler;
    std::vector<QStringList> zellen;
    // An unclosed quote gives an empty result without a message. Blank rows are kept here, unlike
    // in CsvEinlesen.
    if (Zerlegen(text.Inhalt, TrennerErkennen(text.Inhalt), saetze, fehler))
        for (const Datensatz& s : saetze)
            zellen.push_back(s.Zellen);
    return zellen;
}

CsvEinlesung CsvEinlesen(QByteArrayView bytes, const QString& titel, const QString& ersatztitel)
{
    CsvEinlesung e;
    const Text text = Dekodieren(bytes);
    e.Kodierung = text.Kodierung;
    e.Trenner = TrennerErkennen(text.Inhalt);

    std::vector<Datensatz> saetze;
    QString fehler;
    if (!Zerlegen(text.Inhalt, e.Trenner, saetze, fehler)) {
        e.Fehler << fehler;
        return e;
    }
    // Cells with nothing but blanks count as empty, so a row of separators alone is dropped too.
    const auto leer = [](const Datensatz& s) {
        for (const QString& z : s.Zellen)
            if (!Getrimmt(z).isEmpty())
                return false;
        return true;
    };
    std::erase_if(saetze, leer);
    if (saetze.empty()) {
        e.Fehler << QStringLiteral("Die Tabelle ist leer.");
        return e;
    }

    // A reference into saetze: the vector must not be changed from here on.
    const Datensatz& kopf = saetze.front();
    std::map<Spalte, int> spalten;
    for (qsizetype i = 0; i < kopf.Zellen.size(); ++i) {
        const QString name = Getrimmt(kopf.Zellen[i]);
        const auto spalte = SpalteErkennen(name);
        // An unknown title is a remark and not an error, so tables may carry columns of their own;
        // columns without a title are passed over silently.
        if (!spalte) {
            if (!name.isEmpty())
                e.Hinweise << QStringLiteral("Die Spalte „%1“ wird nicht gelesen.").arg(name);
        } else if (spalten.count(*spalte)) {
            e.Fehler << QStringLiteral("Zeile %1: die Spalte „%2“ steht zweimal in der Kopfzeile.").arg(kopf.Zeile).arg(name);
        } else {
            spalten[*spalte] = static_cast<int>(i);
        }
    }
    const auto hat = [&](Spalte s) { return spalten.count(s) > 0; };
    const bool richtigFalsch = hat(Spalte::Falsch1) || hat(Spalte::Falsch2) || hat(Spalte::Falsch3);
    const bool abcd = hat(Spalte::A) || hat(Spalte::B) || hat(Spalte::C) || hat(Spalte::D);
    QStringList fehlend;
    if (!hat(Spalte::Frage))
        fehlend << QStringLiteral("„Frage“");
    // With both forms present the missing answer columns are not listed, since it is unclear which
    // form is meant. A header with neither is treated as the right/wrong form, and its four
    // columns are reported as missing.
    if (richtigFalsch && abcd)
        e.Fehler << QStringLiteral("Zeile %1: die Kopfzeile hat „Antwort A“ bis „D“ und „Falsch 1“ bis „3“; bitte nur eine "
                                   "der beiden Formen verwenden.")
                        .arg(kopf.Zeile);
    else if (richtigFalsch || !abcd) {
        if (hat(Spalte::Loesung))
            e.Hinweise << QStringLiteral("Die Spalte „%1“ wird nicht gelesen: richtig ist die Antwort in der Spalte "
                                         "„Richtig“.")
                              .arg(Getrimmt(kopf.Zellen[spalten.at(Spalte::Loesung)]));
        for (const auto& [s, name] : {std::pair{Spalte::Richtig, "„Richtig“"}, std::pair{Spalte::Falsch1, "„Falsch 1“"},
                                      std::pair{Spalte::Falsch2, "„Falsch 2“"}, std::pair{Spalte::Falsch3, "„Falsch 3“"}})
            if (!hat(s))
                fehlend << QString::fromUtf8(name);
    } else {
        for (const auto& [s, name] : {std::pair{Spalte::A, "„Antwort A“"}, std::pair{Spalte::B, "„Antwort B“"},
                                      std::pair{Spalte::C, "„Antwort C“"}, std::pair{Spalte::D, "„Antwort D“"}})
            if (!hat(s))
                fehlend << QString::fromUtf8(name);
        // A remark is enough here, because Umwandeln then keeps index 0 as the right answer.
        if (!hat(Spalte::Loesung) && !hat(Spalte::Richtig))
            e.Hinweise << QStringLiteral("Die Tabelle hat keine Spalte „Lösung“: in jeder Zeile gilt die Antwort A als "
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
    if (!fehlend.isEmpty())
        e.Fehler << QStringLiteral("Zeile %1: der Kopfzeile %2 %3.")
                        .arg(kopf.Zeile)
                        .arg(fehlend.size() == 1 ? QStringLiteral("fehlt die Spalte") : QStringLiteral("fehlen die Spalten"),
                             fehlend.join(QStringLiteral(", ")));
    // Ends here with all header errors together. Behind this point each required column exists,
    // which Kopf relies on.
    if (!e.Fehler.isEmpty())
        return e;

    Zeilenumwandler umwandler(spalten, kopf.Zellen, e);
    // Record 0 is the header.
    for (size_t i = 1; i < saetze.size(); ++i) {
        // Counts converted questions, not rows: refused rows use up no place in the file.
        if (e.Fragen.size() >= static_cast<size_t>(kFragenKapazitaet)) {
            e.Fehler << QStringLiteral("Zeile %1: eine Fragendatei fasst höchstens %2 Fragen; die Zeilen ab hier werden "
                                       "nicht umgewandelt.")
                            .arg(saetze[i].Zeile)
                            .arg(kFragenKapazitaet);
            break;
        }
        // A fresh question for each row, so nothing from a refused row gets into the next.
        Tabellenfrage frage;
        if (const auto grund = umwandler.Umwandeln(saetze[i], frage))
            e.Fehler << QStringLiteral("Zeile %1: %2").arg(saetze[i].Zeile).arg(*grund);
        else
            e.Fragen.push_back(frage);
    }
    // The caller's title comes first, then the topics in the table, then the substitute title.
    e.Thema = !titel.isEmpty() ? titel : Zusammenfassen(e.Fragen, &Tabellenfrage::Thema);
    if (e.Thema.isEmpty())
        e.Thema = ersatztitel;
    e.Autor = Zusammenfassen(e.Fragen, &Tabellenfrage::Autor);
    // Said only when nothing else is wrong; if rows were refused, their own messages explain the
    // empty result.
    if (e.Fragen.empty() && e.Fehler.isEmpty())
        e.Fehler << QStringLiteral("Die Tabelle hat unter der Kopfzeile keine Frage.");
    return e;
}

}  // namespace quivora::pruefer
