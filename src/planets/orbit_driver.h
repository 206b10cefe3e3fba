// The single-object driver of the orbit engine: one slot of the
// minor-planet store through the engine of astro/orbit.h.
#ifndef KORVELIN_PLANETS_ORBIT_DRIVER_H
#define KORVELIN_PLANETS_ORBIT_DRIVER_H

// One slot of the minor-planet store at jd: geocentric place (equinox as
// geocentric_to_radec), distance, one-object magnitude, phase angle
// (degrees) and the Moon's mean elongation; returns the right ascension
// in hours.  No place: all 0, magnitude 99.0.
double compute_planet_radec_magnitude(int slot, double jd, double *ra_hours_of_date,
                                      double *dec_radians_of_date, double *dec_degrees,
                                      double *delta, double *magnitude,
                                      double *phase_angle, double *moon_elongation,
                                      int equinox);

#endif
