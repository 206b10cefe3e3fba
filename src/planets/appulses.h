// The appulse list: close approaches on the sky of two objects of the
// store, or of an object and a catalogue star, and the pair test.
#ifndef KORVELIN_PLANETS_APPULSES_H
#define KORVELIN_PLANETS_APPULSES_H

#include <cstdint>

#include "planets/planet_record.h"

enum {
    MAX_APPULSES = 3064,
    APPULSE_TWO_PLANETS = 0,
    APPULSE_PLANET_STAR = 1
};

struct APPULSE {
    int32_t kind;        // APPULSE_TWO_PLANETS or APPULSE_PLANET_STAR
    int32_t planet;      // slot of the first object
    int32_t other;       // slot of the second object, or the star's index
    float separation;    // degrees
};

extern APPULSE appulses[MAX_APPULSES];
extern int appulse_count;
extern int current_appulse;
// Appulses found since the list was last emptied, the ones a full list
// could not keep included: above appulse_count when some were dropped.
extern int appulses_found;

// Empties the list (count, current entry and found 0).
void clear_appulses();

// Appends one entry; the new count, or -1 when the list is full.  Every
// call counts in appulses_found, also one the full list drops.
int add_appulse(int planet, int other, double separation, int kind);

// The flat separation sqrt((15 dRA)^2 + dDec^2) in degrees.
double appulse_separation(double ra1_hours, double dec1, double ra2_hours, double dec2);

// Appends the pairs of one object with the objects of its sky cell (from
// planet + 1 when later_only, else all others) within limit degrees (a
// separation that is not a number counts as within).  An object with no
// sky cell, or a slot outside the store, pairs with nothing.  With the
// list full the pairs are still counted (appulses_found).  Returns how
// many it appended.
int find_planet_appulses(int planet, double limit, int later_only);

#endif
