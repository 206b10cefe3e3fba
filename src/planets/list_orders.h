// The planet list's two orders: by distance in right ascension from the
// anti-solar point, and by right ascension.
#ifndef KORVELIN_PLANETS_LIST_ORDERS_H
#define KORVELIN_PLANETS_LIST_ORDERS_H

#include "planets/planet_record.h"

enum {
    OPPOSITION_KEY_COUNT = 65,   // keys 0..64 are placed (0.2 h each)
    RA_KEY_COUNT = 242           // keys 0..241 are placed (0.1 h each)
};

extern int opposition_order[MAX_PLANET_SLOTS];
extern int ra_order[MAX_PLANET_SLOTS];
extern int sort_keys[MAX_PLANET_SLOTS];

// Rebuilds both orders from the places in planet_positions and the Sun's
// right ascension at jd; slots in increasing order within a key.  The
// slots whose orbit gives no place (level 0 in planet_levels) follow every
// placed one, in slot order.  A slot whose key falls outside the placed
// range is left out; the entries after the last placed one are not
// touched.  Returns 0.
int sort_planets_by_opposition_and_ra(double jd);

// The keys, for a right ascension and the anti-solar right ascension
// (hours); -1 when not a finite number.
int opposition_key_of(double ra_hours, double anti_solar_ra);
int ra_key_of(double ra_hours);

#endif
