// Steps of the start-up sequence and of the main loop whose modules are
// built later.  Each is a named call that does nothing yet (or the least
// that lets the program run); the comment says what its body becomes.
// Distinct names, so that the modules can arrive without a clash: when a
// module exists, its hook here calls it.
#ifndef KORVELIN_SHELL_STARTUP_HOOKS_H
#define KORVELIN_SHELL_STARTUP_HOOKS_H

// load_project(0): the default project, without a question (shell/project).
// Returns 0.
int start_up_load_project();

// init_star_graphics(0): the star images of the telescope view, the
// chart with its telescope skin, the camera of set_ints[31] and the Tycho
// catalogue.  Leaves the catalogue's result in status_text.  Returns 0.
int start_up_star_graphics();

// init_ccd_camera(set_ints[31]).  Returns 0.
int start_up_ccd_camera();

// init_places(), then select_place(current_place) and
// activate_place(current_place) (shell/places).  Returns 0.
int start_up_places();

// set_time_now() (shell/time_setting): time_jd and the date fields from the
// clock and the active place; then the chart shows that time
// (show_sky_at_settings_time).  Returns 0.
int start_up_clock_time();

// load_help_file() (screen/help).  Returns 0.
int start_up_help_file();

// load_default_planet_database(): magnitude limit 14.0, kvldat.bin.
// Leaves its result in status_text.  Returns 0.
int start_up_planet_database();

// select_star(selected_star) and select_current_planet(current_planet).
// Returns 0.
int start_up_current_selections();

// compute_all_planet_positions(jd).  Returns 0.
int start_up_planet_positions(double jd);

// --- Main loop --------------------------------------------------------------

// run_sky_chart(key) (chart/sky_view): applies the key code of the last
// input and redraws what changed.  Returns 0.
int chart_pass(int key);

// show_help() (screen/help).  Returns 0.
int open_help();

// run_settings_pages(page) (shell/settings_pages).  Returns 27, as the
// page loop always does.
int open_settings_pages(int page);

// save_project() (shell/project), which asks its own question.  Returns 0.
int save_project_file();

// How often each hook ran, and the key the chart pass got last (tests).
struct HOOK_CALLS {
    int chart_passes;
    int last_chart_key;
    int help_opened;
    int settings_opened;
    int last_settings_page;
    int project_saved;
};
extern HOOK_CALLS hook_calls;
void reset_hook_calls();

#endif
