// Slots 0 to 7 of the store: the major planets, Mercury to Jupiter
// rebuilt from their mean elements for the sky date at every load.
#ifndef KORVELIN_PLANETS_MAJOR_PLANET_RECORDS_H
#define KORVELIN_PLANETS_MAJOR_PLANET_RECORDS_H

#include "planets/planet_record.h"

extern const char *const MAJOR_PLANET_NAMES[MAJOR_PLANET_COUNT];

// Planets whose records are rebuilt from mean elements (slots 0..3).
enum { REBUILT_MAJOR_PLANETS = 4 };

// Rewrites slots 0..3 with the mean elements of the whole day of jd
// (epoch floor(jd)); node, perihelion and inclination are carried from
// the ecliptic of date to J2000, the frame of every record.  Returns 0.
int update_major_planet_records(double jd);

// Builds the record of major planet `planet` (0..7) from the mean elements
// at floor(jd), as update_major_planet_records does for 0..3.  Returns 0,
// -1 for a planet number outside 0..7.
int make_major_planet_record(int planet, double jd, PLANET *out);

// Elements of the ecliptic and equinox of jd to J2000 (degrees in and
// out): the inverse of the reduction the orbit engine applies from J2000
// to the date, so that a record carried there and back is unchanged.
void ecliptic_elements_to_j2000(double jd, double inclination, double node, double arg_peri,
                                double *inclination_j2000, double *node_j2000,
                                double *arg_peri_j2000);

#endif
