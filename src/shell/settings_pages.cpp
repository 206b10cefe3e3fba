// The settings page loop and its command dispatcher.
#include "shell/settings_pages.h"

#include <cstdio>
#include <cstring>

#include "astro/sidereal.h"
#include "chart/appulse_search.h"
#include "chart/ccd_table.h"
#include "chart/chart_target.h"
#include "chart/sky_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "planets/appulses.h"
#include "planets/current_planet.h"
#include "planets/ephemeris.h"
#include "planets/planet_database.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "planets/user_file.h"
#include "screen/dialog.h"
#include "screen/field_editors.h"
#include "screen/frame.h"
#include "screen/help.h"
#include "screen/input.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "shell/julian_date_line.h"
#include "shell/list_pages.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell/settings_page_drawing.h"
#include "shell/text_exports.h"
#include "shell/time_setting.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/settings_fields.h"
#include "state/status.h"

namespace {

// Runs the settings pages as a loop that draws the current page, waits for a key and turns it into
// a row move, a page change, an edit, a save or a command until ESC. Enter goes through enter_row,
// which changes the row's setting or calls run_command; run_follow_up then carries the value on to
// the place, star, planet, camera or time it stands for. The steps share the settings arrays,
// current_page and settings_row. Time changes set time_jd and recompute the planets at once, but
// the chart's own date follows when the pages are left.
enum { MAX_PLACE_NUMBER = 999, QUESTION_SIZE = 128 };

// After a search that found more than the list holds: how many were
// found and kept, and how to list them all.  Returns the key that closed
// the box, 0 when the list holds every find.
int show_full_appulse_list()
{
    if (appulses_found <= appulse_count)
        return 0;
    char found[QUESTION_SIZE], kept[QUESTION_SIZE];
    std::snprintf(found, sizeof found, "Found %d appulses,", appulses_found);
    std::snprintf(kept, sizeof kept, "the list keeps the first %d.", appulse_count);
    const char *lines[3] = {found, kept, "A smaller DISTANCE lists them all."};
    return show_info_lines(3, lines);
}

// A question with one text argument; 1 on yes (Y or Enter).
int ask_about(const char *format, const char *text)
{
    char question[QUESTION_SIZE];
    std::snprintf(question, sizeof question, format, text);
    return ask_yes_no(question) == 'Y';
}

// The result of LOAD USER: the reader's text, and below it what the
// file held that the load left out, and why.
int show_user_load_result()
{
    char left_out[LEFT_OUT_LINE_COUNT][LEFT_OUT_LINE_SIZE];
    const int n = user_file_left_out_lines(left_out);
    if (n == 0 || std::strncmp(status_text, "Loaded", 6) != 0)
        return show_message(status_text);
    const char *lines[1 + LEFT_OUT_LINE_COUNT] = {status_text};
    for (int i = 0; i < n; ++i)
        lines[1 + i] = left_out[i];
    return show_info_lines(1 + n, lines);
}

// Before a save over a user file whose last load left objects out: 1
// when the user agrees to drop them (or there are none).
int agree_to_drop_left_out(const char *file)
{
    const int n = user_objects_left_out(file);
    if (n <= 0)
        return 1;
    char question[QUESTION_SIZE];
    std::snprintf(question, sizeof question, "Drop %d object%s not loaded from %s?", n,
                  n == 1 ? "" : "s", file);
    return ask_yes_no(question) == 'Y';
}

// The limit is the number loaded now, not the size of the table, so with nothing loaded no slot
// passes. Callers use this before handing a typed number to a function that takes a slot.
int loaded_planet(int slot) { return slot >= 0 && slot < planet_count; }
int loaded_star(int index) { return index >= 0 && index < star_count; }

// An edit row: the editor of its type on a copy, stored only after a
// value within the limits was entered.  Returns 1 when it was stored.
int edit_row(const FIELD_DEF &f, int r)
{
    // Zone r belongs to row r, and the editor opens directly to the right of its label.
    const int row = zones[r].row, col = zones[r].col + zones[r].width;
    const int v = f.var;
    switch (f.type) {
    case VALUE_DECIMAL:
    case VALUE_COORDINATE: {
        double copy = set_doubles[v];
        const int result =
            f.type == VALUE_DECIMAL
                ? edit_decimal_field(row, col, &copy, set_double_min[v], set_double_max[v])
                : edit_coordinate_field(row, col, &copy, set_double_min[v], set_double_max[v]);
        if (result != 0)
            return 0;
        set_doubles[v] = copy;
        return 1;
    }
    case VALUE_INTEGER: {
        int copy = set_ints[v];
        if (edit_int_field(row, col, &copy, set_int_min[v], set_int_max[v]) != 0)
            return 0;
        set_ints[v] = copy;
        return 1;
    }
    case VALUE_STRING: {
        char copy[FIELD_TEXT_SIZE];
        std::snprintf(copy, sizeof copy, "%s", set_strings[v]);
        // The limit is lowered where needed to leave room for the NUL: a table entry of 60 would
        // become 39 for a 40-byte field.
        int max = set_string_max[v];
        if (max > SET_STRING_SIZE - 1)
            max = SET_STRING_SIZE - 1;
        if (edit_string_field(row, col, copy, "", max) != 0)
            return 0;
        std::snprintf(set_strings[v], SET_STRING_SIZE, "%.*s", max, copy);
        return 1;
    }
    default:
        return 0;
    }
}

// After a skin load, everything on the screen that is drawn from the
// skin, as a fresh start with it draws it: the title bar, and the page's
// panel over what lies beneath it with the menu tabs; the page itself is
// drawn again after every command, the chart and the telescope view when
// the pages are left.
void redraw_skinned_frame()
{
    pop_panel(PANEL_PAGE);
    draw_title_bar();
    select_font(normal_font_no);
    push_panel(PANEL_PAGE);
    draw_menu_bar(current_page);
}

void run_command(int kind)
{
    switch (kind) {
    case CMD_LOAD_PROJECT:
        load_project(1);
        break;
    case CMD_SAVE_PROJECT:
        save_project();
        break;
    case CMD_LOAD_DATABASE:
        if (ask_yes_no("Reload Asteroids?") == 'Y') {
            load_planet_block(set_ints[SI_START_RECORD]);
            reselect_current_planet();
            show_message(status_text);
            set_jd_from_clock();
            set_ints[SI_USER_COUNT] = 0;
        }
        break;
    case CMD_LOAD_USER:
        if (ask_about("Reload User Selected Objects in %s?", set_strings[SS_USER_FILE])) {
            set_ints[SI_USER_COUNT] = load_user_planets(set_strings[SS_USER_FILE]);
            reselect_current_planet();
            show_user_load_result();
            set_jd_from_clock();
        }
        break;
    case CMD_SAVE_USER:
        // A file that could not be written says so; the old one is kept.
        if (ask_about("Save User Selected Asteroids in %s?", set_strings[SS_USER_FILE]) &&
            agree_to_drop_left_out(set_strings[SS_USER_FILE]) &&
            save_user_planets(set_strings[SS_USER_FILE]) != 0)
            show_error(status_text);
        break;
    case CMD_DATE_TO_JD:
        if (ask_yes_no("Recalculate Asteroids?") == 'Y')
            set_jd_from_date_fields();
        break;
    case CMD_CLOCK_TO_JD:
        if (ask_yes_no("Recalculate Asteroids?") == 'Y')
            set_jd_from_clock();
        break;
    case CMD_GENERATE_EPHEMERIS: {
        char name[24];
        get_planet_name(current_planet, name);
        if (ask_about("Generate ephemeris for %s?", name))
            generate_ephemeris(current_planet);
        break;
    }
    case CMD_GENERATE_APPULSES: {
        const char *lines[2] = {"Checking asteroids.", "Please wait..."};
        open_progress_box(2, lines);
        search_appulses(0, set_doubles[SD_APPULSE_DISTANCE], 1);
        set_int_max[SI_APPULSE_NUMBER] = appulse_count;
        close_progress_box();
        show_full_appulse_list();
        break;
    }
    case CMD_LOAD_SKIN: {
        char first[QUESTION_SIZE];
        std::snprintf(first, sizeof first, "Checking Skin %s.skt", set_strings[SS_SKIN]);
        const char *lines[2] = {first, "Please wait..."};
        open_progress_box(2, lines);
        const int failed = load_skin(colour_depth, set_strings[SS_SKIN]);
        close_progress_box();
        redraw_skinned_frame();
        // A skin that was named but could not be read says so; without a
        // name the built-in skin is what was asked for.
        if (failed && set_strings[SS_SKIN][0])
            show_message(status_text);
        break;
    }
    default:   // SCOPE GOTO and any other code: the page is only redrawn
        break;
    }
}

void run_follow_up(int post)
{
    switch (post) {
    case POST_SELECT_PLACE: {
        const int place = set_ints[SI_PLACE_NUMBER];
        if (place < 0 || place > MAX_PLACE_NUMBER)
            break;
        if (place > last_place)
            set_ints[SI_PLACE_NUMBER] = add_place();
        select_place(set_ints[SI_PLACE_NUMBER]);
        break;
    }
    case POST_SELECT_STAR:
        if (loaded_star(set_ints[SI_STAR_INDEX]))
            select_star(set_ints[SI_STAR_INDEX]);
        break;
    case POST_FIND_STAR: {
        const int i = find_star_by_number(set_ints[SI_STAR_NUMBER]);
        if (loaded_star(i))
            select_star(i);
        break;
    }
    case POST_SELECT_PLANET:
        if (loaded_planet(set_ints[SI_PLANET_SLOT]))
            select_current_planet(set_ints[SI_PLANET_SLOT]);
        break;
    case POST_FIND_PLANET: {
        int i = find_planet_by_number(set_ints[SI_PLANET_NUMBER]);
        if (i < 0)
            i = set_ints[SI_PLANET_SLOT];
        if (loaded_planet(i))
            select_current_planet(i);
        break;
    }
    case POST_SELECT_CCD:
        if (set_ints[SI_CCD_NUMBER] >= 0 && set_ints[SI_CCD_NUMBER] < NUM_CCD_MODELS)
            select_ccd_camera(set_ints[SI_CCD_NUMBER]);
        break;
    case POST_APPLY_JD:
        if (ask_yes_no("Recalculate Asteroids?") == 'Y')
            set_jd_from_field();
        break;
    default:
        break;
    }
}

// Enter on row r of the current page.
void enter_row(int r)
{
    const FIELD_DEF &f = settings_fields[current_page][r];
    switch (f.kind) {
    case FIELD_CHOICE:
        clamp_choice_positions();
        step_choice_list(f.var);
        break;
    case FIELD_EDIT:
        if (edit_row(f, r) && current_page == PAGE_PLANET && r == 0 &&
            loaded_planet(set_ints[SI_PLANET_SLOT])) {
            // The object of FILE NUMBER becomes current and joins the
            // user selection.
            select_current_planet(set_ints[SI_PLANET_SLOT]);
            set_ints[SI_USER_COUNT] = select_planet(set_ints[SI_PLANET_SLOT]);
        }
        break;
    case FIELD_TOGGLE:
        set_toggles[f.var] = set_toggles[f.var] == 0 ? 1 : 0;
        break;
    case FIELD_HELP:
        show_help();
        break;
    default:
        run_command(f.kind);
        break;
    }
    run_follow_up(f.post);
}

void save_page(int page)
{
    switch (page) {
    case PAGE_LOCATION:
        if (set_ints[SI_PLACE_NUMBER] >= 0 && set_ints[SI_PLACE_NUMBER] <= MAX_PLACE_NUMBER)
            save_place(set_ints[SI_PLACE_NUMBER]);
        break;
    case PAGE_PLANET:
        if (loaded_planet(set_ints[SI_PLANET_SLOT])) {
            store_current_planet(set_ints[SI_PLANET_SLOT]);
            compute_planet_position(set_ints[SI_PLANET_SLOT], time_jd);
        }
        break;
    case PAGE_EPHEMERIS:
        if (ask_about("Save Ephemeris in file %s?", set_strings[SS_EPHEM_FILE]))
            save_ephemeris_text(set_ints[SI_EPHEM_FILE_MODE]);
        break;
    default:
        break;
    }
}

// F4: points the chart at the page's object; returns 27 to leave, or the
// key unchanged on pages without a target.
int goto_page_target(int page, int key)
{
    switch (page) {
    case PAGE_CATALOG:
        if (loaded_star(set_ints[SI_STAR_INDEX]))
            centre_chart_on_star(set_ints[SI_STAR_INDEX]);
        // The pages close even when no star is loaded at the index and the chart was not moved;
        // the other targets behave alike.
        return KEY_CODE_ESC;
    case PAGE_PLANET:
        if (loaded_planet(set_ints[SI_PLANET_SLOT]))
            set_chart_target_planet(set_ints[SI_PLANET_SLOT]);
        return KEY_CODE_ESC;
    case PAGE_SKYMAP:
        set_chart_target(set_doubles[SD_MAP_CENTRE_RA], set_doubles[SD_MAP_CENTRE_DEC]);
        return KEY_CODE_ESC;
    case PAGE_APPULSE:
        set_chart_target_appulse(set_ints[SI_APPULSE_NUMBER]);
        return KEY_CODE_ESC;
    default:
        return key;
    }
}

int is_list_key(int key)
{
    // The last test lets through each code up to 122, so digits, letters and control characters
    // reach the list as well as the named keys. What a key does there is decided by
    // page_show_list.
    return key == KEY_CODE_PGDN || key == KEY_CODE_PGUP || key == KEY_CODE_F9 ||
           key == KEY_CODE_F10 || key == KEY_CODE_HOME || key == KEY_CODE_END || key <= 'z';
}

}  // namespace

int run_settings_pages(int page)
{
    if (page < 0 || page >= SETTINGS_PAGE_COUNT)
        page = PAGE_FILE;
    current_page = page;
    // Nothing of the chart stays beside the pages: its status line lies
    // below the page area on the taller screens.
    clear_chart_status_line();
    push_panel(PANEL_PAGE);
    int key = menu_keys[page];
    draw_menu_bar(page);
    settings_row = saved_page_rows[page];
    int drawn_row = -1;
    row_moving = 0;

    while (key != KEY_CODE_ESC) {
        for (int i = 0; i < SETTINGS_PAGE_COUNT; ++i)
            if (key == menu_keys[i]) {
                if (i != current_page)
                    saved_page_rows[current_page] = settings_row;
                current_page = i;
                open_panel(PANEL_PAGE);
                draw_menu_bar(i);
                drawn_row = -1;
                settings_row = saved_page_rows[i];
            }
        if (drawn_row != settings_row) {
            settings_row_count = draw_settings_page();
            drawn_row = settings_row;
        }
        key = wait_event_with_pointer();
        if (key == KEY_CODE_UP)
            --settings_row;
        else if (key == KEY_CODE_DOWN)
            ++settings_row;
        else if (key == KEY_CODE_F1)
            show_help();
        if (settings_row < 0)
            settings_row = settings_row_count - 1;
        if (settings_row >= settings_row_count)
            settings_row = 0;
        if (drawn_row != settings_row) {
            row_moving = 1;
            settings_row_count = draw_settings_page();
            drawn_row = settings_row;
            row_moving = 0;
        }
        if (key == KEY_CODE_F2) {
            // What was saved shows at once: the new place's row in the
            // list, the object's new position.
            save_page(current_page);
            drawn_row = -1;
        }
        if (key == KEY_CODE_F4)
            key = goto_page_target(current_page, key);
        if (key == KEY_CODE_ENTER) {
            drawn_row = -1;
            enter_row(settings_row);
        } else if (is_list_key(key)) {
            const int list = page_list_of(current_page);
            if (list != NO_PAGE_LIST &&
                run_list_page(&list_first_rows[list], list_type_of_rows(list), key) == 1)
                drawn_row = -1;
        }
    }

    saved_page_rows[current_page] = settings_row;
    pop_panel(PANEL_PAGE);
    if (show_sky_at_settings_time())
        draw_julian_date_line(chart_jd);
    current_page = PAGE_NONE;
    draw_menu_bar(PAGE_NONE);
    return KEY_CODE_ESC;
}
