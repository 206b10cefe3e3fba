// The all-objects position pass over a full store: 3064 objects of the
// real database (each computed twice, at the date and a day later).
#include <benchmark/benchmark.h>

#include "../tools/full_store.h"
#include "planets/planets.h"

namespace {

bool fill_store_from_database()
{
    return fill_full_store(KORVELIN_SOURCE_DIR "/data/");
}

void BM_compute_all_planet_positions(benchmark::State &state)
{
    if (!fill_store_from_database()) {
        state.SkipWithError("cannot fill the store from data/kvldat.bin");
        return;
    }
    double jd = 2459900.5;
    for (auto _ : state) {
        compute_all_planet_positions(jd);
        benchmark::DoNotOptimize(planet_positions[MAX_PLANET_SLOTS - 1].ra);
        jd += 0.25;
    }
    state.SetItemsProcessed(state.iterations() * planet_count);
    // Seconds per object (shown with an SI prefix: 1.3u is 1.3 microseconds).
    state.counters["time_per_object"] = benchmark::Counter(
        (double)state.iterations() * planet_count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_compute_all_planet_positions)->Unit(benchmark::kMillisecond);

}  // namespace
