#include "questions/Fragenlader.h"
#include "questions/Win1252.h"

#include <algorithm>
#include <array>

namespace quivora {
namespace {

constexpr char16_t kEndeZeichen = 26;  // Ctrl-Z ends a file when it is read

// A one-line value as written: a CR would split the line and a Ctrl-Z end the file
// when read back, so both become blanks. Everything else is written as stored.
QString Einzeilig(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(QChar(kEndeZeichen)))
        return text;
    QString ergebnis = text;
    for (QChar& c : ergebnis)
        if (c == u'\r' || c == QChar(kEndeZeichen))
            c = u' ';
    return ergebnis;
}

// An answer as written: every line break (CR LF, or a CR alone) becomes one TAB,
// which the loader turns back into CR LF.
QString AntwortFuerDatei(const QString& antwort)
{
    if (!antwort.contains(u'\r') && !antwort.contains(QChar(kEndeZeichen)))
        return antwort;
    QString ergebnis;
    ergebnis.reserve(antwort.size());
    for (qsizetype i = 0; i < antwort.size(); ++i) {
        const QChar c = antwort[i];
        if (c == u'\r') {
            ergebnis += u'\t';
            if (i + 1 < antwort.size() && antwort[i + 1] == u'\n')
                ++i;
        } else {
            ergebnis += c == QChar(kEndeZeichen) ? QChar(u' ') : c;
        }
    }
    return ergebnis;
}

}  // namespace

QByteArray FragenSchreiben(const Fragenbestand& bestand)
{
    const int anzahl = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    const QString zeilenende = QStringLiteral("\r\n");
    QString text;
    text.reserve(200 + anzahl * 300);
    // Appended piece by piece: joining the pieces first would build temporary texts for
    // each of the 60 000 lines of a full table.
    auto zeile = [&](QStringView schluessel, const QString& wert) {
        text += schluessel;
        text += wert;
        text += zeilenende;
    };
    text += QStringLiteral("[Thema]\r\n");
    zeile(u"Thema=", Einzeilig(bestand.Thema));
    zeile(u"Fragen=", QString::number(anzahl));
    zeile(u"Autor=", Einzeilig(bestand.Autor));
    text += zeilenende;
    for (int n = 1; n <= anzahl; ++n) {
        const Frage& f = bestand.Slot(n);
        text += u'[';
        text += QString::number(n);
        text += u']';
        text += zeilenende;
        zeile(u"FZ1=", Einzeilig(f.FZ1));
        zeile(u"FZ2=", Einzeilig(f.FZ2));
        zeile(u"FZ3=", Einzeilig(f.FZ3));
        zeile(u"Min=", QString::number(f.Min));
        zeile(u"Max=", QString::number(f.Max));
        static constexpr std::array<const char16_t*, 5> kAntwortschluessel = {
            u"", u"Antwort_1=", u"Antwort_2=", u"Antwort_3=", u"Antwort_4="};
        for (size_t i = 1; i <= 4; ++i)
            zeile(kAntwortschluessel[i], AntwortFuerDatei(f.Antwort[i]));
        text += zeilenende;
    }
    return NachWin1252(text);
}

}  // namespace quivora
