// The start-up sequence.
#include "shell/startup.h"

#include <allegro.h>
#include <cstdio>

#include "platform/devices.h"
#include "platform/image_header.h"
#include "screen/colours.h"
#include "screen/dialog.h"
#include "screen/fonts.h"
#include "screen/frame.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "shell/julian_date_line.h"
#include "shell/startup_hooks.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/status.h"

const double start_julian_day = 2451290.5;

namespace {

const char logo_file[] = "kvllogo.bmp";  // opened by plain name, from the current directory

void build_palette(int depth)
{
    build_default_palette();
    if (depth > 8)
        set_normal_palette();
}

// The optional logo, centred, its top at row 4; its palette is set.
void show_logo()
{
    PALETTE logo_palette;
    // The library's loader would block on a FIFO, read a device and
    // trust a damaged header.
    BITMAP *logo = image_header_ok(logo_file) ? load_bitmap(logo_file, logo_palette) : nullptr;
    if (!logo)
        return;
    blit(logo, draw_target, 0, 0, (SCREEN_W - logo->w) / 2, 4 * cell_h, logo->w, logo->h);
    destroy_bitmap(logo);
    set_palette(logo_palette);
}

}  // namespace

int init_program(int depth)
{
    set_text_transparent();
    if (load_default_fonts() < 0)
        return -1;
    show_julian_date_lines();
    system_font = font;
    select_font(normal_font_no);
    if (direct_drawing)
        draw_to_screen(SCREEN_W);
    else
        draw_to_back_buffer(SCREEN_W);
    build_palette(depth);
    show_logo();
    if (mouse_installed)
        init_mouse_pointer();
    init_panels();
    clear_list_line_keys();
    clear_hit_map();

    std::snprintf(splash_line, sizeof splash_line, "Res: %d x %d, %d bit colour.", SCREEN_W,
                  SCREEN_H, depth);
    select_font(normal_font_no);
    set_ints[21] = 1;  // planet list font "Normal"
    set_ints[23] = 1;  // star list font "Normal"
    set_ints[1] = 8;   // the first slot after the eight major planets
    set_int_max[1] = 1050;
    set_choice_results();
    show_splash_screen();

    start_up_set_time_jd(start_julian_day);
    start_up_load_project();
    build_palette(depth);
    start_up_star_graphics();
    show_error(status_text);
    current_page = PAGE_NONE;  // none until the chart's buttons are registered
    draw_main_frame();
    set_ints[5] = 0;  // no user-selected objects yet
    start_up_ccd_camera();
    start_up_places();
    chart_jd = start_up_clock_time();
    start_up_help_file();
    start_up_planet_database();
    show_message(status_text);
    start_up_current_selections();
    current_page = PAGE_CHART;
    register_page_zones(PAGE_CHART);
    draw_page_buttons(PAGE_CHART, 0, 0);
    start_up_planet_positions(chart_jd);
    return 0;
}
