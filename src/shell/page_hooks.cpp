// Settings-page steps whose modules are built elsewhere.
#include "shell/page_hooks.h"

#include "astro/sidereal.h"
#include "planets/planet_store.h"
#include "shell/active_place.h"
#include "state/settings.h"

PAGE_HOOK_CALLS page_hook_calls;

namespace {
int stub_last_place = 0;
}  // namespace

void reset_page_hook_calls()
{
    page_hook_calls = PAGE_HOOK_CALLS();
    stub_last_place = 0;
}

int page_load_project()
{
    ++page_hook_calls.load_project;
    return 0;
}

int page_save_project()
{
    ++page_hook_calls.save_project;
    return 0;
}

int page_save_place(int place)
{
    ++page_hook_calls.save_place;
    page_hook_calls.last_save_place = place;
    return 0;
}

int page_last_place() { return stub_last_place; }

int page_add_place()
{
    ++page_hook_calls.add_place;
    return ++stub_last_place;
}

int page_select_place(int place)
{
    ++page_hook_calls.select_place;
    page_hook_calls.last_select_place = place;
    return 0;
}

double page_set_time_from_settings()
{
    ++page_hook_calls.time_from_settings;
    julian_day_from_local_time(set_ints[SI_YEAR], set_ints[SI_MONTH], set_ints[SI_DAY],
                               static_cast<int>(active_place_time_zone), set_ints[SI_HOUR],
                               set_ints[SI_MINUTE], 0.0);
    return time_jd;
}

int page_set_time_now()
{
    ++page_hook_calls.time_now;
    return 0;
}

int page_show_list(int *, int list, int key)
{
    ++page_hook_calls.show_list;
    page_hook_calls.last_list = list;
    page_hook_calls.last_list_key = key;
    return 0;
}

int page_find_planet_by_number(int number)
{
    for (int slot = 0; slot < planet_count && slot < MAX_PLANET_SLOTS; ++slot)
        if (planets[slot].number == number)
            return slot;
    return -1;
}

int page_write_ephemeris_file(int mode)
{
    ++page_hook_calls.write_ephemeris;
    page_hook_calls.last_ephemeris_mode = mode;
    return 0;
}

int page_load_new_skin()
{
    ++page_hook_calls.load_skin;
    return 0;
}

int page_show_help()
{
    ++page_hook_calls.show_help;
    return 0;
}
