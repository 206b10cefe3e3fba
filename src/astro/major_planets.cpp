// Mean elements of the eight major planets referred to 1900.
//
// Reference: Explanatory Supplement to the Astronomical Ephemeris (1961),
// sec. 4 (mean elements of the planets, epoch 1900 January 0.5 ET);
// P. Duffett-Smith, Practical Astronomy with your Calculator (1988), sec. 54.
#include "astro/major_planets.h"

#include <cmath>

#include "astro/units.h"

double day_number = 0.0;
MAJOR_ELEMENTS major_elements[MAJOR_PLANET_COUNT];

// Rows in slot order.  Each group: c0, c1, c2, c3 of a cubic in Julian
// centuries from JD 2415020.0; the mean longitude's c1 is in revolutions
// per century.  Then a (AU), diameter at 1 AU (arcsec), magnitude at 1 AU.
const MAJOR_PLANET_TERMS major_planet_terms[MAJOR_PLANET_COUNT] = {
    // Mercury
    {{178.179078, 415.2057519, 0.0003011, 0.0},
     {75.899697, 1.5554889, 0.0002947, 0.0},
     {0.20561421, 2.046e-05, 3e-08, 0.0},
     {7.002881, 0.0018608, -1.83e-05, 0.0},
     {47.145944, 1.1852083, 0.0001739, 0.0},
     0.3870986, 6.74, -0.42},
    // Venus
    {{342.767053, 162.5533664, 0.0003097, 0.0},
     {130.163833, 1.4080361, -0.0009764, 0.0},
     {0.00682069, -4.774e-05, 9.1e-08, 0.0},
     {3.393631, 0.0010058, -1e-06, 0.0},
     {75.779647, 0.89985, 0.00041, 0.0},
     0.7233316, 16.92, -4.4},
    // Mars
    {{293.737334, 53.17137642, 0.0003107, 0.0},
     {334.218203, 1.8407584, 0.0001299, -1.19e-06},
     {0.0933129, 9.2064e-05, 7.7e-08, 0.0},
     {1.850333, -0.000675, 1.26e-05, 0.0},
     {48.786442, 0.7709917, -1.4e-06, -5.33e-06},
     1.5236883, 9.36, -1.52},
    // Jupiter
    {{238.049257, 8.434172183, 0.0003347, -1.65e-06},
     {12.720972, 1.6099617, 0.00105627, -3.43e-06},
     {0.04833475, 0.00016418, -4.676e-07, -1.7e-09},
     {1.308736, -0.0056961, 3.9e-06, 0.0},
     {99.443414, 1.01053, 0.00035222, -8.51e-06},
     5.202561, 196.74, -9.4},
    // Saturn
    {{266.564377, 3.398638567, 0.0003245, -5.8e-06},
     {91.098214, 1.9584158, 0.00082636, 4.61e-06},
     {0.05589232, -0.0003455, -7.28e-07, 7.4e-10},
     {2.492519, -0.0039189, -1.549e-05, 4e-08},
     {112.790414, 0.8731951, -0.00015218, -5.31e-06},
     9.554747, 165.6, -8.88},
    // Uranus
    {{244.19747, 1.194065406, 0.000316, -6e-07},
     {171.548692, 1.4844328, 0.0002372, -6.1e-07},
     {0.0463444, -2.658e-05, 7.7e-08, 0.0},
     {0.772464, 0.0006253, 3.95e-05, 0.0},
     {73.477111, 0.4986678, 0.0013117, 0.0},
     19.21814, 65.8, -7.19},
    // Neptune
    {{84.457994, 0.6107942056, 0.0003205, -6e-07},
     {46.727364, 1.4245744, 0.00039082, -6.05e-07},
     {0.00899704, 6.33e-06, -2e-09, 0.0},
     {1.779242, -0.0095436, -9.1e-06, 0.0},
     {130.681389, 1.098935, 0.00024987, -4.718e-06},
     30.10957, 62.2, -6.87},
    // Pluto: fixed elements but the mean longitude
    {{95.3113544, 0.3980332167, 0.0, 0.0},
     {224.017, 0.0, 0.0, 0.0},
     {0.25515, 0.0, 0.0, 0.0},
     {17.1329, 0.0, 0.0, 0.0},
     {110.191, 0.0, 0.0, 0.0},
     39.8151, 8.2, -1.0},
};

namespace {

double cubic(const double c[4], double t)
{
    return ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
}

}  // namespace

/*
 * compute_major_planet_elements: mean elements of date of all eight planets.
 *
 * Given:
 *   day_number  days since JD 2415020.0 (set by the caller)
 * Returned:
 *   major_elements  one row per planet, slot order
 * Returned (function value): 0
 * Notes:
 *   1. L = c0 + 360 frac(c1 T) + (c2 + c3 T) T^2, frac truncating toward
 *      zero; above 360 it is brought into (0, 360] by whole turns, below 0
 *      one turn is added.
 *   2. The daily motion is c1 x 0.009856263 + (c2 + c3) / 36525 degrees
 *      per day, the same for every date.
 *   3. Perihelion, eccentricity, inclination and node are plain cubics,
 *      not reduced.
 */
int compute_major_planet_elements()
{
    double t = day_number * DAY_TO_JULIAN_CENTURY;
    for (int p = 0; p < MAJOR_PLANET_COUNT; ++p) {
        const MAJOR_PLANET_TERMS &row = major_planet_terms[p];
        MAJOR_ELEMENTS &el = major_elements[p];
        const double *c = row.mean_longitude;
        double revolutions = c[1] * t;
        double l = c[0] + 360.0 * (revolutions - std::trunc(revolutions)) + (c[2] + c[3] * t) * t * t;
        if (l > 360.0) {
            // The whole turns "subtract 360 while above 360" would take.
            l -= 360.0 * std::ceil((l - 360.0) / 360.0);
            if (l > 360.0) l -= 360.0;
            if (l <= 0.0) l += 360.0;
        }
        if (l < 0.0) l += 360.0;
        el.mean_longitude = l;
        el.daily_motion = c[1] * 0.009856263 + (c[2] + c[3]) * DAY_TO_JULIAN_CENTURY;
        el.perihelion_longitude = cubic(row.perihelion_longitude, t);
        el.eccentricity = cubic(row.eccentricity, t);
        el.inclination = cubic(row.inclination, t);
        el.asc_node = cubic(row.asc_node, t);
        el.semi_major_axis = row.semi_major_axis;
        el.diameter = row.diameter;
        el.magnitude = row.magnitude;
    }
    return 0;
}
