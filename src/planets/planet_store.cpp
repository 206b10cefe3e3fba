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
        planets[i].number = -1;
        planet_positions[i].user_slot = -1;
    }
    for (int k = 0; k < MAX_SELECTED_PLANETS; ++k)
        selected_planets[k] = -1;
}

void copy_planet_to_edit_buffer(int slot)
{
    if (!planet_slot_valid(slot))
        return;
    const PLANET &p = planets[slot];
    edit_planet.number = p.number;
    std::memcpy(edit_planet.name, p.name, PLANET_NAME_SIZE);
    edit_planet.name[PLANET_NAME_SIZE - 1] = '\0';
    edit_planet.epoch = p.epoch;
    edit_planet.h_mag = p.h_mag;
    edit_planet.mean_anomaly = p.mean_anomaly;
    edit_planet.arg_perihelion = p.arg_perihelion;
    edit_planet.asc_node = p.asc_node;
    edit_planet.inclination = p.inclination;
    edit_planet.eccentricity = p.eccentricity;
    edit_planet.daily_motion = p.daily_motion;
    edit_planet.semi_major_axis = p.semi_major_axis;
    edit_planet.log_r_factor = p.log_r_factor;
    edit_planet.period = (float)std::pow((double)edit_planet.semi_major_axis, 1.5);
    edit_planet.slope_g = 0.15f;
    edit_planet.reserved = 0.0f;
    edit_planet.size = 0.1f;
    if (edit_planet.daily_motion != 0.0f)
        set_planet_perihelion(&edit_planet, derived_perihelion_jd(&edit_planet));
}

void copy_edit_buffer_to_planet(int slot)
{
    if (!planet_slot_valid(slot))
        return;
    PLANET &p = planets[slot];
    p.number = edit_planet.number;
    std::memcpy(p.name, edit_planet.name, PLANET_NAME_SIZE);
    p.name[PLANET_NAME_SIZE - 1] = '\0';
    p.epoch = edit_planet.epoch;
    p.h_mag = edit_planet.h_mag;
    p.mean_anomaly = edit_planet.mean_anomaly;
    p.arg_perihelion = edit_planet.arg_perihelion;
    p.asc_node = edit_planet.asc_node;
    p.inclination = edit_planet.inclination;
    p.eccentricity = edit_planet.eccentricity;
    p.daily_motion = edit_planet.daily_motion;
    p.semi_major_axis = edit_planet.semi_major_axis;
    p.log_r_factor = edit_planet.log_r_factor;
    p.t_perihelion = edit_planet.t_perihelion;
    p.perihelion_jd = edit_planet.perihelion_jd;
    p.period = (float)std::pow((double)p.semi_major_axis, 1.5);
    p.slope_g = 0.15f;
    p.reserved = 0.0f;
    p.size = 0.1f;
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
    for (int i = 0; i < planet_count && i < MAX_PLANET_SLOTS; ++i)
        if (std::strncmp(planets[i].name, name, PLANET_NAME_SIZE) == 0 &&
            std::strlen(name) < PLANET_NAME_SIZE)
            return i;
    return -1;
}
