// The minor-planet record: one object's orbital elements, the same 84
// bytes in the database file and (followed by the full-precision time of
// perihelion) in memory.
#ifndef KORVELIN_PLANETS_PLANET_RECORD_H
#define KORVELIN_PLANETS_PLANET_RECORD_H

#include <cstdint>

#include "astro/major_planets.h"   // MAJOR_PLANET_COUNT

enum {
    MAX_PLANET_SLOTS = 3064,       // the store: database block and user objects
    PLANET_BLOCK_SIZE = 3000,      // slots for the major planets and the database
    MAX_SELECTED_PLANETS = 64,     // user selection and user-file objects
    PLANET_NAME_SIZE = 20,         // name bytes, NUL included
    PLANET_RECORD_SIZE = 84        // bytes of one record in the database file
};

struct PLANET {
    // The 84 bytes of the file record, in file order.
    int32_t number;             // catalogue number, 0 unnumbered; -1 marks a free slot
    char name[PLANET_NAME_SIZE];  // NUL-terminated, at most 19 characters
    int32_t epoch;              // whole-day JD: the epoch's 0h UT is epoch + 0.5
    float period;               // years
    float slope_g;              // slope parameter G of the magnitude (0.15 where none is known)
    float reserved;             // 0; nothing reads it
    float size;                 // 0.1, or arcseconds at 1 AU for the major planets
    float t_perihelion;         // JD of a perihelion passage, as the file holds it
    float h_mag;                // absolute magnitude H
    float mean_anomaly;         // degrees, at the Julian Day `epoch` (noon)
    float arg_perihelion;       // degrees, ecliptic and equinox J2000
    float asc_node;             // degrees, J2000
    float inclination;          // degrees, J2000
    float eccentricity;
    float daily_motion;         // degrees per day
    float semi_major_axis;      // AU
    float log_r_factor;         // exponent on the Sun distance in the one-object magnitude

    // Memory only: the time of perihelion in double precision.  A float
    // Julian Day is quantised to a quarter of a day, far too coarse for
    // fast objects; this is what the position code uses.  Keep the two in
    // step with set_planet_perihelion.
    double perihelion_jd;
};

// Sets both the float field of the file record and the full-precision
// time of perihelion.
void set_planet_perihelion(PLANET *p, double jd);

// The record's bytes, little-endian, exactly as the database file holds
// them (floats keep their bit patterns, NaN included).
void encode_planet_record(const PLANET *p, unsigned char out[PLANET_RECORD_SIZE]);

// Fills the 84 file fields from bytes and sets perihelion_jd: where the
// float time of perihelion agrees with epoch - M / n to within half a
// day, that value computed in double (which the float cannot hold),
// otherwise the float as it stands.  The name is copied byte for byte
// and not otherwise touched.
void decode_planet_record(const unsigned char in[PLANET_RECORD_SIZE], PLANET *p);

// epoch - M / n in double precision; NaN when n is 0 or not finite.
double derived_perihelion_jd(const PLANET *p);

// Removes trailing blanks and NULs of the name from its 20th byte
// backwards and makes sure it ends in a NUL within its 20 bytes.
void trim_planet_name(PLANET *p);

#endif
