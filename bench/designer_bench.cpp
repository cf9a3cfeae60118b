// The designer's commands on a full table of 5000 questions: showing a question with
// the distribution, stepping to the next question, a search pass that finds nothing,
// a cut and a paste at question 1, saving and opening. Each has to stay well within one frame
// (16 ms), since the window does not repaint while a command runs.
#include "bench/Testtabelle.h"
#include "designer/Designer.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace quivora;

// Wraps a field's lines at 40 characters, about what the fields hold in their font.
class Umbruch40 : public ZeilenQuelle {
public:
    QStringList Umbrechen(const Feld&, const QString& zeile) const override
    {
        QStringList teile;
        for (qsizetype i = 0; i < zeile.size(); i += 40)
            teile << zeile.mid(i, 40);
        if (teile.isEmpty())
            teile << QString();
        return teile;
    }
};

// The designer as the program has it after "Fragendatei bearbeiten" on a full table:
// window created, cut store empty, question 1 shown, the file in a temporary folder.
struct Designerplatz {
    Fragenbestand bestand = bench::TesttabelleBauen(kFragenKapazitaet);
    Form2Modell form;
    bench::Dateidialoge dialoge;
    bench::StillesLadeZiel ziel;
    Umbruch40 umbruch;
    Designer designer{form, bestand, dialoge, ziel, umbruch};
    QTemporaryDir ordner;

    Designerplatz()
    {
        designer.FormCreate();
        for (auto& platz : bestand.Ablage)
            platz = bestand.LeereFrage;
        bestand.AblageZeiger = 1;
        bestand.Fragendatei = ordner.filePath(QStringLiteral("Fragen5000.txt"));
        designer.Zuruecksetzen();
        designer.Anzeigen();
    }

    bool Voll() const { return bestand.Fragenzahl == kFragenKapazitaet && dialoge.Meldungen == 0; }
};

void BM_EditorFuellen5000(benchmark::State& state)
{
    Designerplatz d;
    int k = 0;
    for (auto _ : state) {
        k = k % kFragenKapazitaet + 1;
        d.designer.EditorFuellen(k);
        benchmark::DoNotOptimize(d.form.ComboBoxFVerteilung.Items.data());
    }
    if (d.designer.Zustand.VerteilungZaehler[0] == 0)
        state.SkipWithError("die Verteilung zählt nichts");
}
BENCHMARK(BM_EditorFuellen5000)->Unit(benchmark::kMicrosecond);

void BM_VerteilungBerechnen5000(benchmark::State& state)
{
    Designerplatz d;
    for (auto _ : state) {
        d.designer.VerteilungBerechnen();
        benchmark::DoNotOptimize(d.form.ComboBoxFVerteilung.Items.data());
    }
}
BENCHMARK(BM_VerteilungBerechnen5000)->Unit(benchmark::kMicrosecond);

// One press on the step spinner's up arrow: the question is written back, the next
// one shown. Turns back at question 4999 so that the table does not grow.
void BM_NaechsteFrage5000(benchmark::State& state)
{
    Designerplatz d;
    for (auto _ : state) {
        if (d.designer.Zustand.FragenNummer >= kFragenKapazitaet - 1) {
            state.PauseTiming();
            d.form.FragenPointer.Caption = QStringLiteral("1");
            d.designer.UpDownFragenClick();
            state.ResumeTiming();
        }
        d.designer.UpDownFragenPfeil(true);
    }
    if (!d.Voll())
        state.SkipWithError("die Tabelle hat sich verändert");
}
BENCHMARK(BM_NaechsteFrage5000)->Unit(benchmark::kMicrosecond);

// A search pass over all 5000 questions for a text that none contains.
void BM_SuchenOhneTreffer5000(benchmark::State& state)
{
    Designerplatz d;
    for (auto _ : state) {
        d.form.SuchBegriffE.Show();
        d.form.SuchBegriffE.Caption = QStringLiteral("Dieser Begriff kommt nirgends vor");
        d.designer.Zustand.SucheAbAnfang = true;
        d.designer.Button_SuchenClick();
    }
    if (d.form.SuchBegriffE.Visible || d.designer.Zustand.FragenNummer != 1)
        state.SkipWithError("die Suche hat etwas gefunden");
}
BENCHMARK(BM_SuchenOhneTreffer5000)->Unit(benchmark::kMicrosecond);

// Cutting question 1: the 4999 questions behind it move up. The paste that restores the
// table is not timed.
void BM_Ausschneiden_Frage1_5000(benchmark::State& state)
{
    Designerplatz d;
    for (auto _ : state) {
        d.designer.Button_Frage_ausschneidenClick();
        state.PauseTiming();
        d.designer.Button_Frage_einfuegenMouseDown(false);
        state.ResumeTiming();
    }
    if (!d.Voll() || d.bestand.Slot(1).FZ1 != bench::TesttabelleBauen(1).Slot(1).FZ1)
        state.SkipWithError("Ausschneiden und Einfügen stellen die Tabelle nicht wieder her");
}
BENCHMARK(BM_Ausschneiden_Frage1_5000)->Unit(benchmark::kMicrosecond);

// Pasting at question 1 into a table of 4999 questions: they all move back one slot.
// The cut before it is not timed.
void BM_Einfuegen_Frage1_5000(benchmark::State& state)
{
    Designerplatz d;
    for (auto _ : state) {
        state.PauseTiming();
        d.designer.Button_Frage_ausschneidenClick();
        state.ResumeTiming();
        d.designer.Button_Frage_einfuegenMouseDown(false);
    }
    if (!d.Voll() || d.bestand.Slot(1).FZ1 != bench::TesttabelleBauen(1).Slot(1).FZ1)
        state.SkipWithError("Ausschneiden und Einfügen stellen die Tabelle nicht wieder her");
}
BENCHMARK(BM_Einfuegen_Frage1_5000)->Unit(benchmark::kMicrosecond);

// "Speichern": the shown question written back, the table written to the file and the
// file replaced as a whole.
void BM_Speichern5000(benchmark::State& state)
{
    Designerplatz d;
    for (auto _ : state)
        d.designer.Speichern1Click();
    QFile datei(d.bestand.Fragendatei);
    state.SetBytesProcessed(state.iterations() * datei.size());
    if (datei.size() < 1'000'000 || !d.Voll())
        state.SkipWithError("die Datei ist nicht vollständig geschrieben");
}
BENCHMARK(BM_Speichern5000)->Unit(benchmark::kMillisecond);

// "Öffnen" of a file of 5000 questions: the table blanked, the file loaded, question 1
// shown with the distribution.
void BM_Oeffnen5000(benchmark::State& state)
{
    Designerplatz d;
    d.dialoge.Datei = d.bestand.Fragendatei;
    QFile datei(d.bestand.Fragendatei);
    const QByteArray inhalt = bench::TestdateiBauen(kFragenKapazitaet);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        state.SkipWithError("die Testdatei lässt sich nicht schreiben");
    datei.close();
    for (auto _ : state)
        d.designer.ffnen1Click();
    state.SetBytesProcessed(state.iterations() * inhalt.size());
    if (!d.Voll())
        state.SkipWithError("die Testdatei lädt nicht vollständig");
}
BENCHMARK(BM_Oeffnen5000)->Unit(benchmark::kMillisecond);

}  // namespace
