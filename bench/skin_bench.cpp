// Cost of the skinned widgets at 1280x1024 in 32 bits: a panel border
// cut from the window border (the settings page panel, redrawn with every
// page), a list flag stretched on every draw, and the widget bitmaps
// rebuilt once per skin load (the title and 26 button pictures through
// the smooth stretcher).
#include <benchmark/benchmark.h>

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "screen/colours.h"
#include "screen/skin/default_skin.h"
#include "screen/skin/skin.h"
#include "screen/skin/widgets.h"
#include "screen/text_screen.h"

namespace {

// Allegro without a display, the built-in skin marked as read from files
// (so that every widget takes its skin path), a 1280x1024 target.
BITMAP *skinned_target()
{
    static BITMAP *target = nullptr;
    if (target)
        return target;
    set_uformat(U_ASCII);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return nullptr;
    set_color_depth(32);
    build_default_palette();
    set_normal_palette();
    set_cell_size(1280);
    target = create_bitmap(1280, 1024);
    draw_target = target;
    build_default_skin(32);
    std::remove(default_skin_file_name(32));
    skin_from_file = 1;
    build_widget_bitmaps();
    return target;
}

void BM_PagePanelBorder(benchmark::State &state)
{
    BITMAP *b = skinned_target();
    for (auto _ : state)
        benchmark::DoNotOptimize(draw_skinned_box(b, 0, 3 * cell_h, 76 * cell_w, 25 * cell_h, 1, 1));
}
BENCHMARK(BM_PagePanelBorder)->Unit(benchmark::kMillisecond);

void BM_ListFlag(benchmark::State &state)
{
    BITMAP *b = skinned_target();
    for (auto _ : state)
        benchmark::DoNotOptimize(draw_skinned_flag(b, 100, 100, cell_w, cell_h, 1));
}
BENCHMARK(BM_ListFlag)->Unit(benchmark::kMicrosecond);

void BM_BuildWidgetBitmaps(benchmark::State &state)
{
    skinned_target();
    for (auto _ : state)
        benchmark::DoNotOptimize(build_widget_bitmaps());
}
BENCHMARK(BM_BuildWidgetBitmaps)->Unit(benchmark::kMillisecond);

}  // namespace
