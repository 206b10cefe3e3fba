// Settings-page steps whose modules are built elsewhere.
#include "shell/page_hooks.h"

#include "screen/help.h"
#include "screen/skin/skin.h"
#include "shell/active_place.h"
#include "shell/list_pages.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell/text_exports.h"
#include "state/run_state.h"
#include "state/settings.h"

// Passes steps of the settings pages on to the project, place, list, ephemeris, skin and help
// routines. Except for the two plain lookups, a step first raises its counter in the shared
// page_hook_calls, some also noting their argument there, and then does the work.
PAGE_HOOK_CALLS page_hook_calls;

void reset_page_hook_calls()
{
    // Assigning a fresh record returns all fields to their starting values, including ones added
    // later.
    page_hook_calls = PAGE_HOOK_CALLS();
}

int page_load_project()
{
    ++page_hook_calls.load_project;
    load_project(1);
    return 0;
}

int page_save_project()
{
    ++page_hook_calls.save_project;
    save_project();
    return 0;
}

int page_save_place(int place)
{
    ++page_hook_calls.save_place;
    page_hook_calls.last_save_place = place;
    // The fields must reach the table before it is written out.
    store_place_fields(place);
    save_place_dat();
    // Saving packs the table; the field follows the place to its new index.
    activate_place(set_ints[SI_PLACE_NUMBER]);
    return 0;
}

int page_last_place() { return last_place; }

int page_add_place()
{
    ++page_hook_calls.add_place;
    // With last_place already at MAX_PLACES - 1 nothing grows, and that same index is returned
    // again.
    if (last_place < MAX_PLACES - 1)
        ++last_place;
    return last_place;
}

int page_select_place(int place)
{
    ++page_hook_calls.select_place;
    page_hook_calls.last_select_place = place;
    select_place(place);
    return 0;
}

int page_show_list(int *first_row, int list, int key)
{
    ++page_hook_calls.show_list;
    page_hook_calls.last_list = list;
    page_hook_calls.last_list_key = key;
    // list is a LIST_ROWS_* value, not a list type; one without a type maps to -1, which draws
    // nothing and returns 0.
    return run_list_page(first_row, list_type_of_rows(list), key);
}

int page_find_planet_by_number(int number)
{
    return find_planet_by_number(number);
}

int page_write_ephemeris_file(int mode)
{
    ++page_hook_calls.write_ephemeris;
    page_hook_calls.last_ephemeris_mode = mode;
    save_ephemeris_text(mode);
    return 0;
}

int page_load_new_skin()
{
    ++page_hook_calls.load_skin;
    return load_skin(colour_depth, set_strings[SS_SKIN]);
}

int page_show_help()
{
    ++page_hook_calls.show_help;
    show_help();
    return 0;
}
