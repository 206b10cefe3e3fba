// The single-object driver of the orbit engine: one slot of the
// minor-planet store at a Julian Day, with its own geocentric conversion,
// the phase angle and the one-object magnitude.
#include "planets/orbit_driver.h"

#include <cmath>

#include "astro/orbit.h"
#include "astro/units.h"
#include "planets/magnitudes.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"

/*
 * compute_planet_radec_magnitude: geocentric place and magnitude of one slot.
 *
 * Given:
 *   slot     index into the store (0..3063)
 *   jd       Julian Day
 *   equinox  1: B1950; 2: J2000; else the mean equinox of date
 * Returned:
 *   ra_hours_of_date, dec_radians_of_date  mean equinox of date
 *   dec_degrees      declination of the equinox asked for
 *   delta            Earth-object distance, AU
 *   magnitude        the one-object magnitude of compute_planet_position
 *                    (planets/magnitudes.h), with the record's slope G
 *   phase_angle      degrees, [0, 180]: the angle that magnitude uses
 *   moon_elongation  the Moon's mean elongation of compute_earth_position
 * Returned (function value):
 *   right ascension of the equinox asked for, hours.
 * Notes:
 *   1. The record's own time of perihelion is used; the engine reduces
 *      the mean anomaly by whole turns.
 *   2. A slot outside the table, or an orbit with no elliptic place (e of
 *      1 or more, elements not numbers), gives 0 for every output (the
 *      magnitude 99.0) and returns 0, never not a number.
 *   3. Slot 0 ... 7 (the major planets) are computed as any other slot.
 */
double compute_planet_radec_magnitude(int slot, double jd, double *ra_hours_of_date,
                                      double *dec_radians_of_date, double *dec_degrees,
                                      double *delta, double *magnitude,
                                      double *phase_angle, double *moon_elongation,
                                      int equinox)
{
    *ra_hours_of_date = 0.0;
    *dec_radians_of_date = 0.0;
    *dec_degrees = 0.0;
    *delta = 0.0;
    *magnitude = 99.0;
    *phase_angle = 0.0;

    double xe, ye, ze, re, obliquity, ecc_earth;
    compute_earth_position(jd, &xe, &ye, &ze, &re, &obliquity, &ecc_earth, moon_elongation);

    double h, m, node, w, i, e, n, a, k, epoch_jd, period, t_perihelion;
    if (get_planet_elements(slot, &h, &m, &node, &w, &i, &e, &n, &a, &k, &epoch_jd, &period,
                            &t_perihelion) != 0)
        return 0.0;
    double x, y, z, r;
    if (compute_planet_heliocentric(jd, &x, &y, &z, &r, n, a, i, node, w, t_perihelion,
                                    obliquity, e) != 0)
        return 0.0;

    double dx = x - xe, dy = y - ye, dz = z - ze;
    double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(d > 0.0) || !(r > 0.0)) return 0.0;
    double phase = ::phase_angle(r, d, re);   // the function, not the out-parameter
    double mag = one_object_magnitude(h, planets[slot].slope_g, k, r, d, re);
    double ra = geocentric_to_radec(jd, dx, dy, dz, ra_hours_of_date, dec_radians_of_date,
                                    dec_degrees, equinox);
    *delta = d;
    *magnitude = std::isfinite(mag) ? mag : 99.0;
    *phase_angle = std::isfinite(phase) ? phase * RAD_TO_DEG : 0.0;
    return ra;
}
