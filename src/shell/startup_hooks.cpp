// Start-up and main-loop steps whose modules come later.
#include "shell/startup_hooks.h"

#include "astro/sidereal.h"
#include "chart/ccd_table.h"
#include "chart/projection.h"
#include "chart/scope_view.h"
#include "chart/sky_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_images.h"
#include "chart/star_records.h"
#include "planets/current_planet.h"
#include "planets/planet_database.h"
#include "planets/planet_positions.h"
#include "screen/colours.h"
#include "screen/frame.h"
#include "screen/help.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "shell/active_place.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell/settings_pages.h"
#include "shell/time_setting.h"
#include "state/run_state.h"
#include "state/settings.h"

HOOK_CALLS hook_calls;

void reset_hook_calls()
{
    hook_calls = HOOK_CALLS();
}

int start_up_set_time_jd(double start_jd)
{
    time_jd = start_jd;
    return 0;
}

int start_up_load_project()
{
    load_project(0);
    return 0;
}

void init_star_graphics(int type)
{
    star_pixels_enabled = load_star_pixels();
    load_star_sprites();
    init_chart_and_scope();
    catalogue_type = type;
    select_ccd_camera(set_ints[SI_CCD_NUMBER]);
    load_star_catalogue(type);
}

int start_up_star_graphics()
{
    init_star_graphics(CATALOGUE_TYCHO);
    return 0;
}

int start_up_ccd_camera()
{
    init_ccd_camera(set_ints[SI_CCD_NUMBER]);
    return 0;
}

int start_up_places()
{
    init_places();
    select_place(current_place);
    activate_place(current_place);
    return 0;
}

double start_up_clock_time()
{
    set_time_now();
    return time_jd;
}

int start_up_help_file()
{
    load_help_file();
    return 0;
}

int start_up_planet_database()
{
    load_default_planet_database();
    return 0;
}

int start_up_current_selections()
{
    select_star(selected_star);
    select_current_planet(current_planet);
    return 0;
}

int start_up_planet_positions(double jd)
{
    compute_all_planet_positions(jd);
    return 0;
}

int chart_pass(int key)
{
    ++hook_calls.chart_passes;
    hook_calls.last_chart_key = key;
    const int state = display_state;
    run_sky_chart(key);
    if (display_state != state)
        redraw_chart_frame();
    return 0;
}

void redraw_chart_frame()
{
    draw_main_frame();
    draw_place_status(place_status_text);
    draw_sidereal_time_status();
    if (julian_date_line_drawer && julian_date_line_text[0])
        julian_date_line_drawer(julian_date_line_text);
    draw_catalogue_heading();
    draw_page_buttons(PAGE_CHART, 0, 0);
}

int open_help()
{
    ++hook_calls.help_opened;
    show_help();
    return 0;
}

int open_settings_pages(int page)
{
    ++hook_calls.settings_opened;
    hook_calls.last_settings_page = page;
    return run_settings_pages(page);
}

int save_project_file()
{
    ++hook_calls.project_saved;
    save_project();
    return 0;
}
