// Benchmarks of the sky-chart view at 1024 x 768 and 32 bits (an 888 x
// 528 chart copied onto a 1024 x 768 memory bitmap): one whole redraw of
// every layer (grid, constellations, Sun, anti-Sun, Moon, minor planets,
// stars, cursor, border, status line and the copy) at zoom 0 and zoom 12,
// and a pass that only moves the cursor.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/sky_view.h"
#include "chart/star_catalogue.h"
#include "planets/planet_database.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "platform/paths.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/run_state.h"
#include "state/settings.h"

#include "chart_bench_setup.h"

namespace {

// The chart of the 1024 x 768 mode with the Tycho catalogue, a 1024 x 768
// drawing target, and the minor-planet database with its positions for
// 2026-03-01 21:30 UT.  Returns false when any of it fails.
bool prepare_view()
{
    static int state = 0;   // 0 not tried, 1 ready, -1 failed
    if (state == 0) {
        state = -1;
        if (!prepare_chart())
            return false;
        draw_target = create_bitmap(1024, 768);
        if (!draw_target)
            return false;
        set_data_directory(KORVELIN_SOURCE_DIR "/data/");
        const int loaded = load_default_planet_database();
        set_data_directory(nullptr);
        if (loaded != 0 || planet_count <= 8)
            return false;
        chart_jd = 2461101.5 - 2.5 / 24.0;
        compute_all_planet_positions(chart_jd);
        mouse_installed = 0;
        state = 1;
    }
    return state == 1;
}

// The chart centred on the ecliptic in Taurus and Gemini (stars of the
// Milky Way, minor planets, Jupiter) with every layer on.
void set_up_view(int zoom)
{
    reset_sky_chart();
    reset_settings();
    set_toggles[ST_GRID] = 1;
    set_toggles[ST_CONSTELLATIONS] = 1;
    set_toggles[ST_MINOR_PLANETS] = 1;
    set_chart_target(6.0, 22.0);
    chart_zoom = zoom;
    run_sky_chart('R');
}

void BM_WholeChartRedraw(benchmark::State &state)
{
    if (!prepare_view()) {
        state.SkipWithError("cannot load the catalogue or the database, or make the chart");
        return;
    }
    set_up_view((int)state.range(0));
    int cells = 0;
    for (auto _ : state)
        cells = run_sky_chart('R');
    state.counters["zoom"] = (double)chart_zoom;
    state.counters["visible_cells"] = cells;
    state.counters["planets"] = planet_count;
}
BENCHMARK(BM_WholeChartRedraw)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

// A pass of an arrow key: the cursor's save-under put back, the sprite at
// its new place, the status line and the copy of the chart.
void BM_CursorOnlyPass(benchmark::State &state)
{
    if (!prepare_view()) {
        state.SkipWithError("cannot load the catalogue or the database, or make the chart");
        return;
    }
    set_up_view(0);
    int key = 333;   // Right, then Left: the cursor steps to and fro
    for (auto _ : state) {
        run_sky_chart(key);
        key = key == 333 ? 331 : 333;
    }
}
BENCHMARK(BM_CursorOnlyPass)->Unit(benchmark::kMicrosecond);

}  // namespace
