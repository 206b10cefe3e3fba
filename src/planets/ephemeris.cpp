/*
 * Fills a ring of dated places for one slot by running compute_planet_position at successive dates
 * and copying each result out of the slot's shared planet_positions entry. That entry is only
 * borrowed, so it is saved before the run and put back after it. The write position, fill mark and
 * batch number persist between calls.
 */
#include "planets/ephemeris.h"

#include <cmath>

#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "state/settings.h"

EPHEM_ENTRY ephemerides[MAX_EPHEMERIDES];
int ephemeris_pos = 0;
int ephemeris_filled = 0;
int ephemeris_batch = 0;

void clear_ephemerides()
{
    ephemeris_pos = 0;
    ephemeris_filled = 0;
    ephemeris_batch = 0;
}

int generate_ephemeris(int slot)
{
    if (!planet_slot_valid(slot))
        return ephemeris_pos;
    int count = set_ints[SI_EPHEM_COUNT];
    // The field allows 0..100; a project file may bring anything.
    if (count < 0)
        count = 0;
    if (count > MAX_EPHEMERIDES)
        count = MAX_EPHEMERIDES;
    if (ephemeris_pos < 0 || ephemeris_pos > MAX_EPHEMERIDES)
        ephemeris_pos = 0;

    const PLANET_POS saved = planet_positions[slot];
    const int saved_level = planet_levels[slot];

    // A batch is kept contiguous: with ephemeris_pos 75 and count 30 the sum is 105, so the run
    // starts at entry 0 and overwrites older entries.
    if (ephemeris_pos + count > MAX_EPHEMERIDES - 1)
        ephemeris_pos = 0;
    double jd = set_doubles[SD_EPHEM_START];
    for (int e = 0; e < count; ++e) {
        compute_planet_position(slot, jd);
        EPHEM_ENTRY &entry = ephemerides[ephemeris_pos + e];
        const PLANET_POS &pos = planet_positions[slot];
        entry.planet = slot;
        entry.jd = jd;
        entry.level = planet_levels[slot];
        // Without a place the slot holds zeros, which could pass for a real position.
        const bool placed = entry.level != LEVEL_NONE;
        entry.ra = placed ? pos.ra : NAN;
        entry.dec = placed ? pos.dec : NAN;
        entry.delta = placed ? pos.delta : NAN;
        entry.magnitude = placed ? pos.magnitude : NAN;
        entry.batch = ephemeris_batch;
        jd += set_doubles[SD_EPHEM_INTERVAL];
    }
    ephemeris_pos += count;
    ++ephemeris_batch;
    if (ephemeris_batch > MAX_EPHEMERIS_BATCH_NUMBER)
        ephemeris_batch = 0;
    if (ephemeris_pos > ephemeris_filled)
        ephemeris_filled = ephemeris_pos;

    // compute_planet_position changes just these four fields and the level, so nothing else needs
    // restoring.
    planet_positions[slot].ra = saved.ra;
    planet_positions[slot].dec = saved.dec;
    planet_positions[slot].delta = saved.delta;
    planet_positions[slot].magnitude = saved.magnitude;
    planet_levels[slot] = saved_level;
    return ephemeris_pos;
}
