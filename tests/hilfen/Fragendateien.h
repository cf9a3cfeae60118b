#pragma once

// Inline question files and a freshly started question table for tests of the loader,
// the writer and everything that reads question files.

#include "hilfen/FakeDialoge.h"
#include "hilfen/FakeLadeZiel.h"
#include "dateien/Fehler.h"
#include "questions/Fragenbestand.h"
#include "questions/Fragenlader.h"
#include "questions/Win1252.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <ostream>

namespace quivora::test {

// A question file from UTF-8 text written as lines: every "\n" becomes CR LF and the
// text is encoded as Windows-1252. A leading "\n" (right after R"( ) is dropped.
inline QByteArray Datei(QString s)
{
    if (s.startsWith(u'\n'))
        s.remove(0, 1);
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return NachWin1252(s);
}
inline QByteArray Datei(const char* text) { return Datei(QString::fromUtf8(text)); }

// One section as the designer writes it, with its empty line after it.
inline QString Abschnitt(int nummer, const QString& fz1 = QStringLiteral("Frage"), const char* min = "0",
                         const char* max = "1000")
{
    return QStringLiteral("[%1]\nFZ1=%2\nFZ2=\nFZ3=\nMin=%3\nMax=%4\nAntwort_1=1a\nAntwort_2=0b\nAntwort_3=0c\n"
                          "Antwort_4=0d\n\n")
        .arg(nummer)
        .arg(fz1, QString::fromUtf8(min), QString::fromUtf8(max));
}

inline constexpr const char* kBeispiel = R"(
[Thema]
Thema=Erdkunde Klasse 7
Fragen=2
Autor=Fachschaft Erdkunde

[1]
FZ1=Welcher Fluss fließt
FZ2=durch Köln?
FZ3=
Min=0
Max=1000
Antwort_1=0Elbe
Antwort_2=1Rhein
Antwort_3=0Donau
Antwort_4=0Weser

[2]
FZ1=Wie heißt die Hauptstadt
FZ2=von Frankreich?
FZ3=
Min=1000
Max=500000
Antwort_1=1Paris
Antwort_2=0Lyon
Antwort_3=0Marseille
Antwort_4=0Nizza

)";

// The question table as the program holds it after start-up (all slots in their
// program-start state, the designer's creation rule applied, LeereFrage built), with
// recording dialogs and window.
struct Ladung {
    Ladung()
    {
        ProgrammstartZustand(bestand);
        DesignerErstellregel(bestand);
        bestand.LeereFrage = LeereFrageBauen();
    }

    // Loads the bytes; returns the conversion error's text if the load stopped with one.
    std::optional<QString> Laden(const QByteArray& bytes)
    {
        try {
            FragenEinlesenBytes(bytes, QStringLiteral("test.txt"), bestand, dialoge, ziel);
        } catch (const KonvertierungsFehler& f) {
            return f.Text();
        }
        return std::nullopt;
    }
    std::optional<QString> Laden(const QString& text) { return Laden(Datei(text)); }

    Fragenbestand bestand;
    FakeDialoge dialoge;
    FakeLadeZiel ziel;
};

inline Frage FrageAus(const char* fz1, const char* fz2, const char* fz3, qint32 min, qint32 max,
                      std::array<const char*, 4> antworten, qint32 nummer, bool benutzt = false)
{
    Frage f;
    f.FZ1 = QString::fromUtf8(fz1);
    f.FZ2 = QString::fromUtf8(fz2);
    f.FZ3 = QString::fromUtf8(fz3);
    f.Min = min;
    f.Max = max;
    f.Nummer = nummer;
    for (int i = 1; i <= 4; ++i)
        f.Antwort[i] = QString::fromUtf8(antworten[i - 1]);
    f.Benutzt = benutzt;
    return f;
}

}  // namespace quivora::test

namespace quivora {
// Readable failure output for the question record.
inline void PrintTo(const Frage& f, std::ostream* os)
{
    *os << "{" << f.FZ1.toStdString() << "|" << f.FZ2.toStdString() << "|" << f.FZ3.toStdString() << ", " << f.Min
        << "-" << f.Max << ", #" << f.Nummer << ", [";
    for (int i = 1; i <= 4; ++i)
        *os << QString(f.Antwort[i]).replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).toStdString()
            << (i < 4 ? "; " : "");
    *os << "]" << (f.Benutzt ? ", benutzt" : "") << "}";
}
}  // namespace quivora
