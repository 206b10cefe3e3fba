/*
 * Holds the planet table, the edit record and the user selection, and keeps them consistent. A
 * selection is linked both ways: the entry holds the slot, and the slot's position record holds
 * the entry, so code that changes one must change the other. Elements pass in and out through the
 * edit record, and storing a slot does not raise planet_count, which is left to the caller.
 */
#include "planets/planet_store.h"

#include <cmath>
#include <cstring>

#include "planets/planet_positions.h"

PLANET planets[MAX_PLANET_SLOTS];
int planet_count = 0;
int planet_file_count = 0;
int planet_block = 0;
int planet_block_count = 0;
int planet_first_index = 0;
PLANET edit_planet;
// Written out because 0 is a valid slot: zero-filled entries would all select slot 0.
int selected_planets[MAX_SELECTED_PLANETS] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

int planet_slot_valid(int slot)
{
    return slot >= 0 && slot < MAX_PLANET_SLOTS;
}

void clear_planet_store()
{
    planet_count = 0;
    for (int i = 0; i < MAX_PLANET_SLOTS; ++i) {
        // Only the marks are reset and the old elements stay in place, so searches must stop at
        // planet_count.
        planets[i].number = -1;
        planet_positions[i].user_slot = -1;
    }
    for (int k = 0; k < MAX_SELECTED_PLANETS; ++k)
        selected_planets[k] = -1;
}

namespace {

// The elements and name, with the fields the store derives or fixes.
void copy_elements(const PLANET &from, PLANET &to)
{
    to.number = from.number;
    std::memcpy(to.name, from.name, PLANET_NAME_SIZE);
    to.name[PLANET_NAME_SIZE - 1] = '\0';
    to.epoch = from.epoch;
    to.h_mag = from.h_mag;
    to.mean_anomaly = from.mean_anomaly;
    to.arg_perihelion = from.arg_perihelion;
    to.asc_node = from.asc_node;
    to.inclination = from.inclination;
    to.eccentricity = from.eccentricity;
    to.daily_motion = from.daily_motion;
    to.semi_major_axis = from.semi_major_axis;
    to.log_r_factor = from.log_r_factor;
    // Recomputed from the axis, not copied: 4 AU gives 8 years. The time of perihelion is not
    // copied here at all; each caller sets it afterwards.
    to.period = (float)std::pow((double)to.semi_major_axis, 1.5);
    to.slope_g = 0.15f;
    to.reserved = 0.0f;
    to.size = 0.1f;
}

}  // namespace

void copy_planet_to_edit_buffer(int slot)
{
    if (!planet_slot_valid(slot))
        return;
    copy_elements(planets[slot], edit_planet);
    if (edit_planet.daily_motion != 0.0f)
        set_planet_perihelion(&edit_planet, derived_perihelion_jd(&edit_planet));
}

void copy_edit_buffer_to_planet(int slot)
{
    if (!planet_slot_valid(slot))
        return;
    PLANET &p = planets[slot];
    copy_elements(edit_planet, p);
    // Both forms are taken as they stand, since the edit record may hold a time that did not come
    // from epoch - M / n.
    p.t_perihelion = edit_planet.t_perihelion;
    p.perihelion_jd = edit_planet.perihelion_jd;
}

int count_selected_planets()
{
    int n = 0;
    for (int k = 0; k < MAX_SELECTED_PLANETS; ++k)
        if (selected_planets[k] >= 0)
            ++n;
    return n;
}

int select_planet(int slot)
{
    if (!planet_slot_valid(slot))
        return count_selected_planets();
    // The whole selection is searched before a free entry is filled, because a free entry can come
    // before the duplicate: with -1, 7 at the start, adding 7 would otherwise store it twice.
    for (int k = 0; k < MAX_SELECTED_PLANETS; ++k)
        if (selected_planets[k] == slot)
            return count_selected_planets();
    for (int k = 0; k < MAX_SELECTED_PLANETS; ++k) {
        if (selected_planets[k] < 0) {
            selected_planets[k] = slot;
            planet_positions[slot].user_slot = k;
            return count_selected_planets();
        }
    }
    return MAX_SELECTED_PLANETS;
}

int find_planet_by_name(const char *name)
{
    if (!name)
        return -1;
    // The length test matters when a stored name fills its 20 bytes without a NUL; a longer name
    // with the same first 20 characters would otherwise match.
    for (int i = 0; i < planet_count && i < MAX_PLANET_SLOTS; ++i)
        if (std::strncmp(planets[i].name, name, PLANET_NAME_SIZE) == 0 &&
            std::strlen(name) < PLANET_NAME_SIZE)
            return i;
    return -1;
}
