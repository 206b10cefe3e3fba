// Steps of the settings pages whose modules are built in other places:
// projects and observatory places, the list pages and the text exports,
// skins and help.  Each is a named call that does
// nothing yet (or the least that lets the pages work); the comment says
// what its body becomes.  The questions that go with a command stay in
// the page loop's dispatcher: a hook is only the work.
//
// Every hook counts its calls in page_hook_calls (the page loop's tests
// read them): keep that line when the body changes.
#ifndef KORVELIN_SHELL_PAGE_HOOKS_H
#define KORVELIN_SHELL_PAGE_HOOKS_H

// --- Projects (shell/project) -----------------------------------------------

// load_project(1): asks its own question, then loads the project named
// by PROJECT NAME.  Returns 0.
int page_load_project();

// save_project(): saves the banks in the project named by PROJECT NAME
// (asking its own question).  Returns 0.
int page_save_project();

// --- Observatory places (shell/places) ---------------------------------------

// F2 on LOCATION: store_place_fields(place), save_place_dat() (which also
// rewrites place.txt and packs the table), activate_place of the place's
// index in the packed table (set_ints[6]).  Returns 0.
int page_save_place(int place);

// last_place: the index of the last place in use (-1 for none).
int page_last_place();

// last_place := last_place + 1 (a new, cleared place at the end of the
// table; never past the table's last slot).  Returns the new last_place.
int page_add_place();

// select_place(place): the place's record into the LOCATION fields.
// Returns 0.
int page_select_place(int place);

// --- List pages and text exports (shell/list_pages, shell/text_exports) -----

// run_list_page(first_row, list, key): the page's list drawn (key 0) or
// a paging, pick or F9 key applied to it.  Returns 1 when a row was
// picked, else 0.  Until the list pages exist nothing is drawn and 0
// comes back.
int page_show_list(int *first_row, int list, int key);

// find_planet_by_number(number): the slot of the loaded object with that
// catalogue number, or -1.  Until the list pages bring theirs, the first
// slot in use with that number.
int page_find_planet_by_number(int number);

// save_ephemeris_text(mode): the shown ephemeris page into the file of
// set_strings[9]; mode 1 overwrites (asking "Overwrite file %s?" when it
// exists), 0 appends.  Returns 0.
int page_write_ephemeris_file(int mode);

// --- Skins (screen/skin) -----------------------------------------------------

// load_skin(colour_depth, set_strings[0]): the skin named by PROGRAM
// SKIN.  The dispatcher has opened the progress box.  Returns 0, or 2
// when the skin could not be read and the built-in skin stands in for it
// (status_text names the file).
int page_load_new_skin();

// --- Help (screen/help) ------------------------------------------------------

// show_help() (screen/help): the help window on the topic of current_page
// and settings_row.  Returns 0.
int page_show_help();

// How often each hook ran, with its last argument (tests).
struct PAGE_HOOK_CALLS {
    int load_project, save_project;
    int save_place, last_save_place;
    int add_place, select_place, last_select_place;
    int show_list, last_list, last_list_key;
    int write_ephemeris, last_ephemeris_mode;
    int load_skin;
    int show_help;
};
extern PAGE_HOOK_CALLS page_hook_calls;
void reset_page_hook_calls();

#endif
