/*
 * Moves one record between the planet store and the settings variables, in both directions, and
 * remembers which slot was selected last. Selecting copies the fields out and changes
 * current_planet only at the end; storing copies the same fields back. Record fields with no
 * variable here, such as slope_g and log_r_factor, keep their values through a store.
 */
#include "planets/current_planet.h"

#include <cstdio>
#include <cstring>

#include "planets/planet_store.h"
#include "state/settings.h"

int current_planet = 0;

int select_current_planet(int slot)
{
    if (!planet_slot_valid(slot))
        return -1;
    const PLANET &p = planets[slot];
    set_doubles[SD_PLANET_H] = p.h_mag;
    set_doubles[SD_PLANET_MEAN_ANOMALY] = p.mean_anomaly;
    set_doubles[SD_PLANET_ARG_PERI] = p.arg_perihelion;
    set_doubles[SD_PLANET_NODE] = p.asc_node;
    set_doubles[SD_PLANET_INCLINATION] = p.inclination;
    set_doubles[SD_PLANET_ECCENTRICITY] = p.eccentricity;
    set_doubles[SD_PLANET_DAILY_MOTION] = p.daily_motion;
    set_doubles[SD_PLANET_SEMI_MAJOR] = p.semi_major_axis;
    set_doubles[SD_PLANET_PERIOD] = p.period;
    set_doubles[SD_PLANET_PERI_JD] = p.perihelion_jd;
    set_ints[SI_PLANET_NUMBER] = p.number;
    set_ints[SI_PLANET_EPOCH] = p.epoch;
    char name[PLANET_NAME_SIZE];
    std::memcpy(name, p.name, PLANET_NAME_SIZE);
    // Terminated by force, so that %s stops inside the buffer even when the name fills its whole
    // field.
    name[PLANET_NAME_SIZE - 1] = '\0';
    std::snprintf(set_strings[SS_PLANET_NAME], SET_STRING_SIZE, "%s", name);
    set_ints[SI_PLANET_SLOT] = slot;
    current_planet = slot;
    return 0;
}

int reselect_current_planet()
{
    int slot = current_planet;
    // With slot 500 current and 200 planets loaded, this falls to slot 8; with only the 8 major
    // planets it falls to 0.
    if (slot < 0 || slot >= planet_count)
        slot = planet_count > MAJOR_PLANET_COUNT ? MAJOR_PLANET_COUNT : 0;
    select_current_planet(slot);
    // Returns the global, not slot, so a refused selection reports the slot that is still current.
    return current_planet;
}

int store_current_planet(int slot)
{
    if (!planet_slot_valid(slot))
        return -1;
    PLANET &p = planets[slot];
    p.h_mag = (float)set_doubles[SD_PLANET_H];
    p.mean_anomaly = (float)set_doubles[SD_PLANET_MEAN_ANOMALY];
    p.arg_perihelion = (float)set_doubles[SD_PLANET_ARG_PERI];
    p.asc_node = (float)set_doubles[SD_PLANET_NODE];
    p.inclination = (float)set_doubles[SD_PLANET_INCLINATION];
    p.eccentricity = (float)set_doubles[SD_PLANET_ECCENTRICITY];
    p.daily_motion = (float)set_doubles[SD_PLANET_DAILY_MOTION];
    p.semi_major_axis = (float)set_doubles[SD_PLANET_SEMI_MAJOR];
    p.period = (float)set_doubles[SD_PLANET_PERIOD];
    set_planet_perihelion(&p, set_doubles[SD_PLANET_PERI_JD]);
    p.number = set_ints[SI_PLANET_NUMBER];
    p.epoch = set_ints[SI_PLANET_EPOCH];
    // Zeroing first pads the field and supplies the NUL: a longer name is cut to PLANET_NAME_SIZE
    // - 1 bytes.
    std::memset(p.name, 0, PLANET_NAME_SIZE);
    size_t n = strnlen(set_strings[SS_PLANET_NAME], SET_STRING_SIZE);
    std::memcpy(p.name, set_strings[SS_PLANET_NAME], n < PLANET_NAME_SIZE ? n : PLANET_NAME_SIZE - 1);
    return 0;
}

int get_planet_name(int slot, char *out)
{
    if (!planet_slot_valid(slot)) {
        out[0] = '\0';
        return -1;
    }
    // Copies the whole field however short the name, so out needs room for PLANET_NAME_SIZE bytes.
    std::memcpy(out, planets[slot].name, PLANET_NAME_SIZE);
    out[PLANET_NAME_SIZE - 1] = '\0';
    return planets[slot].number;
}
