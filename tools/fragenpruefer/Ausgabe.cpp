/*
 * Turns a finished check result into its two output forms, a German report for people and JSON for
 * programs, both as UTF-8 bytes. AlsText and AlsJson each collect their parts in a string list and
 * join them at the end, so a part can be added without minding the separators. They read the
 * Pruefergebnis and change nothing in it. Text reaches the JSON through JsonText, which does the
 * quoting and escaping; BetragText writes the euro amounts of the report.
 */
#include "tools/fragenpruefer/Pruefung.h"

#include "game/Spielzustand.h"

#include <algorithm>

namespace quivora::pruefer {

QString BetragText(qint32 betrag)
{
    QString ziffern = QString::number(betrag);
    // Walks from the right in steps of three; i > 0 keeps a dot from the front. 1000000 gets dots
    // at 4 and then at 1 and becomes 1.000.000, while 500 gets none.
    for (qsizetype i = ziffern.size() - 3; i > 0; i -= 3)
        ziffern.insert(i, u'.');
    return ziffern + QStringLiteral(" €");
}

namespace {

QString Einruecken(const QString& text, const QString& erste, const QString& weitere)
{
    QStringList zeilen = text.split(u'\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        zeilen[i].prepend(i == 0 ? erste : weitere);
    return zeilen.join(u'\n');
}

// "Titel: keine", or the title and each entry behind the mark, the entry's further lines
// indented below it.
QStringList Aufzaehlung(const QString& titel, const QStringList& eintraege, const QString& marke)
{
    if (eintraege.isEmpty())
        return {titel + QStringLiteral(": keine")};
    QStringList zeilen{titel + u':'};
    for (const QString& eintrag : eintraege)
        zeilen << Einruecken(eintrag, marke, QStringLiteral("    "));
    return zeilen;
}

QString Wahrheit(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// The result carries its own quotes, so callers insert it as a finished JSON value.
QString JsonText(const QString& text)
{
    QString aus;
    aus.reserve(text.size() + 2);
    aus += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': aus += QStringLiteral("\\\""); break;
        case u'\\': aus += QStringLiteral("\\\\"); break;
        case u'\n': aus += QStringLiteral("\\n"); break;
        case u'\r': aus += QStringLiteral("\\r"); break;
        case u'\t': aus += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                aus += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                aus += c;
        }
    }
    aus += u'"';
    return aus;
}

QString JsonListe(const QStringList& texte)
{
    QStringList teile;
    for (const QString& t : texte)
        teile << JsonText(t);
    return u'[' + teile.join(QStringLiteral(", ")) + u']';
}

QByteArray AlsText(const Pruefergebnis& e)
{
    const Fragenbestand& b = e.Bestand;
    QStringList aus;
    // The empty QString becomes a blank line in the final join.
    aus << (e.AusTabelle ? QStringLiteral("Fragen aus der Tabelle: %1") : QStringLiteral("Fragendatei: %1")).arg(e.Datei)
        << QString();
    aus << Aufzaehlung(QStringLiteral("Meldungen des Spiels"), e.Meldungen, QStringLiteral("  » "));
    aus << QString();
    aus << QStringLiteral("Titel:              %1").arg(b.Thema.isEmpty() ? QStringLiteral("(keiner)") : b.Thema);
    aus << QStringLiteral("Autor:              %1").arg(b.Autor.isEmpty() ? QStringLiteral("(keiner)") : b.Autor);
    aus << QStringLiteral("Fragenzahl:         %1").arg(b.Fragenzahl);
    aus << QStringLiteral("Verfügbare Fragen:  %1").arg(b.UnbenutzteFragen);
    if (e.SpielknoepfeVerborgen)
        aus << QStringLiteral("Die Spielknöpfe werden verborgen: auf dieser Tabelle kann kein Spiel beginnen.");
    aus << QString();
    aus << QStringLiteral("Fragen je Gewinnstufe (Betrag, den die Spielenden vor der Frage halten):");
    for (int stufe = 0; stufe < kZiehstufen; ++stufe) {
        const int anzahl = e.FragenJeStufe[static_cast<size_t>(stufe)];
        // Nine characters hold "500.000 €", so shorter amounts are padded on the left and the
        // counts stand below one another.
        QString zeile = QStringLiteral("  %1: %2")
                            .arg(BetragText(kGewinnbetraege[static_cast<size_t>(stufe)]), 9)
                            .arg(anzahl, 5);
        if (anzahl == 0)
            zeile += QStringLiteral("   keine Frage – ein Spiel endet hier");
        aus << zeile;
    }
    aus << QString();
    const Spielbarkeit& sp = e.Spiele;
    // The numbers of games in a row are printed just when a whole game is possible.
    if (!sp.GanzesSpiel) {
        aus << QStringLiteral("Ganzes Spiel:       nicht möglich (siehe Hinweise)");
    } else {
        aus << QStringLiteral("Ganzes Spiel:       möglich");
        aus << QStringLiteral("Spiele hintereinander, bis eine Stufe leer ist (alle 15 Fragen beantwortet, "
                              "je Spiel ein Tausch mit dem Joker „Nächste Frage“):");
        aus << QStringLiteral("  höchstens %1, wenn jede Ziehung günstig fällt;").arg(sp.HoechstensSpiele);
        aus << QStringLiteral("  mit der Zufallsziehung des Spiels meist %1, mindestens %2 (in %3 Versuchen)")
                   .arg(sp.ZufallMeist)
                   .arg(sp.ZufallMindestens)
                   .arg(kSpielreihenVersuche);
    }
    aus << QString();
    aus << Aufzaehlung(QStringLiteral("Hinweise"), e.Hinweise, QStringLiteral("  - "));
    return (aus.join(u'\n') + u'\n').toUtf8();
}

QByteArray AlsJson(const Pruefergebnis& e, const QStringList& zusatz)
{
    const Fragenbestand& b = e.Bestand;
    QStringList fragen;
    // Keeps the loop within the slots the store can hold, whatever Fragenzahl says; the member
    // "fragenzahl" further down still shows the unlimited value.
    const int bis = std::clamp(b.Fragenzahl, 0, kFragenKapazitaet);
    for (int n = 1; n <= bis; ++n) {
        const Frage& f = b.Slot(n);
        // All eight values go in with one arg call, which does not look for place markers in text
        // it has just inserted. A question containing "%2" therefore stays as it is; chained calls
        // would replace it.
        fragen << QStringLiteral("    {\"nummer\": %1, \"fz1\": %2, \"fz2\": %3, \"fz3\": %4, \"min\": %5, \"max\": %6, "
                                 "\"antworten\": %7, \"benutzt\": %8}")
                      .arg(QString::number(f.Nummer), JsonText(f.FZ1), JsonText(f.FZ2), JsonText(f.FZ3),
                           QString::number(f.Min), QString::number(f.Max),
                           JsonListe({f.Antwort[1], f.Antwort[2], f.Antwort[3], f.Antwort[4]}), Wahrheit(f.Benutzt));
    }
    QStringList felder;
    felder << QStringLiteral("  \"meldungen\": ") + JsonListe(e.Meldungen);
    felder << QStringLiteral("  \"thema\": ") + JsonText(b.Thema);
    felder << QStringLiteral("  \"autor\": ") + JsonText(b.Autor);
    felder << QStringLiteral("  \"fragenzahl\": %1").arg(b.Fragenzahl);
    felder << QStringLiteral("  \"unbenutzte_fragen\": %1").arg(b.UnbenutzteFragen);
    felder << QStringLiteral("  \"spielknoepfe_verborgen\": ") + Wahrheit(e.SpielknoepfeVerborgen);
    // Question objects stand on lines of their own; without questions a plain [] avoids an empty
    // line inside the brackets.
    felder << (fragen.isEmpty() ? QStringLiteral("  \"fragen\": []")
                                : QStringLiteral("  \"fragen\": [\n") + fragen.join(QStringLiteral(",\n")) +
                                      QStringLiteral("\n  ]"));
    felder << QStringLiteral("  \"ganzes_spiel\": ") + Wahrheit(e.Spiele.GanzesSpiel);
    felder << QStringLiteral("  \"spiele_hintereinander\": {\"hoechstens\": %1, \"zufall_meist\": %2, "
                             "\"zufall_mindestens\": %3}")
                  .arg(e.Spiele.HoechstensSpiele)
                  .arg(e.Spiele.ZufallMeist)
                  .arg(e.Spiele.ZufallMindestens);
    felder << QStringLiteral("  \"hinweise\": ") + JsonListe(e.Hinweise);
    // Each entry must be a complete member such as "name": value, without a comma. The join below
    // sets the commas, and an empty list adds nothing.
    felder << zusatz;
    return (QStringLiteral("{\n") + felder.join(QStringLiteral(",\n")) + QStringLiteral("\n}\n")).toUtf8();
}

}  // namespace quivora::pruefer
