// Angle reduction, ecliptic and equatorial coordinates with the true
// obliquity of date, signed elongation and topocentric parallax.
//
// Reference: P. Duffett-Smith, Practical Astronomy with your Calculator
// (1988), sec. 27, 39, 46 and 66; J. Meeus, Astronomical Algorithms (1991),
// ch. 12 and 39.
#include "astro/ecliptic.h"

#include <cmath>

#include "astro/nutation.h"
#include "astro/units.h"

double obliquity_cache_day = -10000.0;
double obliquity_cache_sin = 0.0;
double obliquity_cache_cos = 1.0;

namespace {

// Observer terms of correct_parallax, kept for its last latitude and
// height.
bool parallax_ready = false;
double parallax_latitude = 0.0;
double parallax_height = 0.0;
double parallax_rho_sin = 0.0;   // rho sin phi'
double parallax_rho_cos = 0.0;   // rho cos phi'

}  // namespace

/*
 * reduce_angle: angle - modulus floor(angle / modulus), in place (into
 * [0, modulus) for a positive modulus).
 */
void reduce_angle(double *angle, double modulus)
{
    double r = *angle - modulus * std::floor(*angle / modulus);
    // A tiny negative angle rounds to exactly one modulus: that is 0.
    if (modulus > 0.0 && r >= modulus) r -= modulus;
    *angle = r;
}

/*
 * convert_ecliptic_equatorial: ecliptic <-> equatorial coordinates.
 *
 * Given:
 *   direction   +1 equatorial -> ecliptic; -1 ecliptic -> equatorial
 *   day_number  days since JD 2415020.0 (true obliquity of that date)
 *   x, y        ra, dec (+1) or longitude, latitude (-1), radians
 * Returned:
 *   p  longitude (+1) or right ascension (-1), radians, [0, 2pi)
 *   q  latitude (+1) or declination (-1), radians
 * Returned (function value): 0
 * Notes:
 *   1. The sine and cosine of the true obliquity (mean obliquity plus
 *      nutation) are cached on the exact day number.
 *   2. cos y is never taken as less than 1e-20 in size, so the poles stay
 *      finite.
 */
int convert_ecliptic_equatorial(int direction, double day_number, double x, double y,
                                double *p, double *q)
{
    if (day_number != obliquity_cache_day) {
        double eps0, deps, dpsi;
        compute_mean_obliquity(day_number, &eps0);
        compute_nutation(day_number, &deps, &dpsi);
        double eps = eps0 + deps;
        obliquity_cache_day = day_number;
        obliquity_cache_sin = std::sin(eps);
        obliquity_cache_cos = std::cos(eps);
    }
    double se = obliquity_cache_sin, ce = obliquity_cache_cos;
    double sy = std::sin(y);
    double cy = std::cos(y);
    if (std::fabs(cy) <= 1e-20) cy = 1e-20;
    double ty = sy / cy;
    double cx = std::cos(x), sx = std::sin(x);
    double sq = sy * ce - direction * sx * cy * se;
    if (sq > 1.0) sq = 1.0;    // rounding at the poles
    if (sq < -1.0) sq = -1.0;
    *q = std::asin(sq);
    double pp = std::atan((sx * ce + direction * ty * se) / cx);
    if (cx < 0.0) pp += PI_VALUE;
    reduce_angle(&pp, TWO_PI_FULL);
    *p = pp;
    return 0;
}

/*
 * ecliptic_to_equatorial: ecliptic latitude and longitude (radians) to
 * right ascension ([0, 2pi)) and declination (radians), true equator and
 * equinox of the day number.  Returns 0.
 */
int ecliptic_to_equatorial(double day_number, double latitude, double longitude,
                           double *right_ascension, double *declination)
{
    return convert_ecliptic_equatorial(-1, day_number, longitude, latitude, right_ascension,
                                       declination);
}

/*
 * equatorial_to_ecliptic: right ascension and declination (radians) to
 * ecliptic latitude and longitude (latitude first).  Returns 0.
 */
int equatorial_to_ecliptic(double day_number, double right_ascension, double declination,
                           double *latitude, double *longitude)
{
    return convert_ecliptic_equatorial(1, day_number, right_ascension, declination, longitude,
                                       latitude);
}

/*
 * compute_signed_elongation: angular distance from the Sun, signed.
 *
 * Given:    longitude, latitude of the body, sun_longitude (radians)
 * Returned: elongation  radians, [0, pi], negated when the body lies
 *           within half a turn west of the Sun (sun_longitude - pi <
 *           longitude < sun_longitude, as plain numbers)
 * Returned (function value): 0
 */
int compute_signed_elongation(double longitude, double latitude, double sun_longitude,
                              double *elongation)
{
    double c = std::cos(latitude) * std::cos(longitude - sun_longitude);
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    double e = std::acos(c);
    if (longitude > sun_longitude - PI_VALUE && longitude < sun_longitude) e = -e;
    *elongation = e;
    return 0;
}

/*
 * correct_parallax: geocentric to topocentric hour angle and declination.
 *
 * Given:
 *   hour_angle, declination  geocentric, radians
 *   latitude                 geographic, radians
 *   height                   above sea level, in Earth radii
 *   horizontal_parallax      radians
 * Returned:
 *   topocentric_hour_angle   radians, [0, 2pi)
 *   topocentric_declination  radians
 * Returned (function value): 0
 */
int correct_parallax(double hour_angle, double declination, double latitude,
                     double height, double horizontal_parallax,
                     double *topocentric_hour_angle, double *topocentric_declination)
{
    if (!parallax_ready || latitude != parallax_latitude || height != parallax_height) {
        double u = std::atan(0.996647 * std::tan(latitude));
        parallax_rho_sin = 0.996647 * std::sin(u) + height * std::sin(latitude);
        parallax_rho_cos = std::cos(u) + height * std::cos(latitude);
        parallax_latitude = latitude;
        parallax_height = height;
        parallax_ready = true;
    }
    double r = 1.0 / std::sin(horizontal_parallax);
    double cd = std::cos(declination), sd = std::sin(declination);
    double ch = std::cos(hour_angle), sh = std::sin(hour_angle);
    double h2 = hour_angle +
                std::atan(parallax_rho_cos * sh / (r * cd - parallax_rho_cos * ch));
    reduce_angle(&h2, TWO_PI_FULL);
    *topocentric_hour_angle = h2;
    *topocentric_declination =
        std::atan((r * sd - parallax_rho_sin) * std::cos(h2) / (r * cd * ch - parallax_rho_cos));
    return 0;
}
