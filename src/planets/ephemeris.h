// The ephemeris list: runs (batches) of computed places of one object at
// regular intervals, in a ring of 100 entries.
#ifndef KORVELIN_PLANETS_EPHEMERIS_H
#define KORVELIN_PLANETS_EPHEMERIS_H

#include <cstdint>

enum { MAX_EPHEMERIDES = 100, MAX_EPHEMERIS_BATCH_NUMBER = 100 };

struct EPHEM_ENTRY {
    int32_t planet;     // planet slot
    double jd;
    double ra;          // hours, J2000
    double dec;         // degrees, J2000
    double delta;       // AU
    double magnitude;   // one-object rule
    int32_t batch;      // number of the run that wrote the entry
    int32_t level;      // brightness level (one-object rule); 0 when the orbit
                        // gives no place: ra, dec, delta and magnitude are then
                        // NaN, and the row shows "undefined "
};

extern EPHEM_ENTRY ephemerides[MAX_EPHEMERIDES];
extern int ephemeris_pos;      // where the next batch begins
extern int ephemeris_filled;   // highest ephemeris_pos reached
extern int ephemeris_batch;    // number of the next run, 0..100

// Appends one batch of set_ints[SI_EPHEM_COUNT] entries (bounded to
// 0..100) for the slot from set_doubles[SD_EPHEM_START] every
// set_doubles[SD_EPHEM_INTERVAL] days; a batch that would pass entry 99
// starts again at entry 0.  The slot's computed place, magnitude and
// level are the same afterwards as before.  Returns the new
// ephemeris_pos (unchanged for a slot outside the table).
int generate_ephemeris(int slot);

// Empties the list and the batch counter (tests; nothing in the program).
void clear_ephemerides();

#endif
