/*
 * Renders a finished check result as one German HTML page: heading, state of the file, bars per
 * step, hints, and the questions with their solutions. AlsHtml collects the page as a list of
 * lines and joins them at the end, while Bereich words a question's range and Html and Mehrzeilig
 * turn raw text into markup. Text must be escaped exactly once, so what Bereich and Mehrzeilig
 * return is inserted as it is. The counts and game figures are taken from the result, which must
 * therefore be filled before the call.
 */
#include "tools/fragenpruefer/Pruefung.h"

#include "game/Spielzustand.h"
#include "tabellen/Tabelle.h"

#include <algorithm>

namespace quivora::pruefer {
namespace {

// Everything in one file: the page carries its own style and no outside resource, so
// that it can be mailed, opened offline and printed on A4.
const char* const kStil = R"(
@page { size: A4; margin: 16mm 14mm; }
* { box-sizing: border-box; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10.5pt; color: #111;
       max-width: 182mm; margin: 0 auto; padding: 8px;
       -webkit-print-color-adjust: exact; print-color-adjust: exact; }
h1 { font-size: 18pt; margin: 0 0 2px; }
h2 { font-size: 13pt; margin: 18px 0 6px; border-bottom: 1.5px solid #1b3a8c; color: #1b3a8c; }
.kopf { color: #333; margin: 0 0 4px; }
.stand { color: #555; font-size: 9pt; }
table.stufen { border-collapse: collapse; width: 100%; }
table.stufen td { padding: 1.5px 4px; font-size: 9.5pt; vertical-align: middle; }
td.nr { width: 2.2em; text-align: right; color: #555; }
td.betrag { width: 7.5em; text-align: right; white-space: nowrap; }
td.zahl { width: 2.5em; text-align: right; font-weight: bold; }
.balken { height: 12px; background: #2f5fd0; border-radius: 2px; min-width: 2px; }
tr.leer td { color: #b00020; font-weight: bold; }
.fehlt { display: inline-block; border: 1.5px solid #b00020; color: #b00020; padding: 0 6px; border-radius: 3px;
         font-size: 8.5pt; }
.frage { break-inside: avoid; page-break-inside: avoid; border: 1px solid #bbb; border-radius: 4px;
         padding: 6px 9px; margin: 0 0 7px; }
.frage .titel { display: flex; justify-content: space-between; gap: 12px; font-size: 9pt; color: #555; }
.frage .text { font-weight: bold; margin: 3px 0 4px; }
.frage ol { list-style: none; margin: 0; padding: 0; display: grid; grid-template-columns: 1fr 1fr; gap: 2px 14px; }
.frage li { padding: 1px 4px; border-radius: 3px; }
.frage li .b { flex: none; display: inline-block; width: 1.4em; font-weight: bold; color: #555; }
.frage li.richtig { background: #d9f2dd; outline: 1.5px solid #1e7a34; font-weight: bold; }
.frage li { display: flex; align-items: baseline; }
.frage li .t { flex: 1 1 auto; }
.frage li .marke { flex: none; white-space: nowrap; margin-left: 6px; color: #1e7a34; font-size: 8.5pt; }
.gesperrt { color: #b00020; font-weight: bold; }
.hinweise li { margin-bottom: 2px; }
@media print { body { padding: 0; } h2 { break-after: avoid; page-break-after: avoid; } }
)";

// Texts from the question file pass through here, directly or by way of Mehrzeilig, so that a
// character such as < or & shows as itself and does not act as markup.
QString Html(const QString& text)
{
    return text.toHtmlEscaped();
}

// Escapes first and puts in the break tags afterwards; the other way round the tags would be
// escaped too and appear as text on the page. CR LF is reduced to LF beforehand, so that one line
// end gives one break and no CR is left over.
QString Mehrzeilig(const QString& text)
{
    QString t = text;
    return Html(t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))).replace(u'\n', QStringLiteral("<br>"));
}

// "Stufe 3 (200 €)", "Stufen 1 bis 5 (0 € bis 500 €)", or the amounts when they lie off the ladder.
QString Bereich(const Frage& f)
{
    // Has to come before the search for steps: a locked question would otherwise be described as
    // one that merely fits no step.
    if (f.Min >= kMinGesperrt)
        return QStringLiteral("<span class=\"gesperrt\">gesperrt (Min 1.000.000): wird nie gestellt</span>");
    // Steps count from 1 here, so 0 means that none was found. The first loop runs downwards and
    // ends on the lowest step whose amount reaches Min; the second runs upwards and ends on the
    // highest step whose amount does not exceed Max. For Min 0 and Max 500 that gives 1 and 5.
    // Both rely on the amounts rising from step to step.
    int von = 0;
    int bis = 0;
    for (int s = kZiehstufen; s >= 1; --s)
        if (kGewinnbetraege[static_cast<size_t>(s - 1)] >= f.Min)
            von = s;
    for (int s = 1; s <= kZiehstufen; ++s)
        if (kGewinnbetraege[static_cast<size_t>(s - 1)] <= f.Max)
            bis = s;
    const QString betraege = QStringLiteral("%1 bis %2").arg(BetragText(f.Min), BetragText(f.Max));
    // No step lies at or above Min, or the range falls between two neighbouring amounts, which
    // leaves bis below von. A Min greater than Max ends here as well.
    if (von == 0 || bis < von)
        return QStringLiteral("<span class=\"gesperrt\">%1: passt zu keiner Stufe</span>").arg(Html(betraege));
    // A single step is shown with its ladder amount, whereas the wider case below shows Min and
    // Max as stored, which need not be ladder amounts.
    if (von == bis)
        return QStringLiteral("%1. Frage (bei %2)").arg(von).arg(Html(BetragText(kGewinnbetraege[static_cast<size_t>(von - 1)])));
    return QStringLiteral("%1. bis %2. Frage (%3)").arg(von).arg(bis).arg(Html(betraege));
}

}  // namespace

QByteArray AlsHtml(const Pruefergebnis& e)
{
    const Fragenbestand& b = e.Bestand;
    const QString titel = b.Thema.isEmpty() ? QStringLiteral("Fragendatei") : b.Thema;
    QStringList aus;
    aus << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html lang=\"de\">") << QStringLiteral("<head>")
        << QStringLiteral("<meta charset=\"utf-8\">")
        << QStringLiteral("<title>%1 – Übersicht und Lösungen</title>").arg(Html(titel))
        << QStringLiteral("<style>%1</style>").arg(QString::fromUtf8(kStil)) << QStringLiteral("</head>")
        << QStringLiteral("<body>");
    aus << QStringLiteral("<h1>%1</h1>").arg(Html(titel));
    aus << QStringLiteral("<p class=\"kopf\">Autor: %1</p>")
               .arg(b.Autor.isEmpty() ? QStringLiteral("(keiner)") : Html(b.Autor));
    QString stand = QStringLiteral("%1 Fragen, davon %2 spielbar").arg(b.Fragenzahl).arg(b.UnbenutzteFragen);
    // Messages come first: when the game reported something during the load, the line says so and
    // leaves out the statement about whole games, just as PruefenBytes then leaves out the
    // playability hints.
    if (!e.Meldungen.isEmpty())
        stand += QStringLiteral(" – das Spiel meldet beim Laden: ") + Html(e.Meldungen.join(QStringLiteral(" / ")));
    else if (!e.Spiele.GanzesSpiel)
        stand += QStringLiteral(" – <strong>kein ganzes Spiel möglich</strong>");
    else
        stand += QStringLiteral(" – reicht für %1 ganze Spiele hintereinander mit je einem Tausch durch den Joker "
                                    "„Nächste Frage“ (mit der Zufallsziehung meist %2)")
                     .arg(e.Spiele.HoechstensSpiele)
                     .arg(e.Spiele.ZufallMeist);
    aus << QStringLiteral("<p class=\"stand\">%1</p>").arg(stand);

    aus << QStringLiteral("<h2>Fragen je Gewinnstufe</h2>");
    aus << QStringLiteral("<table class=\"stufen\">");
    // The fullest step sets the scale for all bars: if it has 40 questions, a step with 10 gets a
    // width of 25.0 percent.
    const int meiste = std::max(1, *std::max_element(e.FragenJeStufe.begin(), e.FragenJeStufe.end()));
    for (int s = 0; s < kZiehstufen; ++s) {
        const int anzahl = e.FragenJeStufe[static_cast<size_t>(s)];
        const QString balken =
            anzahl == 0 ? QStringLiteral("<span class=\"fehlt\">keine Frage – ein Spiel endet hier</span>")
                        : QStringLiteral("<div class=\"balken\" style=\"width:%1%\"></div>").arg(anzahl * 100.0 / meiste, 0, 'f', 1);
        // The row's class goes with the count of 0, so the style turns the whole row red along
        // with the notice that replaces the bar.
        aus << QStringLiteral("<tr%1><td class=\"nr\">%2.</td><td class=\"betrag\">%3</td><td class=\"zahl\">%4</td>"
                              "<td>%5</td></tr>")
                   .arg(anzahl == 0 ? QStringLiteral(" class=\"leer\"") : QString())
                   .arg(s + 1)
                   .arg(Html(BetragText(kGewinnbetraege[static_cast<size_t>(s)])))
                   .arg(anzahl)
                   .arg(balken);
    }
    aus << QStringLiteral("</table>");
    aus << QStringLiteral("<p class=\"stand\">Links die Nummer der Frage im Spiel und der Betrag, den die Spielenden "
                          "vor ihr halten; daneben, wie viele Fragen dort gezogen werden können.</p>");

    if (!e.Hinweise.isEmpty()) {
        aus << QStringLiteral("<h2>Hinweise des Fragenprüfers</h2>") << QStringLiteral("<ul class=\"hinweise\">");
        // A hint may run over several lines, hence Mehrzeilig and not Html alone.
        for (const QString& h : e.Hinweise)
            aus << QStringLiteral("<li>%1</li>").arg(Mehrzeilig(h));
        aus << QStringLiteral("</ul>");
    }

    aus << QStringLiteral("<h2>Fragen und Lösungen</h2>");
    // Keeps the slot numbers between 1 and the table's capacity whatever count the load left; with
    // a count of 0 or less no question is printed.
    const int bis = std::clamp(b.Fragenzahl, 0, kFragenKapazitaet);
    for (int n = 1; n <= bis; ++n) {
        const Frage& f = b.Slot(n);
        QStringList zeilen;
        // Empty question lines are dropped, so a text that uses only the first and third line
        // prints without a gap.
        for (const QString* z : {&f.FZ1, &f.FZ2, &f.FZ3})
            if (!z->isEmpty())
                zeilen << Html(*z);
        aus << QStringLiteral("<div class=\"frage\"><div class=\"titel\"><span>Frage %1</span><span>%2</span></div>")
                   .arg(n)
                   .arg(Bereich(f));
        aus << QStringLiteral("<div class=\"text\">%1</div><ol>").arg(zeilen.join(QStringLiteral("<br>")));
        // In the designer's letters and places: A and B above, C and D below.
        for (const int i : {1, 3, 2, 4}) {
            // The style lays the list out in two columns filled row by row, so answers 1 and 3
            // share the upper row and 2 and 4 the lower one.
            const QString& a = f.Antwort[static_cast<size_t>(i)];
            // The first character of a stored answer is its mark and not part of the text:
            // "1Paris" prints as Paris and is highlighted. An answer with any other first
            // character, or an empty one, counts as not right.
            const bool richtig = a.startsWith(u'1');
            // All four values go into a single arg call, which fills the places in one pass. With
            // chained calls an answer containing %4 would have that part replaced by the next
            // value.
            aus << QStringLiteral("<li%1><span class=\"b\">%2</span><span class=\"t\">%3</span>%4</li>")
                       .arg(richtig ? QStringLiteral(" class=\"richtig\"") : QString(), QString(Antwortbuchstabe(i)),
                            Mehrzeilig(a.mid(1)),
                            richtig ? QStringLiteral("<span class=\"marke\">✔ richtig</span>") : QString());
        }
        aus << QStringLiteral("</ol></div>");
    }
    aus << QStringLiteral("</body>") << QStringLiteral("</html>");
    // The encoding has to match the charset declared in the page's head.
    return (aus.join(u'\n') + u'\n').toUtf8();
}

}  // namespace quivora::pruefer
