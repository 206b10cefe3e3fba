#include "planets/list_orders.h"

#include <cmath>

#include "astro/sun_chart.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"

int opposition_order[MAX_PLANET_SLOTS];
int ra_order[MAX_PLANET_SLOTS];
int sort_keys[MAX_PLANET_SLOTS];

namespace {

// A bucket sort, stable within a key: the slots of key 0 in slot order,
// then those of key 1, and so on; after them, in slot order, the slots
// whose orbit gives no place (level 0), whatever their key.  Other slots
// with a key outside 0..key_count-1 are not placed.
void build_order(int count, int key_count, int *order)
{
    int starts[RA_KEY_COUNT + 1] = {0};
    for (int slot = 0; slot < count; ++slot) {
        int k = sort_keys[slot];
        if (planet_levels[slot] != LEVEL_NONE && k >= 0 && k < key_count)
            ++starts[k + 1];
    }
    for (int k = 0; k < key_count; ++k)
        starts[k + 1] += starts[k];
    int placed = starts[key_count];
    for (int slot = 0; slot < count; ++slot) {
        int k = sort_keys[slot];
        if (planet_levels[slot] == LEVEL_NONE)
            order[placed++] = slot;
        else if (k >= 0 && k < key_count)
            order[starts[k]++] = slot;
    }
}

int key_of(double scaled)
{
    if (!(scaled >= 0.0) || scaled >= 1e6)
        return -1;
    return (int)scaled;
}

}  // namespace

int opposition_key_of(double ra_hours, double anti_solar_ra)
{
    double m = std::fabs(anti_solar_ra - ra_hours);
    if (m > 12.0)
        m = std::fabs(m - 24.0);
    return key_of(5.0 * m);
}

int ra_key_of(double ra_hours)
{
    return key_of(10.0 * ra_hours);
}

int sort_planets_by_opposition_and_ra(double jd)
{
    double sun_ra, sun_dec, eot, dpsi, deps, obliquity;
    compute_sun_equatorial(jd, &sun_ra, &sun_dec, &eot, &dpsi, &deps, &obliquity);
    double anti_solar = sun_ra - 12.0;
    if (anti_solar < 0.0)
        anti_solar += 24.0;

    int count = planet_count < 0 ? 0 : (planet_count > MAX_PLANET_SLOTS ? MAX_PLANET_SLOTS : planet_count);
    for (int slot = 0; slot < count; ++slot)
        sort_keys[slot] = opposition_key_of(planet_positions[slot].ra, anti_solar);
    build_order(count, OPPOSITION_KEY_COUNT, opposition_order);
    for (int slot = 0; slot < count; ++slot)
        sort_keys[slot] = ra_key_of(planet_positions[slot].ra);
    build_order(count, RA_KEY_COUNT, ra_order);
    return 0;
}
