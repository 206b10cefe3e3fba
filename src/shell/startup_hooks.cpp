// Start-up and main-loop steps whose modules come later.
#include "shell/startup_hooks.h"

#include "chart/ccd_table.h"
#include "chart/projection.h"
#include "chart/sky_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_images.h"
#include "chart/star_records.h"
#include "planets/current_planet.h"
#include "planets/planet_database.h"
#include "planets/planet_positions.h"
#include "screen/colours.h"
#include "screen/help.h"
#include "screen/text_screen.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell/settings_pages.h"
#include "shell/time_setting.h"
#include "state/settings.h"

// Passes start-up and main-loop steps on to the modules that do the work. The start-up steps leave
// no trace in hook_calls, while the main-loop steps record themselves there before calling on.
HOOK_CALLS hook_calls;

void reset_hook_calls()
{
    // A value-initialised HOOK_CALLS is all zeros, so a counter added later is reset too.
    hook_calls = HOOK_CALLS();
}

int start_up_load_project()
{
    load_project(0);
    return 0;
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
    // current_place is read only after init_places has returned, so any change made there counts.
    select_place(current_place);
    activate_place(current_place);
    return 0;
}

int start_up_clock_time()
{
    set_time_now();
    // Copies time_jd to chart_jd, so it must follow set_time_now or the chart keeps the earlier
    // time.
    show_sky_at_settings_time();
    return 0;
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
    run_sky_chart(key);
    return 0;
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
    // Unlike the other hooks, hands back its callee's result.
    return run_settings_pages(page);
}

int save_project_file()
{
    // Counts requests, not files written: a save declined at the question still adds one.
    ++hook_calls.project_saved;
    save_project();
    return 0;
}
