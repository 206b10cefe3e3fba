// Benchmarks of the telescope view: one whole pass (skin, panel, marks,
// stars, mask, texts, buttons) at its widest field (zoom 0, 4 degrees)
// with every level of the real Tycho catalogue, in the 1280 x 1024 mode
// at 32 bits per pixel.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/scope_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_images.h"
#include "platform/paths.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/settings.h"

namespace {

bool prepare_scope()
{
    static int state = 0;   // 0 not tried, 1 ready, -1 failed
    if (state == 0) {
        state = -1;
        set_uformat(U_ASCII);
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
            return false;
        set_color_depth(32);
        set_cell_size(1280);
        set_normal_palette();
        // The built-in skin's bitmap is written to the current directory.
        char dir[] = "/tmp/korvelin_scope_bench_XXXXXX";
        if (!mkdtemp(dir) || chdir(dir) != 0)
            return false;
        set_data_directory(KORVELIN_SOURCE_DIR "/data/");
        reset_settings();
        if (load_star_pixels() == 0 || load_star_sprites() == 0)
            return false;
        if (init_chart() != 0 || !scope_bitmap)
            return false;
        if (load_star_catalogue(CATALOGUE_TYCHO) <= 0 || star_level_counts[3] == 0)
            return false;
        state = 1;
    }
    return state == 1;
}

// range(0): the centre, 0 Cygnus (20.5 h, +40, the Milky Way), 1 near
// the pole (2 h, +86: every hour column of the polar band);
// range(1): the stars as 0 sprites, 1 pixel images, 2 dots.
void BM_ScopePassWidestField(benchmark::State &state)
{
    if (!prepare_scope()) {
        state.SkipWithError("cannot load the star images, the chart or the Tycho catalogue");
        return;
    }
    const int polar = (int)state.range(0), mode = (int)state.range(1);
    set_chart_target(polar ? 2.0 : 20.5, polar ? 86.0 : 40.0);
    set_toggles[ST_CCD_FRAME] = 1;
    set_toggles[ST_APPULSE_CIRCLE] = 1;
    set_toggles[ST_STAR_IMAGE_SOURCE] = mode == 0;
    const int sprites = star_sprites_loaded;
    star_sprites_loaded = mode != 2;
    while (scope_zoom > 0)
        run_scope_view('3');
    for (auto _ : state)
        run_scope_view(0);
    state.counters["cells"] = mark_visible_scope_cells();
    star_sprites_loaded = sprites;
}
BENCHMARK(BM_ScopePassWidestField)
    ->Args({0, 0})->Args({0, 1})->Args({0, 2})
    ->Args({1, 0})->Args({1, 1})->Args({1, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
