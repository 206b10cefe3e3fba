// Mean obliquity of the ecliptic and nutation in longitude and obliquity,
// referred to 1900.
//
// Reference: Explanatory Supplement to the Astronomical Ephemeris (1961),
// sec. 2C (the largest terms of Woolard's series); J. Meeus, Astronomical
// Formulae for Calculators (1982), ch. 15.
#include "astro/nutation.h"

#include <cmath>

#include "astro/units.h"

double nutation_cache_day = -10000.0;
double nutation_cache_obliquity = 0.0;
double nutation_cache_longitude = 0.0;

namespace {

double frac(double x)
{
    return x - std::trunc(x);
}

}  // namespace

/*
 * compute_mean_obliquity: mean obliquity of the ecliptic.
 *
 * Given:    day_number  days since JD 2415020.0
 * Returned: obliquity   radians
 * Returned (function value): 0
 * Notes: 23.45229444 - (46.845 T + 0.0059 T^2 - 0.00181 T^3) / 3600 degrees.
 */
int compute_mean_obliquity(double day_number, double *obliquity)
{
    double t = day_number / DAYS_PER_JULIAN_CENTURY;
    double eps = 23.45229444 - (46.845 * t + 0.0059 * t * t - 0.00181 * t * t * t) / 3600.0;
    *obliquity = eps * DEG_TO_RAD_FULL;
    return 0;
}

/*
 * compute_nutation: nutation in obliquity and in longitude.
 *
 * Given:    day_number  days since JD 2415020.0
 * Returned: nutation_obliquity, nutation_longitude  radians
 * Returned (function value): 0
 * Notes:
 *   1. Thirteen terms in longitude and nine in obliquity: within 0.15 arc
 *      second of the full IAU 1980 series over 1900-2100.
 *   2. The result is cached on the exact day number: a second call with
 *      the same day number returns the same pair without recomputing.
 */
int compute_nutation(double day_number, double *nutation_obliquity,
                     double *nutation_longitude)
{
    if (day_number == nutation_cache_day) {
        *nutation_obliquity = nutation_cache_obliquity;
        *nutation_longitude = nutation_cache_longitude;
        return 0;
    }
    double t = day_number / DAYS_PER_JULIAN_CENTURY;
    double t2 = t * t;
    double l = (279.697 + 0.000303 * t2 + 360.0 * frac(100.0021358 * t)) * DEG_TO_RAD_FULL;
    double lm = (270.434 - 0.001133 * t2 + 360.0 * frac(1336.855231 * t)) * DEG_TO_RAD_FULL;
    double m = (358.476 - 0.00015 * t2 + 360.0 * frac(99.99736056000026 * t)) * DEG_TO_RAD_FULL;
    double mm = (296.105 + 0.009192 * t2 + 360.0 * frac(1325.552359 * t)) * DEG_TO_RAD_FULL;
    double nn = (259.183 + 0.002078 * t2 - 360.0 * frac(5.372616667 * t)) * DEG_TO_RAD_FULL;
    double l2 = 2.0 * l, lm2 = 2.0 * lm, n2 = 2.0 * nn;

    double dpsi = (-17.2327 - 0.01737 * t) * std::sin(nn) + (-1.2729 - 0.00013 * t) * std::sin(l2) +
                  0.2088 * std::sin(n2) - 0.2037 * std::sin(lm2) +
                  (0.1261 - 0.00031 * t) * std::sin(m) + 0.0675 * std::sin(mm) -
                  (0.0497 - 0.00012 * t) * std::sin(l2 + m) - 0.0342 * std::sin(lm2 - nn) -
                  0.0261 * std::sin(lm2 + mm) + 0.0214 * std::sin(l2 - m) -
                  0.0149 * std::sin(l2 - lm2 + mm) + 0.0124 * std::sin(l2 - nn) +
                  0.0114 * std::sin(lm2 - mm);
    double deps = (9.21 + 0.00091 * t) * std::cos(nn) + (0.5522 - 0.00029 * t) * std::cos(l2) -
                  0.0904 * std::cos(n2) + 0.0884 * std::cos(lm2) + 0.0216 * std::cos(l2 + m) +
                  0.0183 * std::cos(lm2 - nn) + 0.0113 * std::cos(lm2 + mm) -
                  0.0093 * std::cos(l2 - m) - 0.0066 * std::cos(l2 - nn);

    nutation_cache_day = day_number;
    nutation_cache_obliquity = deps * ARCSEC_TO_RAD;
    nutation_cache_longitude = dpsi * ARCSEC_TO_RAD;
    *nutation_obliquity = nutation_cache_obliquity;
    *nutation_longitude = nutation_cache_longitude;
    return 0;
}
