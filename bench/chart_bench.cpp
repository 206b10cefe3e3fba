// Benchmarks of the chart: plotting a whole chart of stars, one pass of
// the telescope view, and the appulse search of the whole store against
// the whole catalogue.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>

#include "astro/units.h"
#include "chart/appulse_search.h"
#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/scope_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_images.h"
#include "chart/star_plot.h"
#include "planets/appulses.h"
#include "planets/planet_database.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "platform/paths.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/settings.h"

#include "chart_bench_setup.h"

namespace {


void BM_PlotWholeSkyChart(benchmark::State &state)
{
    if (!prepare_chart()) {
        state.SkipWithError("cannot load the Tycho catalogue or make the chart");
        return;
    }
    set_chart_target(12.0, 0.0);
    set_ints[SI_ORIENTATION] = 0;
    set_chart_zoom(0);
    clear_to_color(chart_bitmap, 0);
    for (auto _ : state)
        draw_chart_stars();
    state.counters["level1_stars"] = star_level_counts[0];
}
BENCHMARK(BM_PlotWholeSkyChart)->Unit(benchmark::kMillisecond);

// The same whole-sky plot with the chart spread over a full 1024 x 768
// memory bitmap: the geometry and the whole-sky scales are set for that
// size by hand (set_chart_zoom always takes the 74 x 22 cell chart), and
// put back afterwards.
void BM_PlotWholeSkyFullBitmap(benchmark::State &state)
{
    if (!prepare_chart()) {
        state.SkipWithError("cannot load the Tycho catalogue or make the chart");
        return;
    }
    BITMAP *full = create_bitmap(1024, 768);
    if (!full) {
        state.SkipWithError("cannot make a 1024 x 768 bitmap");
        return;
    }
    BITMAP *const saved = chart_bitmap;
    set_chart_target(12.0, 0.0);
    set_ints[SI_ORIENTATION] = 0;
    set_chart_zoom(0);
    chart_bitmap = full;
    chart_width = 1024;
    chart_height = 768;
    chart_cx = chart_width / 2;
    chart_cy = chart_height / 2;
    chart_ppd = chart_dec_scale = chart_height / 180.0;
    chart_pph = chart_width / 24.0;
    chart_px_per_circle = (int)(360.0 * chart_ppd);
    chart_px_per_rad = chart_ppd / DEG_TO_RAD;
    clear_to_color(chart_bitmap, 0);
    for (auto _ : state)
        draw_chart_stars();
    state.counters["level1_stars"] = star_level_counts[0];
    int lit = 0;
    for (int y = 0; y < full->h; ++y)
        for (int x = 0; x < full->w; ++x)
            lit += getpixel(full, x, y) != 0;
    state.counters["lit_pixels"] = lit;
    chart_bitmap = saved;
    set_chart_geometry();
    set_chart_zoom(0);
    destroy_bitmap(full);
}
BENCHMARK(BM_PlotWholeSkyFullBitmap)->Unit(benchmark::kMillisecond);

// For comparison: a zoomed-in chart through the visible cells, all four
// levels (zoom 8 about the Milky Way in Cygnus).
void BM_PlotZoomedChart(benchmark::State &state)
{
    if (!prepare_chart()) {
        state.SkipWithError("cannot load the Tycho catalogue or make the chart");
        return;
    }
    set_chart_target(20.5, 40.0);
    set_ints[SI_ORIENTATION] = 0;
    set_chart_zoom((int)state.range(0));
    clear_to_color(chart_bitmap, 0);
    for (auto _ : state)
        draw_chart_stars();
}
BENCHMARK(BM_PlotZoomedChart)->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond);

// One whole pass of the telescope view (skin, panel, marks, stars, mask,
// texts, buttons) at its widest field (zoom 0, 4 degrees) with every
// level of the catalogue.  range(0): the centre, 0 Cygnus (20.5 h, +40,
// the Milky Way), 1 near the pole (2 h, +86: every hour column of the
// polar band); range(1): the stars as 0 sprites, 1 pixel images, 2 dots.
void BM_ScopePassWidestField(benchmark::State &state)
{
    if (!prepare_chart() || star_level_counts[3] == 0 || !scope_bitmap ||
        load_star_pixels() == 0 || load_star_sprites() == 0) {
        state.SkipWithError("cannot load the catalogue, the telescope panel or the star images");
        return;
    }
    const int polar = (int)state.range(0), mode = (int)state.range(1);
    set_chart_target(polar ? 2.0 : 20.5, polar ? 86.0 : 40.0);
    set_toggles[ST_CCD_FRAME] = 1;
    set_toggles[ST_APPULSE_CIRCLE] = 1;
    set_toggles[ST_STAR_IMAGE_SOURCE] = mode == 0;
    star_sprites_loaded = mode != 2;
    while (scope_zoom > 0)
        run_scope_view('3');
    for (auto _ : state)
        run_scope_view(0);
    state.counters["cells"] = mark_visible_scope_cells();
}
BENCHMARK(BM_ScopePassWidestField)
    ->Args({0, 0})->Args({0, 1})->Args({0, 2})
    ->Args({1, 0})->Args({1, 1})->Args({1, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The whole store of the real database at a date, against the whole
// Tycho catalogue, at the default distance and at 1 degree.
bool prepare_appulses()
{
    static int state = 0;
    if (state == 0) {
        state = -1;
        if (!prepare_chart())
            return false;
        if (load_default_planet_database() != 0)
            return false;
        compute_all_planet_positions(2461041.5);
        state = 1;
    }
    return state == 1;
}

void BM_AppulseSearchFullStore(benchmark::State &state)
{
    if (!prepare_appulses()) {
        state.SkipWithError("cannot load data/tycstar.bin or data/kvldat.bin");
        return;
    }
    const double limit = state.range(0) / 100.0;
    for (auto _ : state)
        search_appulses(0, limit, 1);
    state.counters["objects"] = planet_count;
    state.counters["stars"] = star_count;
    state.counters["entries"] = appulse_count;
}
BENCHMARK(BM_AppulseSearchFullStore)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// The star side alone, every object, no list limit in the way (the list
// is emptied before each object).
void BM_AppulseStarSideFullStore(benchmark::State &state)
{
    if (!prepare_appulses()) {
        state.SkipWithError("cannot load data/tycstar.bin or data/kvldat.bin");
        return;
    }
    const double limit = state.range(0) / 100.0;
    long found = 0;
    for (auto _ : state) {
        found = 0;
        for (int slot = 0; slot < planet_count; ++slot) {
            clear_appulses();
            found += search_star_appulses(slot, planet_positions[slot].ra,
                                          planet_positions[slot].dec, limit);
        }
    }
    state.counters["star_finds"] = (double)found;
}
BENCHMARK(BM_AppulseStarSideFullStore)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
