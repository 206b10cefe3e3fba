// The all-objects position pass over a full store: 3064 objects of the
// real database (each computed twice, at the date and a day later).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "planets/planets.h"
#include "platform/paths.h"
#include "state/run_state.h"
#include "state/settings.h"

namespace {

bool fill_store_from_database()
{
    set_data_directory(KORVELIN_SOURCE_DIR "/data");
    reset_settings();
    chart_jd = 2459900.5;
    set_doubles[SD_MAG_LIMIT] = 99.0;
    int rc = load_planet_database(0, "kvldat.bin");
    set_data_directory(nullptr);
    if (rc != 0 || planet_count != PLANET_BLOCK_SIZE)
        return false;
    // The 64 user slots: the next records of the file.
    FILE *f = std::fopen(KORVELIN_SOURCE_DIR "/data/kvldat.bin", "rb");
    if (!f)
        return false;
    std::fseek(f, 4 + 84L * PLANET_BLOCK_SIZE, SEEK_SET);
    unsigned char record[PLANET_RECORD_SIZE];
    while (planet_count < MAX_PLANET_SLOTS &&
           std::fread(record, 1, sizeof record, f) == sizeof record)
        decode_planet_record(record, &planets[planet_count++]);
    std::fclose(f);
    return planet_count == MAX_PLANET_SLOTS;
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
