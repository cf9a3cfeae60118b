// The question-file checker on a full file of 5000 questions: the whole check as the
// program runs it, and its parts, so that the width warnings can be weighed against the
// rest. A program of its own (it measures texts with the game's fonts and needs a
// QGuiApplication); it prints the peak memory of the process at the end.
#include "bench/Testtabelle.h"
#include "tools/fragenpruefer/Pruefung.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

using namespace quivora;
using namespace quivora::pruefer;

// The bench table as it stands: short texts that all fit at the normal size.
const QByteArray& Datei5000()
{
    static const QByteArray datei = bench::TestdateiBauen(kFragenKapazitaet);
    return datei;
}

// The same with texts a teacher writes when the screen gets tight: every third question
// runs to two or three full rows, every seventh needs a smaller size, every eleventh is
// cut off, and some answers wrap or shrink.
const QByteArray& Datei5000Lang()
{
    static const QByteArray datei = [] {
        Fragenbestand b = bench::TesttabelleBauen(kFragenKapazitaet);
        const QString satz = QStringLiteral("Welcher der folgenden Begriffe beschreibt am ehesten das, was man im "
                                            "Unterricht über die Frage Nummer %1 gelernt hat, ");
        for (int n = 1; n <= kFragenKapazitaet; ++n) {
            Frage& f = b.Slot(n);
            if (n % 3 == 0)
                f.FZ2 = satz.arg(n);
            if (n % 7 == 0)
                f.FZ3 = satz.arg(n) + satz.arg(n + 1);
            if (n % 11 == 0)
                f.FZ3 = satz.arg(n).repeated(4);
            if (n % 5 == 0)
                f.Antwort[3] += QStringLiteral(" und eine längere Erklärung dazu, warum das so ist (%1)").arg(n);
            if (n % 13 == 0)
                f.Antwort[4] += QStringLiteral(" Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen");
        }
        return FragenSchreiben(b);
    }();
    return datei;
}

void Pruefen(benchmark::State& state, const QByteArray& datei)
{
    qsizetype hinweise = 0;
    for (auto _ : state) {
        const Pruefergebnis e = PruefenBytes(datei, QStringLiteral("bench.txt"));
        hinweise = e.Hinweise.size();
        benchmark::DoNotOptimize(hinweise);
    }
    state.counters["Hinweise"] = static_cast<double>(hinweise);
    state.SetBytesProcessed(state.iterations() * datei.size());
}

// The whole check: loading, the warnings on the file, the width warnings and the games.
void BM_Pruefen5000(benchmark::State& state) { Pruefen(state, Datei5000()); }
BENCHMARK(BM_Pruefen5000)->Unit(benchmark::kMillisecond);

void BM_Pruefen5000_LangeTexte(benchmark::State& state) { Pruefen(state, Datei5000Lang()); }
BENCHMARK(BM_Pruefen5000_LangeTexte)->Unit(benchmark::kMillisecond);

// The width warnings alone, on the loaded table.
void Breiten(benchmark::State& state, const QByteArray& datei)
{
    const Pruefergebnis geladen = PruefenBytes(datei, QStringLiteral("bench.txt"));
    for (auto _ : state) {
        const QStringList hinweise = BreitenHinweise(geladen.Bestand);
        benchmark::DoNotOptimize(hinweise.size());
    }
}
void BM_BreitenHinweise5000(benchmark::State& state) { Breiten(state, Datei5000()); }
BENCHMARK(BM_BreitenHinweise5000)->Unit(benchmark::kMillisecond);
void BM_BreitenHinweise5000_LangeTexte(benchmark::State& state) { Breiten(state, Datei5000Lang()); }
BENCHMARK(BM_BreitenHinweise5000_LangeTexte)->Unit(benchmark::kMillisecond);

// What the check does besides the widths: loading, the file's warnings and the games.
void Uebrige(benchmark::State& state, const QByteArray& datei)
{
    const Pruefergebnis geladen = PruefenBytes(datei, QStringLiteral("bench.txt"));
    LadeProtokoll protokoll;
    Fragenbestand bestand = geladen.Bestand;
    bench::StilleDialoge dialoge;
    bench::StillesLadeZiel ziel;
    for (auto _ : state) {
        bestand.Fragenzahl = 0;
        protokoll = LadeProtokoll();
        FragenEinlesenBytes(datei, QStringLiteral("bench.txt"), bestand, dialoge, ziel, &protokoll);
        const QStringList hinweise = HinweiseErmitteln(datei, protokoll, bestand);
        const Spielbarkeit spiele = SpielbarkeitErmitteln(bestand);
        benchmark::DoNotOptimize(hinweise.size());
        benchmark::DoNotOptimize(spiele.HoechstensSpiele);
    }
}
void BM_UebrigePruefung5000(benchmark::State& state) { Uebrige(state, Datei5000()); }
BENCHMARK(BM_UebrigePruefung5000)->Unit(benchmark::kMillisecond);
void BM_UebrigePruefung5000_LangeTexte(benchmark::State& state) { Uebrige(state, Datei5000Lang()); }
BENCHMARK(BM_UebrigePruefung5000_LangeTexte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Texts are measured with the game's fonts, without a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    std::printf("Spitzenspeicher des Prozesses: %.1f MB\n", static_cast<double>(nutzung.ru_maxrss) / 1024.0);
    return 0;
}
