// Loading a full question file of 5000 questions, beside the baseline of only splitting
// the same bytes into lines, and writing the table.
#include "bench/Testtabelle.h"
#include "questions/Win1252.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quivora;

const QByteArray& Datei5000()
{
    // Built on the first call and kept until the program ends; the benchmarks call this before
    // their loops, so building the bytes is never timed.
    static const QByteArray datei = bench::TestdateiBauen(kFragenKapazitaet);
    return datei;
}

void BM_ZeilenTeilen5000_Grundlinie(benchmark::State& state)
{
    const QByteArray& datei = Datei5000();
    for (auto _ : state) {
        // The result is a new object in each pass, so its release is timed along with the
        // splitting.
        auto zeilen = ZeilenTeilen(datei);
        benchmark::DoNotOptimize(zeilen.data());
    }
    state.SetBytesProcessed(state.iterations() * datei.size());
}
BENCHMARK(BM_ZeilenTeilen5000_Grundlinie)->Unit(benchmark::kMillisecond);

void BM_FragenEinlesen5000(benchmark::State& state)
{
    const QByteArray& datei = Datei5000();
    Fragenbestand bestand;
    ProgrammstartZustand(bestand);
    DesignerErstellregel(bestand);
    bestand.LeereFrage = LeereFrageBauen();
    bench::StilleDialoge dialoge;
    bench::StillesLadeZiel ziel;
    for (auto _ : state) {
        // Each pass starts from a count of zero, as the first one does; the rest of the table
        // keeps what the previous pass left.
        bestand.Fragenzahl = 0;
        FragenEinlesenBytes(datei, QStringLiteral("bench.txt"), bestand, dialoge, ziel);
        benchmark::DoNotOptimize(bestand.UnbenutzteFragen);
    }
    // The count speaks for the last pass only, while the dialogs object lives through all of them.
    if (bestand.Fragenzahl != kFragenKapazitaet || dialoge.Meldungen != 0)
        state.SkipWithError("die Testdatei lädt nicht vollständig");
    state.SetBytesProcessed(state.iterations() * datei.size());
}
BENCHMARK(BM_FragenEinlesen5000)->Unit(benchmark::kMillisecond);

void BM_FragenSchreiben5000(benchmark::State& state)
{
    const Fragenbestand bestand = bench::TesttabelleBauen(kFragenKapazitaet);
    for (auto _ : state) {
        // The table is const and built before the loop, so every pass writes the same questions
        // into a fresh array.
        QByteArray bytes = FragenSchreiben(bestand);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_FragenSchreiben5000)->Unit(benchmark::kMillisecond);

}  // namespace
