// Drawing a question from a full table of 5000 questions at the first, a middle and the
// last step of the ladder: the draw looks at every slot to collect the fitting ones.
#include "bench/Testtabelle.h"
#include "game/Spiel.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quivora;

void BM_FrageWaehlen5000(benchmark::State& state)
{
    Form1Modell form;
    Fragenbestand bestand = bench::TesttabelleBauen(kFragenKapazitaet);
    Einstellungen einstellungen;
    einstellungen.FragenzahlZeigen = true;
    Spielzustand zustand;
    bench::StilleDialoge dialoge;
    Uhrzufall zufall;
    Spiel spiel(form, bestand, einstellungen, zustand, dialoge, zufall, {});
    spiel.SpielZuruecksetzen();
    zustand.Gewinnstufe = static_cast<quint8>(state.range(0));
    for (auto _ : state) {
        spiel.FrageWaehlen();
        // The drawn question becomes available again, so every draw sees the same table.
        bestand.Slot(bestand.AktuelleFrage.Nummer).Benutzt = false;
        benchmark::DoNotOptimize(form.Anz_FZ1.Caption.data());
    }
    state.counters["Kandidaten"] = bestand.KandidatenZahl;
    if (dialoge.Meldungen != 0 || bestand.KandidatenZahl == 0)
        state.SkipWithError("keine passende Frage");
}
BENCHMARK(BM_FrageWaehlen5000)->Arg(0)->Arg(7)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace
