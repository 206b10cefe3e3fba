// Set-up shared by the chart benchmarks.
#ifndef KORVELIN_BENCH_CHART_BENCH_SETUP_H
#define KORVELIN_BENCH_CHART_BENCH_SETUP_H

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "chart/projection.h"
#include "chart/scope_view.h"
#include "chart/star_catalogue.h"
#include "platform/paths.h"
#include "screen/colours.h"
#include "screen/text_screen.h"

// Allegro without a display, the real Tycho catalogue, and the chart of
// the 1024 x 768 mode (12 x 24 cells: an 888 x 528 chart bitmap) at 32
// bits per pixel.  Returns false when any of it fails.
inline bool prepare_chart()
{
    static int state = 0;   // 0 not tried, 1 ready, -1 failed
    if (state == 0) {
        state = -1;
        set_uformat(U_ASCII);
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
            return false;
        set_color_depth(32);
        set_cell_size(1024);
        set_normal_palette();
        set_data_directory(KORVELIN_SOURCE_DIR "/data/");
        if (load_star_catalogue(CATALOGUE_TYCHO) <= 0)
            return false;
        if (init_chart_and_scope() != 0)
            return false;
        state = 1;
    }
    return state == 1;
}

#endif
