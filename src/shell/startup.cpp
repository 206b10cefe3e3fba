// The start-up sequence.
#include "shell/startup.h"

#include <allegro.h>
#include <cstdio>

#include "chart/ccd_table.h"
#include "chart/scope_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_images.h"
#include "chart/star_records.h"
#include "planets/current_planet.h"
#include "planets/planet_database.h"
#include "planets/planet_positions.h"
#include "platform/devices.h"
#include "platform/image_header.h"
#include "screen/colours.h"
#include "screen/dialog.h"
#include "screen/fonts.h"
#include "screen/frame.h"
#include "screen/help.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "shell/julian_date_line.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell/time_setting.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/status.h"

namespace {

const char logo_file[] = "kvllogo.bmp";  // opened by plain name, from the current directory

// The star images of the telescope view (the pixel file, the sprite sheet),
// then the chart with its telescope skin, catalogue_type := type, the camera
// of set_ints[SI_CCD_NUMBER] and the catalogue of that type, whose result
// is left in status_text.  A missing image file only changes how the
// telescope draws stars; nothing is reported.
void init_star_graphics(int type)
{
    star_pixels_enabled = load_star_pixels();
    load_star_sprites();
    init_chart_and_scope();
    catalogue_type = type;
    select_ccd_camera(set_ints[SI_CCD_NUMBER]);
    load_star_catalogue(type);
}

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
    set_ints[SI_PLANET_LIST_FONT] = 1;  // "Normal"
    set_ints[SI_STAR_LIST_FONT] = 1;    // "Normal"
    set_ints[SI_PLANET_SLOT] = 8;       // the first slot after the eight major planets
    set_int_max[SI_PLANET_SLOT] = 1050;
    set_choice_results();
    show_splash_screen();

    load_project(0);
    build_palette(depth);
    init_star_graphics(CATALOGUE_TYCHO);
    show_error(status_text);
    current_page = PAGE_NONE;  // none until the chart's buttons are registered
    draw_main_frame();
    set_ints[SI_USER_COUNT] = 0;  // no user-selected objects yet
    init_ccd_camera(set_ints[SI_CCD_NUMBER]);
    init_places();
    select_place(current_place);
    activate_place(current_place);
    set_time_now();
    show_sky_at_settings_time();
    load_help_file();
    load_default_planet_database();
    show_message(status_text);
    select_star(selected_star);
    select_current_planet(current_planet);
    current_page = PAGE_CHART;
    register_page_zones(PAGE_CHART);
    draw_page_buttons(PAGE_CHART, 0, 0);
    compute_all_planet_positions(chart_jd);
    return 0;
}
