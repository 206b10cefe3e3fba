// Steps of the start-up sequence and of the main loop whose modules are
// built later.  Each is a named call that does nothing yet (or the least
// that lets the program run); the comment says what its body becomes.
// Distinct names, so that the modules can arrive without a clash: when a
// module exists, its hook here calls it.
#ifndef KORVELIN_SHELL_STARTUP_HOOKS_H
#define KORVELIN_SHELL_STARTUP_HOOKS_H

// time_jd := start_jd.  Returns 0.
int start_up_set_time_jd(double start_jd);

// load_project(0): the default project, without a question (shell/project).
// Returns 0.
int start_up_load_project();

// The start-up step of the star images and the chart: the pixel file, the
// sprite sheet, then init_chart_and_scope, catalogue_type := type, the
// camera of set_ints[SI_CCD_NUMBER] and load_star_catalogue(type).  A
// missing image file only changes how the telescope draws stars; nothing is
// reported.
void init_star_graphics(int type);

// init_star_graphics(0): the star images of the telescope view, the chart
// with its telescope skin, the camera of set_ints[SI_CCD_NUMBER] and the
// Tycho catalogue.  Leaves the catalogue's result in status_text.  Returns 0.
int start_up_star_graphics();

// init_ccd_camera(set_ints[SI_CCD_NUMBER]).  Returns 0.
int start_up_ccd_camera();

// init_places(), then select_place(current_place) and
// activate_place(current_place) (shell/places).  Returns 0.
int start_up_places();

// set_time_now() (shell/time_setting): time_jd and the date fields from the
// clock and the active place.  Returns the Julian Day set, which the
// chart takes.
double start_up_clock_time();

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
// input and redraws what changed; when the key changed the display state
// (the telescope view's colour switch), the frame around the chart too
// (redraw_chart_frame).  Returns 0.
int chart_pass(int key);

// The chart screen's frame as the display state shows it: title bar, menu
// bar and colour strip, the place and sidereal-time line, the Julian-Day
// line once it has been shown, the catalogue's heading and the chart's
// buttons.
void redraw_chart_frame();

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
