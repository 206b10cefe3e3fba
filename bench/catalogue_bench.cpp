// Loading the Tycho catalogue file: the whole 120,200 stars with their
// display records (target: under 30 ms), at 8 bits per pixel (colours
// matched against the program's palette) and at 32.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>

#include "chart/star_catalogue.h"
#include "screen/colours.h"
#include "platform/paths.h"

namespace {

void BM_LoadTychoCatalogue(benchmark::State &state)
{
    static bool installed = false;
    if (!installed) {
        set_uformat(U_ASCII);
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
            state.SkipWithError("Allegro could not be installed");
            return;
        }
        installed = true;
    }
    set_color_depth((int)state.range(0));
    set_normal_palette();
    set_data_directory(KORVELIN_SOURCE_DIR "/data");
    for (auto _ : state) {
        const int n = load_star_catalogue(CATALOGUE_TYCHO);
        if (n != 120200) {
            state.SkipWithError("tycstar.bin did not load");
            break;
        }
        benchmark::DoNotOptimize(star_displays[n - 1]);
    }
    set_data_directory(nullptr);
    state.SetItemsProcessed(state.iterations() * 120200);
}
BENCHMARK(BM_LoadTychoCatalogue)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
